/*
 * Converts between cells and pixels along one axis, calculating in 64 bits and limiting lengths to
 * the greatest int.
 */
#include "controls/LCDAxis.h"

#include <algorithm>
#include <limits>

namespace {

constexpr int BorderWidth = 1;
constexpr qint64 MaxLength = std::numeric_limits<int>::max();

qint64 DotStep(const TLCDAxis& axis)
{
    return qint64(axis.DotSize) + axis.DotSpacing;
}

qint64 CellLength(const TLCDAxis& axis)
{
    // No gap follows the last dot: 5 dots of 4 pixels with a spacing of 1 take 5 * 5 - 1 = 24.
    return axis.Dots * DotStep(axis) - axis.DotSpacing;
}

qint64 CellStep(const TLCDAxis& axis)
{
    // The cap keeps the product with a count of cells within 64 bits.
    return std::min(CellLength(axis) + axis.CellSpacing, MaxLength);
}

} // namespace

int TLCDAxis::Length() const
{
    const qint64 edge = qint64(BorderSpace) + BorderWidth;
    return int(std::min(2 * edge + (Cells - 1) * CellStep(*this) + CellLength(*this), MaxLength));
}

int TLCDAxis::CellsIn(int length) const
{
    // One spacing is added because the last cell needs none behind it.
    const qint64 room = length - 2 * qint64(BorderSpace) + CellSpacing;
    return int(std::max<qint64>(room / CellStep(*this), 1));
}

std::optional<TLCDAxis::TPlace> TLCDAxis::Locate(int position) const
{
    const qint64 inCells = qint64(position) - BorderSpace - BorderWidth;
    const qint64 inCell = inCells % CellStep(*this);
    const TPlace place{.Cell = int(inCells / CellStep(*this)),
                       .Dot = int(inCell / DotStep(*this)),
                       .Pixel = int(inCell % DotStep(*this))};
    // With a BorderSpace of 5, position 6 is the first pixel of the first cell.
    if (inCells < 0 || place.Cell >= Cells || place.Dot >= Dots || place.Pixel >= DotSize)
        return std::nullopt;
    return place;
}
