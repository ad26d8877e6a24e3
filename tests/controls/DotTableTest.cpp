/*
 * Checks the dot patterns of the LCD character sets by spelling glyphs as text, # for a lit dot
 * and . for a dark one, rows from the top with blanks between.
 */
#include "controls/DotTable.h"

#include "support/Support.h"

namespace {

QString Dots(LCD::TDotMatrix matrix, int code)
{
    const TDotTable& table = TDotTable::Of(matrix);
    QString dots;
    for (int row = 0; row < table.Size().height(); ++row) {
        for (int column = 0; column < table.Size().width(); ++column)
            dots += table.IsOn(quint8(code), column, row) ? '#' : '.';
        dots += ' ';
    }
    return dots.trimmed();
}

} // namespace

TEST(DotTable, EachMatrixCoversItsCodesAndNoOthers)
{
    const struct {
        LCD::TDotMatrix Matrix;
        QSize Size;
        int LastCode;
    } matrices[] = {
        {LCD::mat5x7, {5, 7}, 126},   {LCD::mat5x8, {5, 8}, 126},  {LCD::mat7x9, {7, 9}, 126},
        {LCD::mat9x12, {9, 12}, 126}, {LCD::Hitachi, {5, 7}, 223}, {LCD::Hitachi2, {5, 10}, 223},
    };
    for (const auto& [matrix, size, lastCode] : matrices) {
        EXPECT_EQ(TDotTable::Of(matrix).Size(), size);
        for (int code = 0; code < 256; ++code) {
            // Codes up to the blank and past the last one have no dots. 128 and 222 are gaps
            // inside the range of the two Hitachi matrices; elsewhere they lie past 126 anyway.
            const bool isBlank = code <= ' ' || code > lastCode || code == 128 || code == 222;
            EXPECT_EQ(Dots(matrix, code).contains('#'), !isBlank) << "matrix " << matrix << ", code " << code;
        }
    }
}

TEST(DotTable, LaterSheetsReplaceGlyphs)
{
    EXPECT_EQ(Dots(LCD::mat5x7, '0'), ".###. #...# #..## #.#.# ##..# #...# .###.");
    EXPECT_EQ(Dots(LCD::Hitachi2, ':'), "..... .##.. .##.. ..... .##.. .##.. ..... ..... ..... .....");
    EXPECT_EQ(Dots(LCD::Hitachi, 126), "..... ..#.. ...#. ##### ...#. ..#.. .....");
    // 0xF9 less 32 is code 217, and its tail fills rows 8 to 10, which a 5 by 7 matrix lacks.
    EXPECT_EQ(Dots(LCD::Hitachi2, 0xF9 - 32), "..... ..... #...# #...# #...# #...# .#### ....# ....# .###.");
}
