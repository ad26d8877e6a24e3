#include "toolkit/graphics/Font.h"

#include "platform/Text.h"

#include <cmath>

namespace {

constexpr double PixelsPerPoint = 96.0 / 72;
constexpr double CharactersPerLineHeight = 0.85;
constexpr int DefaultPixelSize = 11;
/// Glyphs are rendered whole, so a morph's font must not be of just any size.
constexpr int MaxPixelSize = 512;

int Rounded(double value)
{
    return int(std::clamp(std::round(value), double(INT32_MIN), double(INT32_MAX)));
}

/// The system would answer the dialog fonts of older desktops with a much wider face than layouts are made for.
QString FamilyFor(const QString& name)
{
    const bool isDialogFont = name.isEmpty() || SameText(name, u"MS Sans Serif") || SameText(name, u"Small Fonts");
    return isDialogFont ? "Liberation Sans" : name;
}

} // namespace

int TFont::Size() const
{
    return Rounded(Height() / -PixelsPerPoint);
}

void TFont::SetSize(int size)
{
    // Points are coarser than pixels: writing back the size that was read must not move the height.
    if (size != Size())
        SetHeight(Rounded(size * -PixelsPerPoint));
}

void TFont::Assign(const TPersistent* source)
{
    if (const auto* font = qobject_cast<const TFont*>(source))
        Change(FData, font->FData);
    else
        TPersistent::Assign(source);
}

QFont TFont::ToQFont() const
{
    const int pixels = Rounded(Height() < 0 ? -double(Height()) : Height() * CharactersPerLineHeight);
    QFont font(FamilyFor(Name()));
    font.setPixelSize(pixels == 0 ? DefaultPixelSize : std::min(pixels, MaxPixelSize));
    font.setBold(Style().testFlag(fsBold));
    font.setItalic(Style().testFlag(fsItalic));
    font.setUnderline(Style().testFlag(fsUnderline));
    font.setStrikeOut(Style().testFlag(fsStrikeOut));
    if (Pitch() == fpFixed)
        font.setStyleHint(QFont::Monospace);
    return font;
}

void TFont::SetFromQFont(const QFont& font)
{
    TData data = FData;
    if (font.family() != FamilyFor(data.Name))
        data.Name = font.family();
    data.Height = font.pixelSize() > 0 ? -font.pixelSize() : Rounded(font.pointSizeF() * -PixelsPerPoint);
    data.Style.setFlag(fsBold, font.bold());
    data.Style.setFlag(fsItalic, font.italic());
    data.Style.setFlag(fsUnderline, font.underline());
    data.Style.setFlag(fsStrikeOut, font.strikeOut());
    Change(FData, data);
}
