#pragma once

#include "controls/PxfData.h"

#include <QHash>
#include <QImage>
#include <QStringList>

/// Two rows high, with blanks of 2 and a spacing of 1. Index 1 is white, 2 is blue and 255 green.
///
///     A: WW   b: .   g: G
///        W.      B      G
inline TPxfData TinyFont()
{
    TPxfData font{.SpaceLength = 2, .Height = 2, .TransparentIndex = 7, .CharSpace = 1, .Carried = 0xBEEF};
    font.Palette[1] = 0xFFFFFF;
    font.Palette[2] = 0xFF0000;
    font.Palette[255] = 0x00FF00;
    font.Pixels = "\1\1\1\7\2\377\377";
    font.Glyphs['A'] = {.Offset = 1, .Width = 2, .Height = 2};
    font.Glyphs['b'] = {.Offset = 5, .Width = 1, .Height = 1, .YOffset = 1, .Spare = 9};
    font.Glyphs['g'] = {.Offset = 6, .Width = 1, .Height = 2};
    return font;
}

/// The rows of a picture with blanks between them: "." for black, the initial of white, red, green and blue, "d" for
/// green at half strength, and "?" for any other colour.
inline QString Sketch(const QImage& image)
{
    const QHash<QRgb, char> letters{{0x000000, '.'}, {0xFFFFFF, 'W'}, {0xFF0000, 'R'},
                                    {0x00FF00, 'G'}, {0x0000FF, 'B'}, {0x007F00, 'd'}};
    QStringList rows(image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            rows[y] += letters.value(image.pixel(x, y) & RGB_MASK, '?');
    }
    return rows.join(' ');
}
