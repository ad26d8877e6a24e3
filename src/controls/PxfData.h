#pragma once

#include "controls/PxfPalette.h"

#include <QByteArray>

struct TGlyphSheet;

/// A rectangle of palette indices, row by row. A code without a glyph has one of width 0.
struct TPxfGlyph {
    quint16 Offset = 0; ///< Where it begins in the font's pixels, counted from 1.
    quint8 Width = 0;
    quint8 Height = 0;
    quint8 YOffset = 0; ///< Rows from the top of the line to its first.
    quint8 Spare = 0;

    bool Exists() const { return Width != 0; }
};

/// All that a pixel font's stream holds, in the stream's order. Every glyph lies within Pixels.
struct TPxfData {
    quint8 SpaceLength = 0;
    quint8 Height = 0;
    quint8 TransparentIndex = 0;
    qint8 CharSpace = 0;
    quint16 Carried = 0; ///< Means nothing, and is written back as it was read.
    TPxfPalette Palette{};
    std::array<TPxfGlyph, 256> Glyphs{};
    QByteArray Pixels{};
};

/// Raises EReadError when the stream ends early or a glyph reaches outside the pixels.
TPxfData ReadPxfData(QByteArrayView stream);
QByteArray WritePxfData(const TPxfData& data);

/// The font that a sheet draws, spaced and coloured as its settings say. Raises EReadError when they are lacking.
TPxfData PxfDataFromSheet(const TGlyphSheet& sheet);
