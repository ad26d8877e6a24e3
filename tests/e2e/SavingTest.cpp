#include "e2e/Program.h"
#include "platform/Files.h"
#include "platform/Paths.h"

#include <QDir>

#include <unistd.h>

#include <csignal>

namespace {

/// Whether the process has a file open in the folder, such as the new file of a save that is under way.
bool HasFileOpenIn(qint64 process, const QString& folder)
{
    const QString descriptors = QString("/proc/%1/fd").arg(process);
    for (const QString& descriptor :
         QDir(descriptors).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)) {
        char target[4096] = {};
        const ssize_t length = readlink(qPrintable(descriptors + u'/' + descriptor), target, sizeof target - 1);
        if (length > 0 && QFile::decodeName(QByteArray(target, length)).startsWith(folder + u'/'))
            return true;
    }
    return false;
}

} // namespace

TEST(Saving, SettingsKilledWhileTheyAreSavedAreTheOldOnesOrTheWholeNewOnes)
{
    // Keys of another program, which the player keeps, and which make its save last long enough to be seen.
    QByteArray old = "[File Associations]\r\nCheckBox4_Checked=True\r\n[Another Program]\r\n";
    for (int key = 0; key < 2000; ++key)
        old += "Key" + QByteArray::number(key) + '=' + QByteArray(1000, 'v') + "\r\n";
    const QString settings = MakeFile(".config/quor/Quor.ini", old);
    EXPECT_EQ(TProgram().EndBy(SIGTERM), 0);
    const QByteArray saved = ReadFile(settings);
    ASSERT_NE(saved, old);

    // Right after the request to end, a few steps later, or once the new file is open.
    int killedWhileSaving = 0;
    for (int round = 0; round < 8; ++round) {
        WriteFile(settings, old);
        TProgram quor;
        kill(pid_t(quor.ProcessId()), SIGTERM);
        const auto saving = [&] { return HasFileOpenIn(quor.ProcessId(), SettingsDirectory()); };
        for (int step = 0; step < round / 2 && !saving(); ++step) {}
        // Without the event loop's pauses, which would outlast a save. A process that has ended has no executable.
        const QString executable = QString("/proc/%1/exe").arg(quor.ProcessId());
        while (round % 2 == 0 && !saving() && !QFile::symLinkTarget(executable).isEmpty()) {}
        killedWhileSaving += saving() ? 1 : 0;
        quor.EndBy(SIGKILL);

        const QByteArray found = ReadFile(settings);
        EXPECT_TRUE(found == old || found == saved) << round << ": " << found.size() << " bytes";
        EXPECT_EQ(QDir(SettingsDirectory()).entryList(QDir::Files), QStringList{"Quor.ini"});
    }
    EXPECT_GT(killedWhileSaving, 0);
}
