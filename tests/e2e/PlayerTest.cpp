/*
 * Plays generated songs through the real player and a sound server, and checks what is heard, what
 * the windows show and what is left in the files. Different tones stand for different songs or
 * parts of a song, so the recorder can tell where the player is. The tests work the buttons,
 * slider and tray with the pointer, change the sink named "out" from outside, or end the player by
 * signal and then read its files. Files that must not change are read before the player starts and
 * compared at the end.
 */
#include "e2e/Program.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "support/OwnHome.h"
#include "support/Recorder.h"
#include "support/Songs.h"
#include "support/SoundServer.h"

#include <QDrag>
#include <QMimeData>
#include <QRegularExpression>
#include <QUrl>
#include <QWidget>

#include <csignal>

using testing::HasSubstr;

namespace {

constexpr double Low = 440;
constexpr double Middle = 880;
constexpr double High = 1760;

QString LongSong(const QString& name, double frequency)
{
    return MakeSong(name, {.Frequency = frequency, .Seconds = 60}, {.Rate = 22050, .Options = {"-q9"}});
}

/// The sink's left and right volume in percent.
QPoint SinkVolume()
{
    // Takes the first two percentages of the output, so "37% ... 61%" becomes (37, 61). Without a
    // match both are 0.
    const QString text = RunProgram("pactl", {"get-sink-volume", "out"});
    const QRegularExpressionMatch match = QRegularExpression(R"((\d+)%.*?(\d+)%)").match(text);
    return {match.captured(1).toInt(), match.captured(2).toInt()};
}

/// Opens the tag editor by its button, types the title "Night" and confirms it, as a person would.
void TitleTheSongNight(TProgram& quor)
{
    PointerClick(quor.PointOf("ID3InfoBtn"));
    const TWindowId editor = AwaitWindow("ID3 Tag Editor");
    // The keys would otherwise reach the player. A failed ASSERT leaves just this function, which
    // is why the callers wrap it in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(WaitFor([&] { return ActiveWindow() == editor; }));
    SendKey("Tab");
    SendText("Night");
    SendKey("Return");
    ASSERT_TRUE(WaitFor([&] { return quor.Title() == "Quor: Night -"; }));
}

/// Another program's window, from which the pointer drags files.
class TDragSource : public QWidget {
public:
    explicit TDragSource(const QString& file)
        : FFile(file)
    {
        setWindowTitle("Files");
        setGeometry(20, 40, 100, 100);
        show();
    }

protected:
    // Without mouse tracking Qt reports moves while a button is held, so the first move after the
    // press starts the drag. The call to exec does not return until the drop.
    void mouseMoveEvent(QMouseEvent*) override
    {
        auto* drag = new QDrag(this);
        drag->setMimeData(new QMimeData);
        drag->mimeData()->setUrls({QUrl::fromLocalFile(FFile)});
        drag->exec(Qt::CopyAction | Qt::MoveAction);
    }

private:
    QString FFile;
};

class Player : public testing::Test {
protected:
    [[nodiscard]] bool Hears(double frequency) const
    {
        return WaitFor([&] { return Recorder.Hears(frequency); });
    }
    [[nodiscard]] bool HearsSilence() const
    {
        return WaitFor([&] { return Recorder.HearsSilence(); });
    }

    TRecorder Recorder;
};

} // namespace

TEST_F(Player, PlaysAPlaylistSongAfterSongAndLeavesTheSongsAlone)
{
    const QString first = MakeSong("music/One.mp3", {.Frequency = Low, .Seconds = 2}, {.Options = {"--tt", "One"}});
    MakeSong("music/Two.mp3", {.Frequency = Middle, .Seconds = 2});
    const QByteArray bytes = ReadFile(first);
    // The names are relative to the list's folder. The missing song in the middle has to be passed
    // over, or the second tone would never come.
    const QString list = MakeFile("music/list.m3u", "#EXTM3U\nOne.mp3\ngone.mp3\nTwo.mp3\n");

    TProgram quor({list});

    EXPECT_TRUE(Hears(Low));
    EXPECT_TRUE(Hears(Middle));
    EXPECT_TRUE(HearsSilence());
    // Two.mp3 is made without a title, so the caption falls back on the file's name.
    EXPECT_EQ(quor.Title(), "Quor: Two -");
    EXPECT_EQ(quor.EndBy(SIGINT), 0);
    EXPECT_EQ(ReadFile(first), bytes);
}

TEST_F(Player, ButtonsAndThePositionSliderFollowThePointer)
{
    // The halves of the song differ in tone, so the position can be heard: Low up to 40 seconds,
    // High after that.
    const QString twoTones =
        MakeFile("a.mp3", EncodeSong({{.Frequency = Low, .Seconds = 40}, {.Frequency = High, .Seconds = 40}},
                                     {.Rate = 22050, .Options = {"-q9"}}));
    const TProgram quor({twoTones, LongSong("b.mp3", Middle)});
    ASSERT_TRUE(Hears(Low));

    // A tone of 0 stands for silence. The order matters, as a click starts from the state that the
    // one before it left: Play resumes Low after the pause, and Prev goes back from the second
    // song.
    const std::pair<const char*, double> clicks[] = {
        {"PauseBtn", 0}, {"PlayBtn", Low}, {"NextBtn", Middle}, {"StopBtn", 0}, {"PlayBtn", Middle}, {"PrevBtn", Low},
    };
    for (const auto& [button, tone] : clicks) {
        PointerClick(quor.PointOf(button));
        ASSERT_TRUE(tone == 0 ? HearsSilence() : Hears(tone)) << button;
    }

    // Paused, so that the thumb stays where the pointer looks for it.
    PointerClick(quor.PointOf("StopBtn"));
    PointerClick(quor.PointOf("PlayBtn"));
    PointerClick(quor.PointOf("PauseBtn"));
    ASSERT_TRUE(HearsSilence());
    // After Stop and Play the song is near its beginning and the thumb at the left, 102 pixels
    // from the centre. Let go 30 pixels right of the centre, it is past half of the 80 seconds and
    // so in the High part.
    PointerDrag(quor.PointOf("SongPositionSlider", {-102, 3}), quor.PointOf("SongPositionSlider", {30, 3}));
    PointerClick(quor.PointOf("PlayBtn"));
    EXPECT_TRUE(Hears(High));
    // Playing up to the High part would take 40 seconds of Low, so less than 30 seconds of sound
    // shows that the slider did the jump.
    EXPECT_LT(Recorder.SecondsOfSound(), 30);
}

TEST_F(Player, TrayIconsWorkTheTransport)
{
    const TProgram quor({LongSong("a.mp3", Low), LongSong("b.mp3", Middle)});
    ASSERT_TRUE(Hears(Low));
    // The icons are used from left to right by index: 3 goes to the next song, 2 silences the
    // player and 1 leads back to the first song.
    const QList<QPoint> icons = AwaitTrayIcons(4);

    PointerClick(icons[3]);
    EXPECT_TRUE(Hears(Middle));
    PointerClick(icons[2]);
    EXPECT_TRUE(HearsSilence());
    PointerClick(icons[1]);
    EXPECT_TRUE(Hears(Low));
}

TEST_F(Player, DroppedSongReplacesTheOneThatPlays)
{
    const TDragSource source(LongSong("dropped here.mp3", High));
    const TProgram quor({LongSong("a.mp3", Low)});
    ASSERT_TRUE(Hears(Low));
    const QPoint from = WindowRect(AwaitWindow("^Files$")).center();
    const QPoint to = quor.PointOf("PosLabel");

    // From outside, because the drag runs an event loop of its own in this process.
    QStringList script{"mousemove", QString::number(from.x()), QString::number(from.y()), "mousedown", "1"};
    // The first short moves start the drag. The last three arrive at the target in small steps, so
    // that the player sees the pointer over its window before the button is released.
    for (const QPoint point : {from + QPoint(5, 5), from + QPoint(20, 20), to - QPoint(9, 0), to - QPoint(4, 0), to})
        script << "sleep" << "0.3" << "mousemove" << QString::number(point.x()) << QString::number(point.y());
    QProcess hand;
    hand.start("xdotool", script << "sleep" << "0.5" << "mouseup" << "1");

    EXPECT_TRUE(Hears(High));
    // Lets the script end by itself before its QProcess is destroyed, which would kill it.
    hand.waitForFinished();
}

TEST_F(Player, VolumeMovesTheDeviceAndFollowsItButAStartLeavesItAlone)
{
    RunProgram("pactl", {"set-sink-volume", "out", "37%", "61%"});
    const QByteArray before = RunProgram("pactl", {"get-sink-volume", "out"});
    const TProgram quor({LongSong("a.mp3", Low)});
    // The volume is compared after sound has arrived, when the player has opened the device and
    // would have changed it.
    ASSERT_TRUE(WaitFor([&] { return Recorder.Recent().Right > 0; }));
    EXPECT_EQ(RunProgram("pactl", {"get-sink-volume", "out"}), before);

    PointerClick(quor.PointOf("BalanceLabel"));
    // Centring the balance raises the quieter side to the louder one: 37 and 61 become 61 and 61.
    EXPECT_TRUE(WaitFor([] { return SinkVolume() == QPoint(61, 61); }));

    // Needed just as another window to activate, so that the player is in the background while the
    // volume changes. Nothing is dragged from it.
    const TDragSource other("");
    Xdotool({"windowactivate", "--sync", AwaitWindow("^Files$")});
    const QRect slider = DescribedBounds("VolumeTrackBar");
    // A patch of 3 by 3 pixels, 11 from the slider's right end. It is empty at 61% and changes
    // when the thumb arrives at 100%.
    const QRect rightEnd(quor.PointOf("VolumeTrackBar", {slider.width() / 2 - 11, 0}), QSize(3, 3));
    const QImage withoutThumb = Screenshot(rightEnd);
    RunProgram("pactl", {"set-sink-volume", "out", "100%"});
    EXPECT_TRUE(WaitFor([&] { return Screenshot(rightEnd) != withoutThumb; }));

    Xdotool({"windowactivate", "--sync", quor.Window()});
    PointerDrag(rightEnd.center(), quor.PointOf("VolumeTrackBar"));
    // The middle of the slider is half the volume. Three percent either way allow for the pixels
    // of the drag, but both sides must be equal.
    EXPECT_TRUE(WaitFor([] { return std::abs(SinkVolume().x() - 50) <= 3 && SinkVolume().x() == SinkVolume().y(); }));
}

TEST_F(Player, EditedTagIsInTheFileAfterSigterm)
{
    const QString song = LongSong("a.mp3", Low);
    const QByteArray audio = ReadFile(song);
    TProgram quor({song});
    ASSERT_TRUE(Hears(Low));

    ASSERT_NO_FATAL_FAILURE(TitleTheSongNight(quor));

    EXPECT_EQ(quor.EndBy(SIGTERM), 0);
    EXPECT_THAT(RunProgram("id3v2", {"--list", song}).toStdString(), HasSubstr("Title  : Night "));
    // An ID3v1 tag is the last 128 bytes of a file. Without them the song must be what it was
    // before.
    EXPECT_EQ(ReadFile(song).chopped(128), audio);
}

TEST_F(Player, WritesCutShortByAFileSizeLimitAreReportedAndLeaveTheFilesAsTheyWere)
{
    const QString song = LongSong("a.mp3", Low);
    const QByteArray audio = ReadFile(song);
    const QString settings = MakeFile(".config/quor/Quor.ini", AssociationsAnswered);
    const QByteArray oldSettings = ReadFile(settings);
    TProgram quor({song, LongSong("b.mp3", Middle)});
    ASSERT_TRUE(Hears(Low));
    // Less than the song and than the settings that the player leaves; from now on, so that the sound still flows.
    RunProgram("prlimit", {"--pid", QString::number(quor.ProcessId()), "--fsize=200"});

    ASSERT_NO_FATAL_FAILURE(TitleTheSongNight(quor));
    // Changing the title gave no message yet: the tag is written when the player leaves the song,
    // and there the limit of 200 bytes is met.
    PointerClick(quor.PointOf("NextBtn"));
    ASSERT_TRUE(WaitFor([] { return WindowProperty(ActiveWindow(), "_NET_WM_STATE").contains("MODAL"); }));
    SendKey("Return");
    EXPECT_TRUE(Hears(Middle));

    // The settings cannot be written in full either. The player still ends normally, and the old
    // settings must survive instead of a file cut short.
    EXPECT_EQ(quor.EndBy(SIGTERM), 0);
    EXPECT_EQ(ReadFile(song), audio);
    EXPECT_EQ(ReadFile(settings), oldSettings);
}

TEST_F(Player, SoundServerThatDiesGivesOneMessageAndPlayStartsAgainWithNoFileHarmed)
{
    const QString song = LongSong("a.mp3", Low);
    const QByteArray audio = ReadFile(song);
    TProgram quor({song});
    ASSERT_TRUE(Hears(Low));

    KillSoundServer();
    ASSERT_TRUE(WaitFor([] { return WindowProperty(ActiveWindow(), "_NET_WM_STATE").contains("MODAL"); }));
    SendKey("Return");
    const TSpareSoundServer spare;
    // The fixture's Recorder listened to the server that was killed, so the spare one needs a
    // recorder of its own.
    const TRecorder recorder;
    ASSERT_TRUE(WaitFor([&] { return ActiveWindow() == quor.Window(); }));
    PointerClick(quor.PointOf("PlayBtn"));

    EXPECT_TRUE(WaitFor([&] { return recorder.Hears(Low); }));
    EXPECT_EQ(quor.EndBy(SIGTERM), 0);
    EXPECT_EQ(ReadFile(song), audio);
    const TIniFile settings("Quor.ini");
    EXPECT_EQ(settings.ReadString("Main", "DontAutoloadLastMorph1_Checked", ""), "False");
    // The last line is complete, so the settings were written to their end although the sound
    // server had died.
    EXPECT_TRUE(ReadFile(settings.FileName()).endsWith("\r\n"));
}

TEST_F(Player, WindowIsDraggedByItsSurfaceSnapsAndCloses)
{
    TProgram quor;
    const QRect start = WindowRect(quor.Window());
    EXPECT_EQ(start.size(), QSize(284, 163));

    // The menu takes the right button's release: the window must not stick to the pointer after it.
    const QPoint grip = quor.PointOf("PosLabel");
    PointerClick(grip, 3);
    SendKey("Escape");
    PointerTo(grip + QPoint(-5, 25));
    // The drag alone would leave the window's left edge at 15; it snaps to 0 from there. Its top
    // moves by exactly 100, as no edge is near.
    PointerDrag(grip, grip - QPoint(start.left() - 15, 100));
    EXPECT_TRUE(WaitFor([&] { return WindowRect(quor.Window()).topLeft() == QPoint(0, start.top() - 100); }));

    // The close button in the caption, which must end the player with exit code 0 like a signal
    // does.
    PointerClick(WindowRect(quor.Window()).topRight() + QPoint(-12, 12));
    EXPECT_EQ(quor.AwaitExit(), 0);
}
