/*
 * Turns glyph sheets into tables of lit dots, one table for each matrix that is asked for. The
 * constructor goes through the sheets in order, and SetGlyph overwrites what an earlier sheet
 * stored under the same code. The cell size grows to the widest and the tallest glyph met.
 */
#include "controls/DotTable.h"

#include "controls/GlyphSheet.h"

#include <map>

namespace {

/// The glyphs of a later sheet replace those of an earlier one.
QStringList SheetNames(LCD::TDotMatrix matrix)
{
    switch (matrix) {
    case LCD::mat5x7:
        break;
    case LCD::mat5x8:
        return {"LCD5x8"};
    case LCD::mat7x9:
        return {"LCD7x9"};
    case LCD::mat9x12:
        return {"LCD9x12"};
    case LCD::Hitachi:
        return {"LCD5x7", "LCDHitachi"};
    case LCD::Hitachi2:
        return {"LCD5x7", "LCDHitachi", "LCDDescenders"};
    }
    return {"LCD5x7"};
}

/// The controller has no characters from 128 to 159. A caption's codes close that gap.
quint8 CaptionCode(quint8 controllerCode)
{
    // 160 becomes 128 and 255 becomes 223, while 65 stays 65.
    return controllerCode >= 160 ? controllerCode - 32 : controllerCode;
}

} // namespace

const TDotTable& TDotTable::Of(LCD::TDotMatrix matrix)
{
    // A map does not move its entries, so references handed out earlier survive the adding of
    // another table.
    static std::map<LCD::TDotMatrix, TDotTable> tables;
    if (!tables.contains(matrix))
        tables.emplace(matrix, TDotTable(SheetNames(matrix)));
    return tables.at(matrix);
}

TDotTable::TDotTable(const QStringList& sheetNames)
{
    for (const QString& name : sheetNames) {
        const TGlyphSheet sheet = LoadGlyphSheet(name);
        for (const auto& [code, rows] : sheet.Glyphs.asKeyValueRange())
            SetGlyph(CaptionCode(code), rows);
    }
}

void TDotTable::SetGlyph(quint8 code, const QByteArrayList& rows)
{
    const QSize size(int(rows.first().size()), int(rows.size()));
    FSize = FSize.expandedTo(size);
    // Without this, dots of a larger glyph from an earlier sheet would remain around a smaller
    // one.
    FGlyphs[code].reset();
    for (int row = 0; row < size.height(); ++row) {
        for (int column = 0; column < size.width(); ++column)
            FGlyphs[code].set(row * MaxColumns + column, rows[row][column] == TGlyphSheet::FullInk);
    }
}
