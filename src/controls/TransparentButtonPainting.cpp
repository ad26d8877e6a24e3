/*
 * Paints the button in layers, each over the one before: the base frame, which also fills the face
 * of an opaque button, then the bevel for its state, then glyph and caption. CaptionSide turns the
 * caption's place into flags from which both are laid out, the glyph first, because a caption
 * above or below takes its height from the glyph's rectangle. Painting changes no state; it only
 * reads what the mouse and property code has set.
 */
#include "controls/TransparentButton.h"

namespace {

/// More than any button has room for; laying out a longer caption would only take time.
constexpr qsizetype MaxCaptionLength = 4096;

// A corner sets two flags, so ttaTopRight gives top and right. ttaCenter sets none, which the
// callers take as centred both ways.
Qt::Alignment CaptionSide(TTransparentButton::TTextAlign align)
{
    using enum TTransparentButton::TTextAlign;
    Qt::Alignment side;
    side.setFlag(Qt::AlignTop, align == ttaTopLeft || align == ttaTop || align == ttaTopRight);
    side.setFlag(Qt::AlignRight, align == ttaTopRight || align == ttaRight || align == ttaBottomRight);
    side.setFlag(Qt::AlignBottom, align == ttaBottomRight || align == ttaBottom || align == ttaBottomLeft);
    side.setFlag(Qt::AlignLeft, align == ttaBottomLeft || align == ttaLeft || align == ttaTopLeft);
    return side;
}

/// Fills the rectangle with the button face and outlines it with a pen that is centred on its outermost pixels.
void DrawOutlinedFace(TCanvas& canvas, const QRect& rect, TColor outline, int penWidth)
{
    // A border width of 0 still gives an outline of one pixel here.
    const int width = std::max(penWidth, 1);
    canvas.FillRect(rect, clBtnFace);
    // A width of 3 grows the rectangle by one pixel on every side, a width of 2 by one at the left
    // and top only, and a width of 1 not at all.
    canvas.FrameRect(rect.adjusted(-width / 2, -width / 2, (width - 1) / 2, (width - 1) / 2), outline, width);
}

} // namespace

void TTransparentButton::Paint(TCanvas& canvas)
{
    DrawBaseFrame(canvas);
    DrawStateFrame(canvas);
    DrawContent(canvas);
}

int TTransparentButton::FrameWidth() const
{
    // The property is unsigned and can exceed what an int holds, so it is capped before the cast.
    return int(std::min<quint32>(FBorderWidth, MaxExtent));
}

int TTransparentButton::Gap() const
{
    // A negative spacing is allowed and pushes the parts the other way. Both signs are bounded
    // because the result goes into sums of positions.
    return std::clamp(FSpacing, -2 * MaxExtent, 2 * MaxExtent);
}

void TTransparentButton::DrawBaseFrame(TCanvas& canvas) const
{
    const auto outline = [&](const QRect& rect, TColor color) {
        if (FTransparent)
            canvas.FrameRect(rect, color, FrameWidth());
        else
            DrawOutlinedFace(canvas, rect, color, FrameWidth());
    };
    // Leaves out the first row and column: in a button of 40 by 40 it covers 1 to 39, and moved
    // back by one pixel it covers 0 to 38.
    const QRect lowerRight = ClientRect().adjusted(1, 1, 0, 0);
    if (FFrameStyle == fsRegular) {
        outline(lowerRight, clBlack);
    } else if (FFrameStyle == fsIndent) {
        outline(lowerRight.translated(-1, -1), clBtnShadow);
        // The highlight has to come second, because for an opaque button the call before it also
        // fills the face and would paint over it.
        canvas.FrameRect(lowerRight, clBtnHighlight, FrameWidth());
    } else if (!FTransparent) {
        canvas.FillRect(ClientRect(), clBtnFace);
    }
}

void TTransparentButton::DrawStateFrame(TCanvas& canvas) const
{
    const bool sunken = FDrawPressed && FShowPressed;
    // With ShowPressed off, a held button gets no state frame. The explorer style goes on, but its
    // bevel stays raised because sunken is false.
    if (FDrawPressed && !FShowPressed && FFrameStyle != fsExplorer)
        return;

    QRect rect = ClientRect();
    // Each call shrinks the rectangle to what lies inside the frame just drawn, so two calls in a
    // row nest. The bevel below leaves the rectangle alone and swaps its colours when sunken.
    const auto frame = [&](TColor topLeft, TColor bottomRight) {
        rect = canvas.Frame3D(rect, topLeft, bottomRight, FrameWidth());
    };
    const auto bevel = [&](TColor light, TColor dark, int width) {
        canvas.Frame3D(rect, sunken ? dark : light, sunken ? light : dark, width);
    };
    switch (FFrameStyle) {
    case fsRegular:
    case fsIndent:
        if (sunken) {
            frame(clBlack, clBtnHighlight);
            frame(clBtnShadow, clBtnFace);
        } else if (FFrameStyle == fsRegular) {
            frame(clBtnHighlight, clBlack);
            frame(clBtnFace, clBtnShadow);
        } else {
            frame(clBtnShadow, clBtnHighlight);
        }
        break;
    case fsExplorer:
        // This style stays flat until the pointer is over the button or Down latches it.
        if (FMouseInside || (FDrawPressed && FDown))
            bevel(clBtnHighlight, clBtnShadow, FrameWidth());
        break;
    case fsLight:
        bevel(clBtnHighlight, clBtnShadow, 1);
        break;
    case fsDark:
        bevel(clBtnFace, cl3DDkShadow, 1);
        break;
    case fsMono:
        bevel(clBtnHighlight, cl3DDkShadow, 1);
        break;
    case fsNone:
        break;
    }
}

void TTransparentButton::DrawContent(TCanvas& canvas) const
{
    const QPoint shift = FDrawPressed && FShowPressed ? QPoint(1, 1) : QPoint();
    if (!FGlyph.IsEmpty())
        DrawGlyph(canvas, GlyphRect().topLeft() + shift);
    if (!Caption().isEmpty())
        DrawCaption(canvas, shift);
}

QRect TTransparentButton::GlyphRect() const
{
    const int cellWidth = FGlyph.Width() / FNumGlyphs;
    // A glyph narrower than its cell count, such as 3 pixels for 4 cells, gives a cell width of 0
    // and is then measured whole.
    const QSize size(cellWidth > 0 ? cellWidth : FGlyph.Width(), FGlyph.Height());
    const QSize room = ClientRect().size() - size;
    const Qt::Alignment side = CaptionSide(FTextAlign);

    QPoint position(room.width() / 2, room.height() / 2);
    // Top and bottom are tested first, so a caption in a corner moves the glyph only up or down.
    // With a button 40 high, a glyph of 16 and a gap of 2, a caption on top puts the glyph at 24 -
    // 2 = 22, which leaves 2 pixels below it.
    if (side.testFlag(Qt::AlignTop))
        position.setY(room.height() - Gap());
    else if (side.testFlag(Qt::AlignBottom))
        position.setY(Gap());
    else if (side.testFlag(Qt::AlignLeft))
        position.setX(room.width() - Gap());
    else if (side.testFlag(Qt::AlignRight))
        position.setX(Gap());
    return {position, size};
}

const QImage& TTransparentButton::CurrentImage() const
{
    // The cells come first in the list and the grey and embossed images last, so these two are
    // found from the end whatever the number of cells. The list is filled when the glyph changes,
    // so this may only be called once there is a glyph.
    const QImage& gray = FImageList[FImageList.size() - 2];
    const QImage& embossed = FImageList.last();
    if (!Enabled() && FNumGlyphs == 1)
        return embossed;
    if (FFrameStyle == fsExplorer && FAutoGray && !FMouseInside)
        return gray;
    if (!Enabled())
        return FImageList[1];
    // Only a glyph of three or more cells has one for the pressed look; others keep the normal
    // cell.
    return FImageList[FDrawPressed && FNumGlyphs > 2 ? 2 : 0];
}

void TTransparentButton::DrawGlyph(TCanvas& canvas, QPoint position) const
{
    const QImage& image = CurrentImage();
    if (!FTransparent)
        canvas.FillRect({position, image.size()}, clBtnFace);
    canvas.Draw(position, image);
}

void TTransparentButton::DrawCaption(TCanvas& canvas, QPoint shift) const
{
    const QString text = Caption().left(MaxCaptionLength);
    const int flags = int(Qt::AlignHCenter) | Qt::TextShowMnemonic | Qt::TextDontClip
                      | (FWordWrap ? Qt::TextWordWrap : Qt::TextSingleLine);
    const QSize size = TextExtent(*Font(), text, flags, Width());
    const Qt::Alignment side = CaptionSide(FTextAlign);

    QPoint position(Width() / 2 - size.width() / 2, Height() / 2 - size.height() / 2);
    if (side.testFlag(Qt::AlignLeft))
        position.setX(Gap());
    else if (side.testFlag(Qt::AlignRight))
        position.setX(Width() - size.width() - Gap());
    // Left and right are measured from the button's edge, but top and bottom from the glyph. With
    // the glyph at 22, text 13 high and a gap of 2, the caption starts at 22 - 13 - 2 = 7.
    if (side.testFlag(Qt::AlignTop))
        position.setY(GlyphRect().top() - size.height() - Gap());
    else if (side.testFlag(Qt::AlignBottom))
        position.setY(GlyphRect().bottom() + 1 + Gap());

    const QRect box(position + shift, size);
    canvas.SetFont(*Font());
    // Disabled text is drawn twice to look engraved: the highlight one pixel down and to the
    // right, then the shadow colour over it by the call that also draws enabled text.
    if (!Enabled()) {
        canvas.SetTextColor(clBtnHighlight);
        canvas.DrawText(box.translated(1, 1), flags, text);
        canvas.SetTextColor(clBtnShadow);
    }
    canvas.DrawText(box, flags, text);
}
