/*
 * Turns text into codes of one byte, then measures, wraps and draws these with a font's glyphs.
 * ToPxfCodes comes first, and the other functions work on codes like those it gives. Measuring is
 * the base of the rest: wrapping adds up the widths of pieces, and drawing clips to the width of
 * the whole text. The spacing between glyphs is kept apart from their widths, so that a last glyph
 * adds none.
 */
#include "controls/PxfText.h"

#include "controls/PxfData.h"

#include <QImage>

#include <optional>

namespace {

constexpr qsizetype MaxTextLength = 255 * 255;
constexpr quint8 WideSpace = 255;
constexpr int WideSpaceLength = 10;

char ToPxfCode(QChar character)
{
    if (QStringView(u"‘’").contains(character))
        return '\'';
    if (QStringView(u"“”„").contains(character))
        return '"';
    if (character.category() == QChar::Punctuation_Dash)
        return '-';
    // Goes down one canonical step at a time and stops at the first letter that fits: U+1EA5
    // becomes U+00E2 and so keeps its circumflex.
    while (character.unicode() > 255 && character.decompositionTag() == QChar::Canonical)
        character = character.decomposition().front();
    return character.unicode() > 255 ? '?' : character.toLatin1();
}

/// The two codes whose measure is fixed, whether or not they have a glyph.
std::optional<int> BlankLength(const TPxfData& font, quint8 code)
{
    if (code == ' ')
        return font.SpaceLength;
    if (code == WideSpace)
        return WideSpaceLength;
    return std::nullopt;
}

int SpacingAfter(const TPxfData& font, quint8 code)
{
    return font.Glyphs[code].Exists() && !BlankLength(font, code) ? font.CharSpace : 0;
}

/// Takes the blanks at the front and the word after them, and gives them with one blank at most.
QByteArray NextWord(QByteArrayView& text)
{
    // With two blanks before "ab" and one after it, start is 2, the piece is 4 long and loses its
    // first blank. A text that is not empty gives at least one code, which WrapPxfText relies on
    // when it takes the last one.
    qsizetype start = 0;
    while (start < text.size() && text[start] == ' ')
        ++start;
    const qsizetype blank = text.indexOf(' ', start);
    const QByteArrayView piece = blank < 0 ? text : text.first(blank);
    text = text.sliced(piece.size());
    return piece.sliced(std::max<qsizetype>(start - 1, 0)).toByteArray();
}

QRgb ToRgb(quint32 color)
{
    return qRgb(quint8(color), quint8(color >> 8), quint8(color >> 16));
}

} // namespace

QByteArray ToPxfCodes(const QString& text)
{
    QByteArray codes;
    // Composing first gives one code for a letter and its combining mark. Skipping the low
    // surrogates gives a single "?" for a pair.
    for (const QChar character : text.left(MaxTextLength).normalized(QString::NormalizationForm_C)) {
        if (!character.isLowSurrogate())
            codes += ToPxfCode(character);
    }
    return codes;
}

int PxfTextWidth(const TPxfData& font, QByteArrayView codes)
{
    int width = 0;
    for (const quint8 code : codes)
        width += BlankLength(font, code).value_or(font.Glyphs[code].Width) + SpacingAfter(font, code);
    return codes.isEmpty() ? 0 : width - SpacingAfter(font, codes.back());
}

QByteArrayList WrapPxfText(const TPxfData& font, QByteArrayView codes, int width)
{
    QByteArrayList lines;
    int used = 0;
    while (!codes.isEmpty()) {
        const QByteArray piece = NextWord(codes);
        const int pieceWidth = PxfTextWidth(font, piece);
        // The piece's width lacks the spacing after its last glyph, so a word may end exactly at
        // the edge; that spacing counts only once another piece follows.
        if (lines.isEmpty() || used + pieceWidth > width) {
            lines.emplaceBack();
            used = 0;
        }
        lines.last() += piece;
        used += pieceWidth + SpacingAfter(font, piece.back());
    }
    return lines;
}

int DrawPxfGlyph(const TPxfData& font, QImage& canvas, QPoint at, quint8 code, const QRect& clip)
{
    const TPxfGlyph& glyph = font.Glyphs[code];
    if (!glyph.Exists()) {
        const std::optional<int> length = BlankLength(font, code);
        // DrawPxfText adds CharSpace after each code that it draws, so it is taken off here: a
        // blank of 4 with a CharSpace of 1 gives 3.
        return length ? *length - font.CharSpace : 0;
    }

    const QRect box(at.x(), at.y() + glyph.YOffset, glyph.Width, glyph.Height);
    const QRect shown = box & clip & canvas.rect();
    for (int y = shown.top(); y <= shown.bottom(); ++y) {
        for (int x = shown.left(); x <= shown.right(); ++x) {
            // Offset counts from 1, and the rows follow each other without padding. Row and column
            // are counted from box, not from shown, so that clipping at the top or left does not
            // shift the glyph.
            const quint8 index = font.Pixels[glyph.Offset - 1 + (y - box.y()) * glyph.Width + (x - box.x())];
            if (index != font.TransparentIndex)
                canvas.setPixel(x, y, ToRgb(font.Palette[index]));
        }
    }
    return glyph.Width;
}

void DrawPxfText(const TPxfData& font, QImage& canvas, QPoint at, QByteArrayView codes)
{
    const QRect clip(at, QSize(PxfTextWidth(font, codes), font.Height));
    if (clip.isEmpty())
        return;
    for (const quint8 code : codes) {
        if (font.Glyphs[code].Exists() || BlankLength(font, code))
            at.rx() += DrawPxfGlyph(font, canvas, at, code, clip) + font.CharSpace;
    }
}
