#pragma once

#include <QByteArrayList>
#include <QRect>

class QImage;
struct TPxfData;

// Text in a pixel font. The text is given as the font's codes, which are Latin-1.

/// A letter beyond Latin-1 loses its accents, and what is still beyond becomes "?". The result is cut at a length
/// that no screen can show, so that every width fits an int.
QByteArray ToPxfCodes(const QString& text);

/// Without the spacing after a last glyph. It can be negative when the font's CharSpace is.
int PxfTextWidth(const TPxfData& font, QByteArrayView codes);

/// Breaks the text at blanks into lines no wider than `width`, save that a word is never broken. A run of blanks
/// counts as one, and stays at the front of the line that the next word begins.
QByteArrayList WrapPxfText(const TPxfData& font, QByteArrayView codes, int width);

/// Draws over what the canvas, an image of 32 bits, holds, and gives the advance without CharSpace.
int DrawPxfGlyph(const TPxfData& font, QImage& canvas, QPoint at, quint8 code, const QRect& clip);
/// Stays within the text's width and the font's height.
void DrawPxfText(const TPxfData& font, QImage& canvas, QPoint at, QByteArrayView codes);
