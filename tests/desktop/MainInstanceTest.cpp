/*
 * Checks that a later start of a program hands its files to the running one and ends. In most
 * tests this process is the running one, with a TMainInstance and the title Guarded, and
 * guarded_program plays the later start. Names that arrive are kept until BeginDelivery and then
 * go to OnPassCommandLine, one list for a start. The last test uses guarded programs alone and
 * lets them compete.
 */
#include "desktop/MainInstance.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "support/Support.h"
#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Form.h"

#include <QProcess>

using testing::ElementsAre;

namespace {

void Start(QProcess& process, const QStringList& arguments)
{
    // A relative name is completed with the folder of the program that was started, so the tests
    // can expect it below TempPath.
    process.setWorkingDirectory(TempPath(""));
    process.start(ProgramDirectory() + "/guarded_program", arguments);
}

bool HasEnded(const QProcess& process)
{
    return process.state() == QProcess::NotRunning;
}

void StartAgain(const QStringList& arguments)
{
    QProcess process;
    Start(process, arguments);
    ASSERT_TRUE(WaitFor([&] { return HasEnded(process); }));
    EXPECT_EQ(process.exitCode(), 0);
    // The program prints its own files right after creating its TMainInstance. No output and exit
    // code 0 show that it ended before that.
    EXPECT_EQ(process.readAllStandardOutput(), "");
}

} // namespace

TEST(MainInstance, AProgramNameDropsItselfAndWhatCameBefore)
{
    // An argument that ends in .exe, in any case, is dropped with all before it. "/old.exe/a.mp3"
    // only contains .exe and stays, and an empty argument is left out.
    const std::pair<QStringList, QStringList> cases[] = {
        {{"/b.mp3", "x.EXE", "/a.mp3"}, {"/a.mp3"}},
        {{"/a.mp3", "tool.exe"}, {}},
        {{"/old.exe/a.mp3", ""}, {"/old.exe/a.mp3"}},
    };
    for (const auto& [arguments, names] : cases)
        EXPECT_EQ(NamesToHandOver(arguments), names);
}

TEST(MainInstance, KeepsNamesUntilAskedAndRestoresThePlayer)
{
    Application().SetTitle("Guarded");
    auto* form = Application().CreateForm<TForm>();
    auto* instance = new TMainInstance(form);
    QList<QStringList> received;
    instance->OnPassCommandLine = [&](const QStringList& names) { received.append(names); };

    StartAgain({"a \"1\".mp3", "/b.pls"});
    EXPECT_THAT(received, testing::IsEmpty());
    instance->BeginDelivery();
    EXPECT_THAT(received, ElementsAre(ElementsAre(TempPath("a \"1\".mp3"), "/b.pls")));

    form->Show();
    Application().Minimize();
    // A start without files brings the minimized window back but does not call the handler, so one
    // list remains.
    StartAgain({});
    EXPECT_FALSE(Application().IsMinimized());
    EXPECT_EQ(received.size(), 1);
}

TEST(MainInstance, TakesOverWhatWasSettledBeforeTheApplication)
{
    // The place is taken before there is a title or an instance. The TMainInstance created below
    // must adopt it and not regard itself as a later start.
    TMainInstance::JoinEarly("Guarded", {});
    Application().SetTitle("Guarded");
    TMainInstance instance;
    QStringList received;
    instance.OnPassCommandLine = [&](const QStringList& names) { received += names; };
    instance.BeginDelivery();

    StartAgain({"/a.mp3"});
    EXPECT_THAT(received, ElementsAre("/a.mp3"));
}

TEST(MainInstance, AStartDuringTheHandlerWaitsForItsEnd)
{
    Application().SetTitle("Guarded");
    TMainInstance instance;
    QStringList finished;
    instance.OnPassCommandLine = [&](const QStringList& names) {
        if (names.first() == "/first")
            StartAgain({"/second"});
        // A list is noted only when its handler is done. If the second start were delivered inside
        // the first handler, "/second" would come first.
        finished += names;
    };
    StartAgain({"/first"});
    instance.BeginDelivery();
    EXPECT_THAT(finished, ElementsAre("/first", "/second"));
}

TEST(MainInstance, StartsAtTheSameMomentGiveOneInstanceWithAllFiles)
{
    const QStringList names = {"/1", "/2", "/3", "/4", "/5"};
    // A QProcess can be neither copied nor moved, so the vector gets its full size at once and
    // must not grow.
    std::vector<QProcess> starts(names.size());
    for (qsizetype i = 0; i < names.size(); ++i)
        Start(starts[i], {names[i]});
    // Any of the five may win, so the test counts those that ended and later compares the names
    // without their order.
    ASSERT_TRUE(WaitFor([&] { return std::ranges::count_if(starts, HasEnded) == names.size() - 1; }));

    QProcess& survivor = *std::ranges::find_if_not(starts, HasEnded);
    survivor.terminate();
    ASSERT_TRUE(survivor.waitForFinished());
    EXPECT_THAT(SplitLines(QString(survivor.readAllStandardOutput())), testing::UnorderedElementsAreArray(names));
}
