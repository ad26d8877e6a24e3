/*
 * Does the slider's arithmetic without any control: it converts between values and pixel offsets,
 * chooses the ticks, lays out the lanes and draws the ruler. A scale needs Max above Min and a
 * positive Increment, since it divides by both the range and the increment. Offsets run from 0 at
 * Min to Travel at Max. Products and differences of values are taken in 64 bits, so that the full
 * range of int is usable.
 */
#include "controls/SliderGeometry.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

constexpr int TickPitch = 4;

qint64 RangeOf(const TSliderScale& scale)
{
    return qint64(scale.Max) - scale.Min;
}

/// Halves go to the even neighbour.
qint64 RoundedQuotient(qint64 dividend, qint64 divisor)
{
    return std::llrint(double(dividend) / double(divisor));
}

} // namespace

int TSliderScale::OffsetOf(int value) const
{
    return int(RoundedQuotient(Travel * (qint64(std::clamp(value, Min, Max)) - Min), RangeOf(*this)));
}

int TSliderScale::ValueAt(int offset) const
{
    // Without travel, every offset is the same place, and the quotient below would divide by zero.
    if (Travel == 0)
        return Min;
    const qint64 aboveMin = RoundedQuotient(std::clamp(offset, 0, Travel) * RangeOf(*this), Travel);
    // Increments are counted from Min: with Min 5 and Increment 10, 27 above Min becomes 20, which
    // gives 25.
    return int(Min + (Smooth ? aboveMin : aboveMin / Increment * Increment));
}

int TSliderScale::Snapped(int offset) const
{
    // Going to a value and back moves the offset to the pixel of a whole increment.
    return Smooth ? std::clamp(offset, 0, Travel) : OffsetOf(ValueAt(offset));
}

int TSliderScale::Stepped(int value, TSliderStep step) const
{
    const auto stepped = [&](qint64 by) {
        // The remainder is dropped before the step, so with an Increment of 10, 17 goes up to 20.
        return int(std::clamp<qint64>(value / Increment * Increment + by, Min, Max));
    };
    switch (step) {
    case TSliderStep::ToMin:
        return Min;
    case TSliderStep::ToMax:
        return Max;
    case TSliderStep::Up:
        return stepped(Increment);
    case TSliderStep::Down:
        return stepped(-Increment);
    case TSliderStep::None:
        break;
    }
    return value;
}

QList<TSliderTick> TSliderScale::Ticks() const
{
    const qint64 mostTicks = std::max(1, (Travel + TickPitch - 1) / TickPitch);
    // The smallest multiple of Increment that gives no more than mostTicks. A range of 1000,
    // Increment 10 and Travel 82 allow 21 ticks; 1000 / 210 is 4, so the stride is 50 and gives
    // just 21.
    const qint64 stride = (RangeOf(*this) / (mostTicks * Increment) + 1) * Increment;
    QList<TSliderTick> ticks;
    for (qint64 value = Min; value <= Max; value += stride)
        ticks.append({OffsetOf(int(value)), value == Min || value == Max});
    return ticks;
}

TSliderLanes SliderLanes(int thumbThickness, int rulerThickness)
{
    // The thinner of the two is centred on the thicker: a thumb of 20 and a ruler of 10 put the
    // ruler 5 lower.
    const int thickness = std::max(thumbThickness, rulerThickness);
    return {.Thumb = SliderMargin + (thickness - thumbThickness) / 2,
            .Ruler = SliderMargin + (thickness - rulerThickness) / 2,
            .Ticks = SliderMargin + thickness + 1};
}

QImage TileRuler(const QImage& image, Qt::Orientation orientation, int edgeSize, int length)
{
    if (image.isNull() || length <= 0)
        return {};

    const bool horizontal = orientation == Qt::Horizontal;
    const auto span = [&](int start, int count) {
        return horizontal ? QRect(start, 0, count, image.height()) : QRect(0, start, image.width(), count);
    };
    QImage ruler(span(0, length).size(), QImage::Format_ARGB32_Premultiplied);
    ruler.fill(Qt::transparent);
    QPainter painter(&ruler);
    const auto copy = [&](int from, int to, int count) {
        if (count > 0)
            painter.drawImage(span(to, count), image, span(from, count));
    };

    const int imageLength = horizontal ? image.width() : image.height();
    // Leaves at least one pixel between the edges, so that tile is never 0 in the divisions below.
    const int edge = std::clamp(edgeSize, 0, (imageLength - 1) / 2);
    const int tile = imageLength - 2 * edge;
    const int tiles = (length - 2 * edge) / tile;
    const int rest = (length - 2 * edge) % tile;
    if (tiles >= 0)
        copy(0, 0, edge + tile);
    for (int i = 1; i < tiles; ++i)
        copy(edge, edge + i * tile, tile);
    // The last copy takes the rest and the far edge in one piece. An image of 10 with edges of 2
    // and a length of 25 give 3 tiles and a rest of 3: pixels 5 to 9 go to 20 to 24.
    if (tiles > 0)
        copy(edge + tile - rest, edge + tiles * tile, rest + edge);
    return ruler;
}
