/*
 * Checks on the running main form that the balance caption follows its slider, and that the left
 * and right level bars answer a song's channels separately, with a number beside them that matches
 * the bar.
 */
#include "app/QuorFixture.h"
#include "app/main/Readouts.h"
#include "controls/ExtProgressBar.h"
#include "controls/Slider.h"
#include "support/Songs.h"
#include "toolkit/widgets/Label.h"

namespace {

using Volume = QuorFixture;

} // namespace

TEST_F(Volume, TheBalanceLabelFollowsEachMoveOfTheSlider)
{
    ASSERT_TRUE(TApplication::Active());
    Q1MainForm->VolumeTrackBar->SetValue(100);
    const std::pair<int, const char*> moves[] = {{-40, "-40"}, {173, "173"}, {0, " Bal"}, {-1, " -1"}};
    for (const auto& [balance, shown] : moves) {
        Q1MainForm->BalanceTrackBar->SetValue(balance);
        EXPECT_EQ(Q1MainForm->BalanceLabel->Caption(), shown) << balance;
    }
}

TEST_F(Volume, EachChannelHasItsOwnBarAndNumber)
{
    Drop({MakeFile("left.mp3", EncodeSong({{.Seconds = 30, .Left = 0.8, .Right = 0.2}}, {.Options = {"-b", "256"}}))});
    const TExtProgressBar* left = Q1MainForm->LeftVolumeLevelBar;
    const TExtProgressBar* right = Q1MainForm->RightVolumeLevelBar;
    // Allows a tenth of the expected level either way in whole numbers: 145 accepts 131 to 159 and
    // 36 accepts 33 to 39, so the two channels can't be mistaken for each other.
    const auto near = [](const TExtProgressBar* bar, int expected) {
        return std::abs(bar->Position() - expected) <= expected / 10;
    };
    ASSERT_TRUE(WaitFor([&] { return near(left, 145) && near(right, 36); }));
    EXPECT_EQ(Q1MainForm->LeftVolumeLevelNumber->Caption(), NumberText(left->Position()));
    EXPECT_EQ(Q1MainForm->RightVolumeLevelNumber->Caption(), NumberText(right->Position()));
}
