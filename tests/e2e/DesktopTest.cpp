/*
 * Runs the player as a real process on a desktop and checks how it gets on with its surroundings:
 * file associations, further starts, the task bar and tray, a start that fails and an installed
 * copy. The tests give songs of different tones, drive the windows with keys and pointer, and
 * learn from the recorder which song is playing. The fixture sets the XDG directories in the
 * test's own environment, so it must do so before a program starts and inherits them. Most steps
 * wait for a visible or audible result, because the processes run independently of the test.
 */
#include "e2e/Program.h"
#include "support/OwnHome.h"
#include "support/Recorder.h"
#include "support/Songs.h"

#include <QDir>
#include <QSet>

#include <sys/stat.h>

#include <array>
#include <csignal>

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr double Low = 440;
constexpr double Middle = 880;
constexpr double High = 1760;

constexpr char Question[] = "^File Associations$";

// A minute of one tone, so that a change of sound during a test comes from the player and not from
// the end of the song.
QString LongSong(const QString& name, double frequency)
{
    return MakeSong(name, {.Frequency = frequency, .Seconds = 60}, {.Rate = 22050, .Options = {"-q9"}});
}

/// Installs the program and gives the folder that holds "bin", "lib" and "share".
QString Install(const QString& folder)
{
    RunProgram(QUOR_CMAKE, {"--install", QUOR_BUILD_DIR, "--prefix", TempPath(folder)});
    return TempPath(folder);
}

/// The paths of the libraries and other files that a process has mapped.
std::string MappedFiles(qint64 processId)
{
    return RunProgram("cat", {QString("/proc/%1/maps").arg(processId)}).toStdString();
}

// The first line of gio's answer names the default application; the lines after it list other
// candidates and would make a search for a name match too easily.
std::string DefaultFor(const QString& mimeType)
{
    return RunProgram("gio", {"mime", mimeType}).split('\n').first().toStdString();
}

[[nodiscard]] bool BecomesActive(const TWindowId& window)
{
    return WaitFor([&] { return ActiveWindow() == window; });
}

// Matches a part of the property's text, so "HIDDEN" is enough for _NET_WM_STATE_HIDDEN. With on
// set to false it waits until the state is gone.
[[nodiscard]] bool GetsState(const TWindowId& window, const QString& state, bool on = true)
{
    return WaitFor([&] { return WindowProperty(window, "_NET_WM_STATE").contains(state) == on; });
}

/// Waits until a message box other than that one has the keyboard.
TWindowId AwaitMessageAfter(const TWindowId& previous)
{
    TWindowId window;
    const auto isNewBox = [&] {
        window = ActiveWindow();
        // The active window can close between the two queries, and reading its property then
        // throws. That counts as "not yet", so the wait goes on.
        try {
            return window != previous && WindowProperty(window, "_NET_WM_STATE").contains("MODAL");
        } catch (const Exception&) {
            return false;
        }
    };
    if (!WaitFor(isNewBox))
        throw Exception("No message came up");
    return window;
}

void SendKeys(const QStringList& keys)
{
    Xdotool(QStringList("key") + keys);
}

/// Waits until the associations window has the keyboard, and presses the keys.
void Answer(const QStringList& keys)
{
    // Keys go to whichever window has the keyboard, so they must not be sent earlier. A failed
    // ASSERT leaves this function but not the test that called it.
    ASSERT_TRUE(BecomesActive(AwaitWindow(Question)));
    SendKeys(keys);
}

// Opens the menu with a right click on the surface, then "s" opens the settings and the key picks
// the entry.
void ChooseSetting(const TProgram& quor, const QString& key)
{
    ASSERT_TRUE(BecomesActive(quor.Window()));
    PointerClick(quor.PointOf("PosLabel"), 3);
    SendKeys({"s", key});
}

class Desktop : public testing::Test {
protected:
    // The entry "other.desktop" claims the same three types as the player, so that gio can make it
    // the rival default. Its command, true, does nothing.
    Desktop()
    {
        // Of the machine's applications and icons none is to be seen, but its file types are.
        MakeFile("system/applications/other.desktop", "[Desktop Entry]\nType=Application\nName=Other\nExec=true %F\n"
                                                      "MimeType=audio/mpeg;audio/x-scpls;audio/x-mpegurl;\n");
        // The new XDG_DATA_DIRS no longer covers /usr/share, so the type database has to be linked
        // into the replacement folder.
        QFile::link("/usr/share/mime", TempPath("system/mime"));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(TempPath("system")));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(TempPath("system")));
    }

    /// Without settings, TProgram would switch the question about associations off.
    static void BeNewUser() { MakeFile(".config/quor/Quor.ini"); }

    [[nodiscard]] bool Hears(double frequency) const
    {
        return WaitFor([&] { return Recorder.Hears(frequency); });
    }

    TRecorder Recorder;
};

} // namespace

TEST_F(Desktop, RegisteredPlayerOpensSongsAndAsksAgainOnlyWhenAnotherHasTakenOver)
{
    BeNewUser();
    // The folder's name has spaces and ".exe" in the middle, so the command in the registered
    // desktop entry has to keep the path in one piece when gio runs it.
    const QString program = Install("my Apps.exe programs") + "/bin/quor";
    {
        const TProgram quor({LongSong("a.mp3", Low)}, program);
        // Ticks the three types by their letters, registers them and closes the question. The song
        // is heard after that.
        Answer({"alt+m", "alt+p", "alt+u", "alt+r", "alt+o"});
        ASSERT_TRUE(Hears(Low));
    }
    RunProgram("desktop-file-validate", {TempPath(".local/share/applications/quor.desktop")});
    EXPECT_EQ(QImage(TempPath(".local/share/icons/hicolor/48x48/apps/quor.png")).size(), QSize(48, 48));

    // A question would keep the song from starting.
    ASSERT_TRUE(QProcess::startDetached("gio", {"open", LongSong("my song.mp3", High)}));
    EXPECT_TRUE(Hears(High));
    // This player was started by gio, without a TProgram to end it, so its process id is taken
    // from its window.
    const pid_t opened = Xdotool({"getwindowpid", AwaitWindow("^Quor: ")}).toInt();
    ASSERT_GT(opened, 0);
    kill(opened, SIGTERM);
    // While the socket exists, a new start could still turn to the player that is ending, and the
    // question would not come up.
    ASSERT_TRUE(WaitFor([] { return !QFile::exists(qEnvironmentVariable("XDG_RUNTIME_DIR") + "/Quor.socket"); }));

    // Losing one of the three types is enough to bring the question back.
    RunProgram("gio", {"mime", "audio/x-scpls", "other.desktop"});
    const TProgram quor({}, program);
    AwaitWindow(Question);
}

TEST_F(Desktop, OnlyTickedTypesAreRegisteredAndTheQuestionCanBeSwitchedOff)
{
    BeNewUser();
    // Gives two types to the other application first. As just alt+u is ticked below, these two
    // must stay where they are while audio/x-mpegurl changes hands.
    for (const char* mimeType : {"audio/mpeg", "audio/x-scpls"})
        RunProgram("gio", {"mime", mimeType, "other.desktop"});
    {
        const TProgram quor({LongSong("a.mp3", Low)});
        Answer({"alt+u", "alt+r", "alt+d", "alt+o"});
        ASSERT_TRUE(Hears(Low));
    }
    EXPECT_THAT(DefaultFor("audio/x-mpegurl"), HasSubstr("quor.desktop"));
    EXPECT_THAT(DefaultFor("audio/x-scpls"), HasSubstr("other.desktop"));
    EXPECT_THAT(DefaultFor("audio/mpeg"), HasSubstr("other.desktop"));

    // After alt+d the next start must not ask: a question would hold back the song, so hearing it
    // is the proof. The settings menu can still open the question.
    const TProgram quor({LongSong("b.mp3", High)});
    ASSERT_TRUE(Hears(High));
    ChooseSetting(quor, "f");
    Answer({"alt+m", "alt+r"});
    // No song start marks the end of this registration, so the default is asked for until it
    // changes.
    EXPECT_TRUE(WaitFor([] { return DefaultFor("audio/mpeg").ends_with("quor.desktop"); }));
}

TEST_F(Desktop, FilesHandedOverDuringTheQuestionWaitForItsAnswer)
{
    BeNewUser();
    const TProgram quor;
    AwaitWindow(Question);

    // RunProgram returns the output of the finished process, so the file has been handed over
    // before the question is answered.
    RunProgram(QUOR_PROGRAM, {LongSong("a.mp3", Low)});
    Answer({"alt+o"});

    EXPECT_TRUE(Hears(Low));
}

TEST_F(Desktop, SecondStartAddsItsFilesAndRaisesAMinimisedPlayer)
{
    const TProgram quor({LongSong("a.mp3", Low)});
    ASSERT_TRUE(Hears(Low));
    Xdotool({"windowminimize", quor.Window()});
    ASSERT_TRUE(GetsState(quor.Window(), "HIDDEN"));
    ASSERT_TRUE(GetsState(quor.Window(), "SKIP_TASKBAR"));

    // The name has a space, quotes and a letter outside ASCII, and is passed relative to another
    // working directory. The second process must therefore resolve it from its own directory, not
    // from that of the running player.
    LongSong("elsewhere/b \"ü\".mp3", High);
    RunProgram("env", {"--chdir", TempPath("elsewhere"), QUOR_PROGRAM, "b \"ü\".mp3"});

    ASSERT_TRUE(BecomesActive(quor.Window()));
    EXPECT_TRUE(GetsState(quor.Window(), "SKIP_TASKBAR", false));
    // A playing song is not interrupted: the new file joins the list behind it, and the Next
    // button reaches it.
    EXPECT_TRUE(Hears(Low));
    PointerClick(quor.PointOf("NextBtn"));
    EXPECT_TRUE(Hears(High));
}

TEST_F(Desktop, SecondStartReachesThePlayerWhileThePlaylistEditorIsInFront)
{
    const TProgram quor({LongSong("a.mp3", Low)});
    ASSERT_TRUE(Hears(Low));
    // Stopped on purpose: a player that is playing would just add the file, as the test before
    // this one shows.
    PointerClick(quor.PointOf("StopBtn"));
    ASSERT_TRUE(WaitFor([&] { return Recorder.HearsSilence(); }));
    PointerClick(quor.PointOf("PlayListBtn"));
    ASSERT_TRUE(BecomesActive(AwaitWindow("^Quor Playlist Editor$")));

    // Stopped, the player begins with the files that it is handed.
    RunProgram(QUOR_PROGRAM, {LongSong("b.mp3", High)});

    EXPECT_TRUE(Hears(High));
}

TEST_F(Desktop, StartsAtTheSameMomentGiveOnePlayerWithAllTheFiles)
{
    MakeFile(".config/quor/Quor.ini", AssociationsAnswered);
    constexpr std::array tones{Low, Middle, High};
    QStringList songs;
    for (const double tone : tones)
        songs.append(MakeSong(QString("%1.mp3").arg(tone), {.Frequency = tone, .Seconds = 2}));

    // Plain processes rather than TProgram, because two of the three are expected to hand over
    // their song and end without a window.
    std::array<QProcess, tones.size()> starts;
    for (QProcess& start : starts)
        start.start(QUOR_PROGRAM, {songs.takeFirst()});

    // The songs last two seconds and follow one another, so the tones are gathered over many polls
    // instead of being expected together.
    QSet<double> heard;
    EXPECT_TRUE(WaitFor([&] {
        for (const double tone : tones) {
            if (Recorder.Hears(tone))
                heard.insert(tone);
        }
        return heard.size() == std::ssize(tones);
    }));
    // The two that handed over their files have ended by now. Terminating them below has no
    // effect, and their exit code is still checked.
    EXPECT_EQ(std::ranges::count(starts, QProcess::Running, &QProcess::state), 1);
    for (QProcess& start : starts) {
        start.terminate();
        start.waitForFinished();
        EXPECT_EQ(start.exitCode(), 0);
    }
}

TEST_F(Desktop, CrashedPlayerBlocksNothing)
{
    TProgram crashed({LongSong("a.mp3", Low)});
    ASSERT_TRUE(Hears(Low));
    // SIGKILL cannot be caught, so the player gets no chance to tidy up. The next one has to start
    // despite what is left and still accept files from a further start.
    crashed.EndBy(SIGKILL);

    const TProgram next;
    RunProgram(QUOR_PROGRAM, {LongSong("b.mp3", High)});

    EXPECT_TRUE(Hears(High));
}

TEST_F(Desktop, IconInTrayOnlyRemovesTheTaskBarButtonAndTheTrayIconBringsTheWindowBack)
{
    {
        const TProgram quor({LongSong("a.mp3", Low)});
        ASSERT_TRUE(Hears(Low));
        ASSERT_TRUE(GetsState(quor.Window(), "SKIP_TASKBAR", false));
        ChooseSetting(quor, "i");
        ASSERT_TRUE(GetsState(quor.Window(), "SKIP_TASKBAR"));

        // The caption's own minimise button.
        const QRect place = WindowRect(quor.Window());
        PointerClick(place.topRight() + QPoint(-46, 12));
        ASSERT_TRUE(GetsState(quor.Window(), "HIDDEN"));
        PointerClick(AwaitTrayIcons(2).first());

        ASSERT_TRUE(BecomesActive(quor.Window()));
        EXPECT_EQ(WindowRect(quor.Window()), place);
        EXPECT_TRUE(GetsState(quor.Window(), "SKIP_TASKBAR"));
    }
    // The setting has to outlast the run: this player gets no menu command and must still stay off
    // the task bar.
    const TProgram again({LongSong("b.mp3", High)});
    ASSERT_TRUE(Hears(High));
    EXPECT_TRUE(GetsState(again.Window(), "SKIP_TASKBAR"));
}

TEST_F(Desktop, MissingDecoderEndsTheStartWithAMessageThoughOneLiesInTheCurrentDirectory)
{
    const QString prefix = Install("prefix");
    QDir().mkpath(TempPath("download"));
    // Moved, not copied: the installed program lacks its decoder, and the one copy lies in the
    // directory from which it is started.
    ASSERT_TRUE(QFile::rename(prefix + "/lib/quor/mpegdll.dll", TempPath("download/mpegdll.dll")));

    QProcess quor;
    quor.setWorkingDirectory(TempPath("download"));
    quor.start(prefix + "/bin/quor", {});

    // The second message is that of the load which fails after the search.
    TWindowId box;
    for (int message = 0; message < 2; ++message) {
        // Passing the last box keeps the same message from being counted twice. The mapped files
        // are checked while the box is open, since the process is sure to be alive then.
        box = AwaitMessageAfter(box);
        EXPECT_THAT(MappedFiles(quor.processId()), Not(HasSubstr("mpegdll.dll")));
        SendKey("Return");
    }
    ASSERT_TRUE(WaitFor([&] { return quor.state() == QProcess::NotRunning; }));
    EXPECT_EQ(quor.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(quor.exitCode(), EXIT_FAILURE);
}

TEST_F(Desktop, StartGivesOneMessageForEachFileThatFailsAndGoesOn)
{
    const QString pipe = TempPath("pipe.m3u");
    // Opening a pipe that has no writer blocks the reader, so a player that simply opened this
    // playlist would hang here and never show its message.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const TProgram quor({pipe, MakeFile("bad.mp3", "This is no music."), LongSong("good.mp3", Middle)});

    // The playlist that cannot be read, then the song that cannot be played; the first activation runs once.
    TWindowId box;
    for (int message = 0; message < 2; ++message) {
        box = AwaitMessageAfter(box);
        SendKey("Return");
    }
    ASSERT_TRUE(BecomesActive(quor.Window()));
    PointerClick(quor.PointOf("NextBtn"));
    EXPECT_TRUE(Hears(Middle));
    // A third message would have taken the keyboard from the player's window.
    EXPECT_TRUE(BecomesActive(quor.Window()));
}

TEST_F(Desktop, InstalledCopyIsCompleteAndPlaysWithoutTheBuildTree)
{
    const QString prefix = TempPath("moved");
    // Renamed after the installation, so that a path to the original prefix stored in the program
    // would lead nowhere.
    ASSERT_TRUE(QDir().rename(Install("prefix"), prefix));
    EXPECT_EQ(RunProgram("desktop-file-validate", {prefix + "/share/applications/quor.desktop"}), "");
    for (const int size : {16, 32, 48}) {
        const QImage icon(prefix + QString("/share/icons/hicolor/%1x%1/apps/quor.png").arg(size));
        EXPECT_EQ(icon.size(), QSize(size, size));
    }

    const TProgram quor({LongSong("a.mp3", Low)}, prefix + "/bin/quor");

    EXPECT_TRUE(Hears(Low));
    // The build tree still exists, so a library loaded from there would go unnoticed without this
    // look at the mapped files.
    EXPECT_THAT(MappedFiles(quor.ProcessId()), Not(HasSubstr(QUOR_BUILD_DIR)));
}
