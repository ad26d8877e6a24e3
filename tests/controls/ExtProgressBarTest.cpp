/*
 * Checks how the progress bar limits its position, and which pixels it fills and repaints when the
 * position moves.
 */
#include "controls/ExtProgressBar.h"

#include "OnForm.h"

using ExtProgressBar = TOnForm<TExtProgressBar>;

TEST_F(ExtProgressBar, KeepsItsPositionWithinAValidRange)
{
    Control->SetMax(255);
    EXPECT_EQ(ErrorOf([&] { Control->SetMin(300); }), "TExtProgressBar property out of range");
    EXPECT_EQ(Control->Min(), 0);
    Control->SetPosition(300);
    Control->SetMax(400);
    EXPECT_EQ(Control->Position(), 255);
    Control->SetMin(-10);
    EXPECT_EQ(Control->Position(), -10);

    // Without a form the position isn't limited: 300 is kept, where the bar on the form cut it to
    // 255.
    TExtProgressBar unseen;
    unseen.SetPosition(300);
    unseen.SetMin(-10);
    EXPECT_EQ(unseen.Position(), 300);
}

TEST_F(ExtProgressBar, FillsItsShareAndRepaintsOnlyTheDifference)
{
    const auto filledAt = [&](int x, int y) { return PixelAt(x, y) == clLime; };
    Control->SetColor(clLime);
    Control->SetSize({104, 104});
    Control->SetPosition(30);
    EXPECT_TRUE(filledAt(2, 50) && !filledAt(5, 50) && filledAt(32, 50) && !filledAt(34, 50));
    EXPECT_EQ(RepaintedBy(Control, [&] { Control->SetPosition(31); }), QRect());

    Control->SetExtendedStyles(TExtProgressBar::pbxSmooth | TExtProgressBar::pbxVertical);
    EXPECT_TRUE(filledAt(50, 101) && filledAt(50, 98) && filledAt(50, 71) && !filledAt(50, 70));
    // At 31 the fill covers rows 71 to 101 from the bottom up; at 21 it starts at row 81, so the
    // 10 rows from 71 are repainted.
    EXPECT_EQ(RepaintedBy(Control, [&] { Control->SetPosition(21); }), QRect(2, 71, 100, 10));
}
