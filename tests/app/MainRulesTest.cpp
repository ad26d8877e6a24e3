#include "app/GradientForm.h"
#include "app/main/Balance.h"
#include "app/main/Readouts.h"
#include "app/main/Snapping.h"
#include "support/Support.h"

TEST(Balance, EverySettingAboveSilenceReadsBackAsItWasWritten)
{
    for (int volume = 1; volume <= TVolumeSetting::MaxVolume; ++volume) {
        for (int balance = -TVolumeSetting::MaxBalance; balance <= TVolumeSetting::MaxBalance; ++balance) {
            const TVolumeSetting setting{volume, balance};
            ASSERT_EQ(ToVolumeSetting(ToDeviceVolume(setting)), setting) << volume << ' ' << balance;
        }
    }
    EXPECT_EQ(ToDeviceVolume({255, 173}), (TDeviceVolume{0, 65025}));
    EXPECT_EQ(ToVolumeSetting({0, 65535}), (TVolumeSetting{255, 173}));
    EXPECT_EQ(ToVolumeSetting({0, 0}), TVolumeSetting());
}

TEST(Readouts, TimeCountsUpOrDown)
{
    EXPECT_EQ(TimeText(125'375, 200'600, false), " 02:05");
    EXPECT_EQ(TimeText(125'375, 200'600, true), "-01:15");
}

TEST(Snapping, WindowJumpsToEdgesNearerThan16Pixels)
{
    const QRect screen(1000, 0, 800, 600);
    const std::pair<QPoint, QPoint> cases[] = {
        {{1015, 15}, {1000, 0}},    {{1016, 16}, {1016, 16}},  {{1685, 485}, {1700, 500}},
        {{1684, 484}, {1684, 484}}, {{900, 590}, {1000, 500}},
    };
    for (const auto& [released, snapped] : cases)
        EXPECT_EQ(SnappedPosition({released, QSize(100, 100)}, screen), snapped);
}

TEST(Gradient, RunsEvenlyFromTheStartColourToTheStopColour)
{
    const QImage row = GradientRow(QColor(0, 255, 7), QColor(255, 0, 7), 8);
    EXPECT_EQ(row.pixel(0, 0), qRgb(0, 255, 7));
    EXPECT_EQ(row.pixel(2, 0), qRgb(73, 182, 7));
    EXPECT_EQ(row.pixel(7, 0), qRgb(255, 0, 7));
}
