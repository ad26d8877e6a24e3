/*
 * Makes a morph in the running player by pointer, menu and keyboard, saves it, and loads it in a
 * second run to compare the two pictures. ArrangeControls, ShapeWindow and EditCredits run in this
 * order, since the last needs the inspector that the first opens and the menu position depends on
 * whether the title bar is still there. The helpers wait for the screen to show the result of a
 * step before the next one begins. They throw when it does not come, which ends the whole test
 * rather than one function.
 */
#include "e2e/Program.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "support/Recorder.h"
#include "support/Songs.h"

#include <QPainter>

namespace {

constexpr double Tone = 440;
constexpr QSize SkinSize(278, 138);
constexpr QRgb SkinColor = 0xFF2060A0;
constexpr QRgb DesktopColor = 0xFF000000;
/// The mask takes a square of this side out of each corner.
constexpr int Notch = 6;
/// In the built-in look's client area.
constexpr QPoint Background(80, 62);

// Rows of a shadowed label in the inspector.
constexpr int CaptionRow = 8;
constexpr int ShadowColorRow = 17;

QString MakeBackground()
{
    QImage image(SkinSize, QImage::Format_RGB32);
    image.fill(SkinColor);
    image.save(TempPath("background.bmp"));
    return TempPath("background.bmp");
}

// White is cut away and black stays. The two black bars form a cross that leaves a white square of
// 6 by 6 pixels in each corner; the first bar covers x from 6 to 271 at full height.
QString MakeMask()
{
    QImage image(SkinSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(image.rect().adjusted(Notch, 0, -Notch, 0), Qt::black);
    painter.fillRect(image.rect().adjusted(0, Notch, 0, -Notch), Qt::black);
    image.save(TempPath("mask.bmp"));
    return TempPath("mask.bmp");
}

void Await(const QString& what, const std::function<bool()>& condition)
{
    if (!WaitFor(condition))
        throw Exception("Waited in vain for " + what);
}

void AwaitFocus(const TWindowId& window)
{
    Await("the focus", [&] { return ActiveWindow() == window; });
}

/// Left to themselves, the windows would lie on top of each other.
void PlaceWindow(const TWindowId& window, QPoint position)
{
    Xdotool({"windowmove", window, QString::number(position.x()), QString::number(position.y())});
    Await("a window to move", [&] { return WindowRect(window).topLeft() == position; });
}

/// Opens the menu on the window's background and types the letters of a command.
void Command(const TProgram& program, const QString& letters)
{
    const QRect window = WindowRect(program.Window());
    // With its frame the window is larger than the skin, and the client area starts at (3, 22).
    // Once the title bar is gone the size equals SkinSize and there is no offset.
    const QPoint clientOrigin = window.size() == SkinSize ? QPoint() : QPoint(3, 22);
    PointerClick(window.topLeft() + clientOrigin + Background, 3);
    SendText(letters);
}

void ChooseFile(const QString& dialogTitle, const QString& file)
{
    AwaitFocus(AwaitWindow(dialogTitle));
    SendText(file);
    SendKey("Return");
    Await("the dialog to close", [&] { return FindWindow(dialogTitle).isEmpty(); });
}

void SetProperty(const QString& component, int row, const QString& value)
{
    const TWindowId inspector = AwaitWindow(u'^' + component + " : ");
    // The rows are 16 pixels high and the first is at y 52, so ShadowColorRow, 17, is clicked at
    // 52 + 272 = 324. The value is 90 pixels to the right of the name.
    const QPoint name = WindowRect(inspector).topLeft() + QPoint(360, 52 + 16 * row);
    PointerClick(name);
    AwaitFocus(inspector);
    PointerClick(name + QPoint(90, 0));
    // Selects the old value, so that the typed text replaces it instead of joining it.
    SendKey("ctrl+a");
    SendText(value);
    SendKey("Return");
}

/// The window as the user sees it on the desktop, less what changes with the song and the focus.
QImage Looks(const TProgram& program)
{
    QImage image = Screenshot(WindowRect(program.Window()));
    QPainter painter(&image);
    for (const char* control :
         {"PosLabel", "SongPositionSlider", "VolumeTrackBar", "BalanceTrackBar", "LeftVolumeLevelBar",
          "RightVolumeLevelBar", "LeftVolumeLevelNumber", "RightVolumeLevelNumber"})
        painter.fillRect(DescribedBounds(control), Qt::gray);
    return image;
}

void ArrangeControls(const TProgram& program)
{
    // The button is pulled 6 pixels down, but the saved Top is 4 more than before, because a drag
    // moves in steps. The 5 pixels of the resize below also become 4.
    PointerDrag(program.PointOf("OpenBtn"), program.PointOf("OpenBtn", {1, 6}));

    PointerClick(program.PointOf("NextBtn"));
    // The handle appears with the click that selects the button and sits in the middle of its
    // lower edge, half the height below the centre.
    const QPoint bottomHandle = program.PointOf("NextBtn", {0, DescribedBounds("NextBtn").height() / 2});
    PointerDrag(bottomHandle, bottomHandle + QPoint(0, 5));

    PointerClick(program.PointOf("ID3InfoBtn"));
    SendKey("Delete");

    Command(program, "p");
    PlaceWindow(AwaitWindow("^Properties Editor$"), {10, 250});
    PointerClick(program.PointOf("VolumeLabel"));
    SetProperty("VolumeLabel", ShadowColorRow, "255");
}

void ShapeWindow(const TProgram& program)
{
    // The point (4, 23) is (1, 1) in the client area and so inside a notch. It takes the skin's
    // colour with the background and the desktop's colour once the mask cuts it out.
    const auto pixel = [&](QPoint point) { return Screenshot(WindowRect(program.Window())).pixel(point); };
    Command(program, "mb");
    ChooseFile("Open a Picture File", MakeBackground());
    Await("the background", [&] { return pixel({4, 23}) == SkinColor; });
    Command(program, "mm");
    ChooseFile("Open a Mask File", MakeMask());
    Await("the mask", [&] { return pixel({4, 23}) == DesktopColor; });
    Command(program, "mt");
    // Row 1 belongs to the title bar until that goes; then the skin moves up to the window's edge.
    Await("the title bar to go", [&] { return pixel({100, 1}) == SkinColor; });
}

void EditCredits(const TProgram& program)
{
    Command(program, "e");
    const TWindowId about = AwaitWindow("^About Quor$");
    PlaceWindow(about, {600, 300});
    // Selects the label, so that the inspector's title begins with MorphNameLabel, for which
    // SetProperty waits.
    PointerClick(WindowRect(about).topLeft() + QPoint(110, 42));
    SetProperty("MorphNameLabel", CaptionRow, "Notched");
    PointerClick(WindowRect(about).topRight() + QPoint(-10, 12));
    Await("the credits to close", [] { return FindWindow("^About Quor$").isEmpty(); });
}

} // namespace

TEST(MorphMaking, WhatIsMadeWhileASongPlaysComesBackInTheNextRun)
{
    // Five minutes, enough for the song to go on through the whole of the editing.
    const QString song =
        MakeSong("song.mp3", {.Frequency = Tone, .Seconds = 300}, {.Rate = 8000, .Channels = 1, .Options = {"-q9"}});
    const QString morph = TempPath("Notched.mph");
    const TRecorder recorder;
    const auto start = [&](const TProgram& program) {
        Await("the song", [&] { return recorder.Hears(Tone); });
        PlaceWindow(program.Window(), {600, 40});
    };

    TProgram maker({song});
    start(maker);
    Command(maker, "me");
    ArrangeControls(maker);
    ShapeWindow(maker);
    EditCredits(maker);
    Command(maker, "s");
    ChooseFile("^Save", morph);
    Await("the morph", [&] { return FileExists(morph); });
    Await("the song to go on", [&] { return recorder.Hears(Tone); });

    // The first "x" leaves the editing mode, the second one further down ends the player.
    Command(maker, "x");
    const QPoint handle = DescribedBounds("VolumeLabel").topRight();
    // VolumeLabel was the last control selected here. The picture must not be taken until its
    // handles have gone, or it could never match the second run.
    Await("the handles to go", [&] { return Looks(maker).pixel(handle - QPoint(2, 2)) == SkinColor; });
    const QImage made = Looks(maker);
    Command(maker, "x");
    ASSERT_EQ(maker.AwaitExit(), 0);

    TIniFile saved(morph);
    const auto stored = [&](const QString& key) { return saved.ReadString("TQ1MainForm", key, {}); };
    // DescribedBounds gives the place in the built-in look, so the stored values are compared with
    // it plus the 4 pixels of the drag.
    EXPECT_EQ(stored("OpenBtn_Top").toInt(), DescribedBounds("OpenBtn").top() + 4);
    EXPECT_EQ(stored("NextBtn_Height").toInt(), DescribedBounds("NextBtn").height() + 4);
    EXPECT_EQ(stored("VolumeLabel_ShadowColor"), "255");
    EXPECT_EQ(saved.ReadString("TQ2AboutForm", "MorphNameLabel_Caption", {}), "Notched");
    EXPECT_EQ(made.pixel(DescribedBounds("ID3InfoBtn").center()), SkinColor);
    EXPECT_EQ(made.pixel(2, 2), DesktopColor);

    // Without this pause the tone of the first run could be taken for that of the second.
    Await("silence", [&] { return recorder.HearsSilence(); });
    const TProgram user({song});
    start(user);
    Command(user, "ml");
    ChooseFile("^Open", morph);
    // Compares pixel by pixel, which works because start puts both windows at the same place and
    // Looks paints over what changes.
    EXPECT_TRUE(WaitFor([&] { return Looks(user) == made; }));
}
