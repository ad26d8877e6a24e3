/*
 * Reduces a mask to black and white and gathers its black part as a region, in one pass from the
 * top row down. Each row is rewritten in place, cut into runs, and handed to a builder that joins
 * it to the row above where the columns agree.
 */
#include "controls/MaskScan.h"

#include <algorithm>
#include <span>
#include <vector>

namespace {

constexpr QRgb Kept = 0xFF000000;
constexpr QRgb Cut = 0xFFFFFFFF;

std::vector<QRect> KeptRuns(std::span<const QRgb> row, int y)
{
    const int width = int(row.size());
    std::vector<QRect> runs;
    // In a row 10 wide, black 2 to 5 gives columns 3 to 5, and black 7 to 9 gives column 8 alone.
    // A single black pixel at 9 has first 10 and last 9, which gives column 9; a single one at 4
    // gives nothing.
    for (auto start = std::ranges::find(row, Kept); start != row.end();) {
        const auto end = std::find(start, row.end(), Cut);
        const int first = int(start - row.begin()) + 1;
        const int last = std::min(int(end - row.begin()), width - 1);
        if (first != last)
            runs.emplace_back(std::min(first, last), y, std::abs(last - first), 1);
        start = std::find(end, row.end(), Kept);
    }
    return runs;
}

/// Collects rows from the top down in the order that QRegion keeps, so that no union has to be computed. A row like
/// the one above only makes that one taller.
class TRegionBuilder {
public:
    void AddRow(const std::vector<QRect>& runs)
    {
        const std::span above = std::span(FRects).last(FRunsAbove);
        const auto sameColumns = [](QRect a, QRect b) { return a.left() == b.left() && a.right() == b.right(); };
        // A row without runs resets the count to 0, so equal columns below a gap start new
        // rectangles.
        if (std::ranges::equal(above, runs, sameColumns)) {
            for (QRect& rect : above)
                rect.adjust(0, 0, 0, 1);
        } else {
            FRects.insert(FRects.end(), runs.begin(), runs.end());
            FRunsAbove = runs.size();
        }
    }

    QRegion Region() const
    {
        QRegion region;
        region.setRects(FRects.data(), int(FRects.size()));
        return region;
    }

private:
    std::vector<QRect> FRects;
    std::size_t FRunsAbove = 0;
};

} // namespace

QRegion ScanMask(QImage& mask, const std::function<void()>& beforeRow)
{
    if (mask.isNull())
        return {};

    // The rows are accessed as QRgb below, which needs 32 bits to a pixel.
    mask.convertTo(QImage::Format_RGB32);
    const QRgb key = mask.pixel(mask.rect().bottomRight());
    TRegionBuilder builder;
    for (int y = 0; y < mask.height(); ++y) {
        beforeRow();
        const std::span row(reinterpret_cast<QRgb*>(mask.scanLine(y)), mask.width());
        // The XOR is zero where the colours agree, and RGB_MASK leaves alpha out of the
        // comparison.
        for (QRgb& pixel : row)
            pixel = (pixel ^ key) & RGB_MASK ? Kept : Cut;
        builder.AddRow(KeptRuns(row, y));
    }
    return builder.Region();
}
