/*
 * Draws a caption in a pixel font, coloured by the palette that the label's mode selects. Paint
 * has DrawText render just the visible part into a transparent image, which is then laid over the
 * background. With AutoSize on, a new caption or font also resizes the label.
 */
#include "controls/PxfLabel.h"

#include "controls/PxfText.h"

namespace {

QByteArrayView WithoutLeadingBlanks(QByteArrayView line)
{
    // Blanks at the start would count towards the width and push an aligned line off its place.
    while (line.startsWith(' '))
        line = line.sliced(1);
    return line;
}

} // namespace

TPxfLabel::TPxfLabel(TComponent* owner)
    : TGraphicControl(owner)
{
    SetSize({65, 17});
}

void TPxfLabel::SetAutoSize(bool autoSize)
{
    if (StoreIfChanged(FAutoSize, autoSize))
        AdjustSize();
}

void TPxfLabel::SetFont(TPxfFont* font)
{
    ChangeLook(FFont, QPointer(font));
    AdjustSize();
}

void TPxfLabel::SetPaletteType(TLabelPal type)
{
    // The mono modes overwrite PaletteMonoColor, so a different colour has to be set after the
    // mode.
    ChangeLook(FPaletteType, type);
    if (type == lpMonoWhite)
        SetPaletteMonoColor(clWhite);
    else if (type == lpMonoBlack)
        SetPaletteMonoColor(clBlack);
}

void TPxfLabel::SetPxfPal(TPxfPal* palette)
{
    // Also for the same component, which may have loaded another file since.
    FPxfPal = palette;
    Invalidate();
}

void TPxfLabel::Paint(TCanvas& canvas)
{
    const QRect area = VisibleRect();
    // The font is held by a QPointer, which turns null when the font is destroyed. DrawText and
    // Palette rely on this check and use it without one of their own.
    if (!FFont || !FDrawn || area.isEmpty())
        return;
    if (!FTransparent)
        canvas.FillRect(ClientRect(), Color());
    canvas.Draw(area.topLeft(), DrawText(area));
}

void TPxfLabel::CaptionChanged()
{
    Invalidate();
    AdjustSize();
}

void TPxfLabel::AdjustSize()
{
    // Measures the whole caption as one line, even when WordWrap is on.
    if (FAutoSize && FFont)
        SetSize({FFont->TextWidth(Caption()), FFont->Height() + 1});
}

TPxfPalette TPxfLabel::Palette() const
{
    switch (FPaletteType) {
    case lpOriginal:
        break;
    case lpPxfPalette:
        return FPxfPal ? FPxfPal->Palette() : FFont->GetPalette();
    case lpMonoWhite:
        return MakeGradientPalette(clBlack, FPaletteMonoColor);
    case lpMonoBlack:
        return MakeGradientPalette(clWhite, FPaletteMonoColor);
    case lpFromTo:
        return MakeGradientPalette(FPaletteFrom, FPaletteTo);
    }
    return FFont->GetPalette();
}

int TPxfLabel::LineLeft(int lineWidth) const
{
    const int room = Width() - lineWidth;
    // The room is negative for a line wider than the label: at width 65, a centred line of 85
    // starts at -10 and is cut at both sides.
    return FAlignmentX == taCenter ? room / 2 : (FAlignmentX == taRightJustify ? room : 0);
}

int TPxfLabel::BlockTop(int blockHeight) const
{
    const int room = Height() - blockHeight;
    return FAlignmentY == taCenterY ? room / 2 : (FAlignmentY == taBottomJustify ? room : 0);
}

/// That part of the label, transparent but for the text and its underlines.
QImage TPxfLabel::DrawText(const QRect& area) const
{
    // A copy, so that this label's palette does not reach other labels with the same font.
    TPxfData font = FFont->PxfStrukt()->Data();
    font.Palette = Palette();
    const QByteArray codes = ToPxfCodes(Caption());
    const QByteArrayList lines = FWordWrap ? WrapPxfText(font, codes, Width()) : QByteArrayList{codes};

    QImage image(area.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    int top = BlockTop(int(lines.size()) * font.Height);
    for (const QByteArray& line : lines) {
        const QByteArrayView text = WithoutLeadingBlanks(line);
        const int width = PxfTextWidth(font, text);
        // The image begins at the area's corner, so that is subtracted to keep the text in place
        // whichever part is painted. A line at (10, 4) in an area from (8, 0) is drawn at (2, 4).
        const QPoint origin = QPoint(LineLeft(width), top) - area.topLeft();
        DrawPxfText(font, image, origin, text);
        // In a label 17 high with its first line at 0, an UnderlineY of 0 gives row 16, the
        // label's last, and -2 gives row 14.
        if (FUnderline && !text.isEmpty())
            TCanvas(&image).FillRect({origin.x(), origin.y() + Height() + FUnderlineY - 1, width + 1, 1},
                                     FUnderlineColor);
        top += font.Height;
    }
    return image;
}
