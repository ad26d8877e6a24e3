#include "e2e/Program.h"
#include "platform/IniFile.h"

#include <csignal>

using testing::HasSubstr;

namespace {

const QString Example = QUOR_SOURCE_DIR "/examples/Nocturne.mph";

/// Opens the window's menu at a point and follows these accelerators.
void Choose(QPoint point, const QStringList& keys)
{
    PointerClick(point, 3);
    for (const QString& key : keys)
        SendKey(key);
}

/// Whether the window has the example's size, shape and picture on the screen.
bool WearsTheExample(const TProgram& quor)
{
    const QImage background(QUOR_SOURCE_DIR "/examples/Nocturne.DAT/PPicture.bmp");
    constexpr QPoint moon(108, 50);
    constexpr QPoint cutAway(5, 5);
    const QImage seen = Screenshot(WindowRect(quor.Window()));
    return seen.size() == background.size() && seen.pixel(moon) == background.pixel(moon)
           && seen.pixel(cutAway) != background.pixel(cutAway);
}

/// Loads a morph with the menu, opened where no control of the built-in look lies, with or without a title bar.
void LoadWithTheMenu(const TProgram& quor, const QString& morph)
{
    Choose(WindowRect(quor.Window()).topLeft() + QPoint(100, 60), {"m", "l"});
    const TWindowId dialog = AwaitWindow("^Open$");
    ASSERT_TRUE(WaitFor([&] { return ActiveWindow() == dialog; }));
    SendText(morph);
    SendKey("Return");
    ASSERT_TRUE(WaitFor([] { return FindWindow("^Open$").isEmpty(); }));
}

} // namespace

TEST(Morph, LoadsFromTheMenuAndReturnsWithTheTogglesAtTheNextStart)
{
    TProgram first;
    Choose(first.PointOf("SongAndArtist"), {"s", "a"});
    Choose(first.PointOf("SongAndArtist"), {"m", "l"});
    const TWindowId dialog = AwaitWindow("^Open$");
    ASSERT_TRUE(WaitFor([&] { return ActiveWindow() == dialog; }));
    SendText(Example);
    SendKey("Return");
    ASSERT_TRUE(WaitFor([&] { return WearsTheExample(first); }));
    ASSERT_EQ(first.EndBy(SIGTERM), 0);
    EXPECT_EQ(TIniFile("Quor.ini").ReadString("Main.MorphToLoadNextStart_Strings", "Item0"),
              "MorphToLoadNextTime=" + Example);

    const TProgram second;
    EXPECT_TRUE(WaitFor([&] { return WearsTheExample(second); }));
    EXPECT_THAT(WindowProperty(second.Window(), "_NET_WM_STATE").toStdString(), HasSubstr("ABOVE"));
}

// The window keeps its size from one look to the next, while the blank background of the second is only 286 x 123.
TEST(Morph, LoadLeavesNothingOfTheLookBeforeOnTheScreen)
{
    constexpr QSize WindowSize(330, 190);
    constexpr QRgb OldColor = 0xFFC08010;
    constexpr QRgb FormColor = 0xFF000000;
    /// Between controls, on the second look's background.
    constexpr QPoint Gap(28, 60);
    const QByteArray frame = "[TQ1MainForm]\r\nMaskForm_ShowTitleBar=False\r\nBorderStyle=0\r\n"
                             "FormWidth=330\r\nFormHeight=190\r\n";
    const QString painted = MakeFile("Painted.mph", frame);
    QImage background(WindowSize, QImage::Format_RGB32);
    background.fill(OldColor);
    ASSERT_TRUE(background.save(MakeFile("Painted.DAT/PPicture.bmp")));
    const QString blank = MakeFile("Blank.mph", frame);

    const TProgram quor;
    LoadWithTheMenu(quor, painted);
    ASSERT_TRUE(WaitFor([&] { return Screenshot(WindowRect(quor.Window())).pixel(320, 180) == OldColor; }));
    LoadWithTheMenu(quor, blank);
    EXPECT_TRUE(WaitFor([&] {
        const QImage seen = Screenshot(WindowRect(quor.Window()));
        return seen.size() == WindowSize && seen.pixel(Gap) == FormColor && !Contains(seen, OldColor);
    }));
}
