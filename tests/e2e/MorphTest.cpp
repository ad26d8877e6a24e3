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
