/*
 * Checks the calculations behind the main window on plain values, without opening a window. Volume
 * settings go to device levels and back, times become captions, released or grown windows get a
 * position on a screen, and a gradient is read pixel by pixel. The cases are mostly tables of
 * input and expected result, chosen on both sides of a limit.
 */
#include "app/GradientForm.h"
#include "app/main/Balance.h"
#include "app/main/Readouts.h"
#include "app/main/Snapping.h"
#include "support/Support.h"

TEST(Balance, EverySettingAboveSilenceReadsBackAsItWasWritten)
{
    // Volume 0 is left out because two silent channels leave no balance to read back.
    for (int volume = 1; volume <= TVolumeSetting::MaxVolume; ++volume) {
        for (int balance = -TVolumeSetting::MaxBalance; balance <= TVolumeSetting::MaxBalance; ++balance) {
            const TVolumeSetting setting{volume, balance};
            ASSERT_EQ(ToVolumeSetting(ToDeviceVolume(setting)), setting) << volume << ' ' << balance;
        }
    }
    // Full volume is written as 65025, which is 255 * 255. A device that reports 65535 must still
    // read back as volume 255.
    EXPECT_EQ(ToDeviceVolume({255, 173}), (TDeviceVolume{0, 65025}));
    EXPECT_EQ(ToVolumeSetting({0, 65535}), (TVolumeSetting{255, 173}));
    EXPECT_EQ(ToVolumeSetting({0, 0}), TVolumeSetting());
}

TEST(Readouts, TimeCountsUpOrDown)
{
    // 125375 ms is 2:05 and a fraction. Counting down, 200600 - 125375 = 75225 ms remain, which is
    // 1:15. A blank holds the place of the minus sign.
    EXPECT_EQ(TimeText(125'375, 200'600, false), " 02:05");
    EXPECT_EQ(TimeText(125'375, 200'600, true), "-01:15");
}

TEST(Snapping, WindowJumpsToEdgesNearerThan16Pixels)
{
    const QRect screen(1000, 0, 800, 600);
    // The right edge is at 1800, so a window 100 wide at 1685 ends 15 pixels short of it and moves
    // to 1700, while one at 1684 is 16 short and stays. A window that sticks out comes back from
    // further away, as 900 to 1000 shows.
    const std::pair<QPoint, QPoint> cases[] = {
        {{1015, 15}, {1000, 0}},    {{1016, 16}, {1016, 16}},  {{1685, 485}, {1700, 500}},
        {{1684, 484}, {1684, 484}}, {{900, 590}, {1000, 500}},
    };
    for (const auto& [released, snapped] : cases)
        EXPECT_EQ(SnappedPosition({released, QSize(100, 100)}, screen), snapped);
}

TEST(Snapping, GrownWindowMovesBackOntoTheScreenAsFarAsItFits)
{
    const QRect screen(1000, 0, 512, 384);
    // The largest position at which the window still fits is 1512 - 440 = 1072 across and 384 -
    // 176 = 208 down.
    const std::tuple<QRect, QPoint> cases[] = {
        {{1114, 110, 440, 176}, {1072, 110}}, // runs off the right edge
        {{1114, 300, 440, 176}, {1072, 208}}, // and off the bottom
        {{1020, 10, 440, 176}, {1020, 10}},   // whole on the screen already
        {{900, -20, 440, 176}, {1000, 0}},    // off the left and top edges
        {{1100, 10, 600, 400}, {1000, 0}},    // larger than the screen: its top-left corner shows
    };
    for (const auto& [window, kept] : cases)
        EXPECT_EQ(KeptOnScreen(window, screen), kept) << window.x() << ',' << window.y();
}

TEST(Gradient, RunsEvenlyFromTheStartColourToTheStopColour)
{
    const struct {
        QColor Start, Stop;
        // Count pixels have Count - 1 steps between them, so index 7 of 8 is exactly the stop
        // colour. At index 2 red is 255 * 2 / 7 = 72.9, which rounds to 73.
        int Count, Index;
        QRgb Color;
    } cases[] = {
        {QColor(0, 255, 7), QColor(255, 0, 7), 8, 0, qRgb(0, 255, 7)},
        {QColor(0, 255, 7), QColor(255, 0, 7), 8, 2, qRgb(73, 182, 7)},
        {QColor(0, 255, 7), QColor(255, 0, 7), 8, 7, qRgb(255, 0, 7)},
        {QColor(9, 9, 9), QColor(9, 9, 9), 512, 300, qRgb(9, 9, 9)},
        // The step keeps 40 bits, which decides what would otherwise lie halfway: 0.1 grows, 0.7 shrinks.
        {Qt::black, QColor(1, 7, 0), 11, 5, qRgb(1, 3, 0)},
        {QColor(1, 7, 0), Qt::black, 11, 5, qRgb(0, 4, 0)},
        {Qt::black, QColor(1, 7, 0), 11, 10, qRgb(1, 7, 0)},
    };
    for (const auto& [start, stop, count, index, color] : cases) {
        const QImage row = GradientRow(start, stop, count);
        EXPECT_EQ(row.width(), count);
        EXPECT_EQ(row.pixel(index, 0), color) << count << ' ' << index;
    }
}
