/*
 * Puts the whole program up before a test and takes it down afterwards; the settings file has to
 * exist before Start creates the windows and waits for the startup to finish.
 */
#include "app/QuorFixture.h"

#include "app/Program.h"
#include "support/OwnHome.h"
#include "support/Songs.h"

void QuorFixture::SetUp()
{
    MakeFile(".config/quor/Quor.ini", AssociationsAnswered);
    Start();
}

void QuorFixture::Start()
{
    CreateWindows();
    ShowAndWait(Q1MainForm);
    ASSERT_TRUE(WaitFor([] { return Q1MainForm->StartupDone; }));
}

void QuorFixture::TearDown()
{
    // Freeing a component changes this list, so the last one is looked up afresh in each round.
    while (!Application().Components().isEmpty())
        Application().Components().last()->Free();
}

QString QuorFixture::LongSong(const QString& name)
{
    static const QByteArray bytes = EncodeSong({{.Seconds = 120}}, {.Rate = 8000, .Channels = 1, .Options = {"-q9"}});
    return MakeFile(name, bytes);
}

void QuorFixture::Drop(const QStringList& files)
{
    Q1MainForm->OnDropFiles(files);
    Application().ProcessMessages();
}
