/*
 * Checks how ScanMask turns a mask image into a window region: the tests spell masks as rows of
 * characters, and the region is read back pixel by pixel as rows of # and . to compare.
 */
#include "controls/MaskScan.h"

#include "support/Support.h"

namespace {

/// Each character stands for a colour of its own.
QImage MaskOf(const QStringList& rows)
{
    QImage mask(int(rows.first().size()), int(rows.size()), QImage::Format_RGB32);
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x)
            mask.setPixel(x, y, qRgb(0, 0, rows[y][x].unicode()));
    }
    return mask;
}

QStringList Drawn(const QRegion& region, QSize size)
{
    QStringList rows(size.height());
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            rows[y] += region.contains(QPoint(x, y)) ? '#' : '.';
    }
    return rows;
}

} // namespace

// A run such as abc in columns 1 to 3 keeps columns 2 and 3. A full row loses column 6 as well,
// but a run that starts there, as in aa.aa.a, keeps it.
TEST(MaskScan, RunsLoseTheirFirstPixelAndTheLastColumn)
{
    // clang-format off: each line is a row of pixels
    const std::pair<const char*, const char*> rows[] = {
        // mask     region
        {".abc...", "..##..."},
        {".abc...", "..##..."},
        {".......", "......."},
        {".abc...", "..##..."},
        {"aaaaaaa", ".#####."},
        {"a.a.a..", "......."},
        {"aa.aa.a", ".#..#.#"},
        {".....aa", "......."},
        {"...aaa.", "....##."},
    };
    // clang-format on
    QStringList maskRows;
    QStringList regionRows;
    for (const auto& [maskRow, regionRow] : rows) {
        maskRows += maskRow;
        regionRows += regionRow;
    }

    QImage mask = MaskOf(maskRows);
    const QRegion region = ScanMask(mask);
    EXPECT_EQ(Drawn(region, mask.size()), regionRows);
    EXPECT_EQ(mask.pixelColor(0, 0), Qt::white);
    EXPECT_EQ(mask.pixelColor(2, 0), Qt::black);

    // The scan also repaints the mask in black and white, and scanning that stored form again must
    // give the same region.
    QImage stored = mask.convertToFormat(QImage::Format_Mono);
    EXPECT_EQ(ScanMask(stored), region);
}

TEST(MaskScan, NothingKeptGivesNoRegion)
{
    for (QImage mask : {QImage(), MaskOf({"a"}), MaskOf({"aa", "aa"})})
        EXPECT_TRUE(ScanMask(mask).isEmpty());
}
