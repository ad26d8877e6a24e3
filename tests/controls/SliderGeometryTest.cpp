/*
 * Checks the arithmetic behind a slider without any window: how a ruler image is stretched by
 * repeating its middle, how values and pixel offsets turn into each other, how values snap and
 * step, and where ticks go.
 */
#include "controls/SliderGeometry.h"

#include "support/Support.h"

#include <climits>

namespace {

/// The columns of a ten-pixel image that the ruler shows, with "." where it shows none.
QString Tiled(Qt::Orientation orientation, int edgeSize, int length)
{
    const auto along = [&](int i) { return orientation == Qt::Horizontal ? QPoint(i, 0) : QPoint(0, i); };
    // QRect counts both corners as inside, so this is 10 x 1 or 1 x 10. Each pixel's red is its
    // own index, which lets the ruler tell where each of its pixels came from.
    QImage image(QRect(along(0), along(9)).size(), QImage::Format_RGB32);
    for (int i = 0; i < 10; ++i)
        image.setPixel(along(i), qRgb(i, 0, 0));

    const QImage ruler = TileRuler(image, orientation, edgeSize, length);
    QString columns;
    for (int i = 0; ruler.valid(along(i)); ++i)
        columns += qAlpha(ruler.pixel(along(i))) ? QString::number(qRed(ruler.pixel(along(i)))) : ".";
    return columns;
}

} // namespace

TEST(SliderGeometry, RulerRepeatsWhatLiesBetweenItsEdges)
{
    // For length 18 the edge 01 and two middles 234567 fill 14 pixels, and the last four columns,
    // 6789, fill the rest. An edge of 7 is too wide for ten pixels and acts as 4: 0123, 45, 45,
    // 6789.
    const struct {
        int EdgeSize;
        int Length;
        const char* Columns;
    } cases[] = {
        {2, 10, "0123456789"},
        {2, 16, "0123456723456789"},
        {2, 18, "012345672345676789"},
        {2, 9, "01234567."},
        {2, 3, "012"},
        {2, 0, ""},
        {0, 12, "012345678989"},
        {INT_MIN, 12, "012345678989"},
        {7, 12, "012345456789"},
        {4, 5, "....."},
    };
    for (const auto& [edgeSize, length, columns] : cases) {
        EXPECT_EQ(Tiled(Qt::Horizontal, edgeSize, length), columns);
        EXPECT_EQ(Tiled(Qt::Vertical, edgeSize, length), columns);
    }
}

TEST(SliderGeometry, HalvesRoundToEvenAndTheWidestRangeIsExact)
{
    const TSliderScale scale{.Travel = 210};
    // 5 of 100 over 210 pixels is 10.5 and becomes 10; 15 is 31.5 and becomes 32.
    EXPECT_EQ(scale.OffsetOf(5), 10);
    EXPECT_EQ(scale.OffsetOf(15), 32);

    // This range does not fit into 32 bits. Offsets outside the travel give the nearest end.
    const TSliderScale widest{.Min = INT_MIN, .Max = INT_MAX, .Travel = 210};
    EXPECT_EQ(widest.OffsetOf(0), 105);
    EXPECT_EQ(widest.ValueAt(-1), INT_MIN);
    EXPECT_EQ(widest.ValueAt(999), INT_MAX);
}

TEST(SliderGeometry, DraggingSnapsFromTheLeastValueAndSteppingFromZero)
{
    const TSliderScale scale{.Min = -25, .Max = 75, .Travel = 200, .Smooth = false};
    // Two pixels make one unit. Offset 39 is 19.5, rounded to 20, which is two whole steps above
    // -25; offset 38 is 19, only one whole step, and so gives -15.
    EXPECT_EQ(scale.ValueAt(39), -5);
    EXPECT_EQ(scale.ValueAt(38), -15);
    EXPECT_EQ(scale.Snapped(38), 20);
    // A step adds the increment and then cuts towards zero to a multiple of it: -15 + 10 = -5
    // becomes 0, and -15 - 10 = -25 becomes -20. The limits apply last.
    EXPECT_EQ(scale.Stepped(-15, TSliderStep::Up), 0);
    EXPECT_EQ(scale.Stepped(-15, TSliderStep::Down), -20);
    EXPECT_EQ(scale.Stepped(-20, TSliderStep::Down), -25);
    EXPECT_EQ((TSliderScale{.Max = INT_MAX}.Stepped(INT_MAX - 1, TSliderStep::Up)), INT_MAX);
}

TEST(SliderGeometry, TicksThinOutUntilThreePixelsLieBetweenThem)
{
    using TTicks = QList<TSliderTick>;
    // At 9 pixels the ticks are 4.5 apart and all stay; at 8 they are 4 apart and the middle one
    // goes. The flag follows the count of increments, so 100, the second one, keeps true.
    EXPECT_EQ((TSliderScale{.Increment = 50, .Travel = 9}.Ticks()), (TTicks{{0, true}, {4, false}, {9, true}}));
    EXPECT_EQ((TSliderScale{.Increment = 50, .Travel = 8}.Ticks()), (TTicks{{0, true}, {8, true}}));
    EXPECT_EQ((TSliderScale{.Increment = 60, .Travel = 100}.Ticks()), (TTicks{{0, true}, {60, false}}));
    EXPECT_EQ((TSliderScale{.Travel = 0}.Ticks()), (TTicks{{0, true}}));
    // 52 gaps of just over 4 pixels fill the 210.
    EXPECT_EQ((TSliderScale{.Min = INT_MIN, .Max = INT_MAX, .Increment = 1, .Travel = 210}.Ticks().size()), 53);
}
