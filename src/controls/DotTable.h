#pragma once

#include "controls/LCDTypes.h"

#include <QSize>

#include <array>
#include <bitset>

/// Which dots of a cell each character code lights in one of the LCD's matrices. A code without a glyph lights none.
class TDotTable {
public:
    /// Each table is read from its sheets when it is first asked for.
    static const TDotTable& Of(LCD::TDotMatrix matrix);

    /// Columns and rows.
    QSize Size() const { return FSize; }
    bool IsOn(quint8 code, int column, int row) const { return FGlyphs[code][row * MaxColumns + column]; }

private:
    static constexpr int MaxColumns = 9;
    static constexpr int MaxRows = 12;

    explicit TDotTable(const QStringList& sheetNames);
    void SetGlyph(quint8 code, const QByteArrayList& rows);

    QSize FSize;
    std::array<std::bitset<MaxColumns * MaxRows>, 256> FGlyphs;
};
