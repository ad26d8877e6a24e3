/*
 * Draws the panel's frame from the outside in, each step working in the rectangle that the one
 * before left over, and centres the caption in what remains. AlignmentArea works out the same
 * thickness from the fields without drawing, so a change to one has to be matched in the other.
 */
#include "toolkit/widgets/Panel.h"

namespace {

constexpr int SingleBorderWidth = 2;

QRect DrawBevel(TCanvas& canvas, const QRect& rect, TPanel::TPanelBevel bevel)
{
    if (bevel == TPanel::bvRaised)
        return canvas.Frame3D(rect, clBtnHighlight, clBtnShadow);
    return bevel == TPanel::bvLowered ? canvas.Frame3D(rect, clBtnShadow, clBtnHighlight) : rect;
}

} // namespace

TPanel::TPanel(TComponent* owner)
    : TCustomControl(owner)
{
    SetSize({185, 41});
    SetColor(clBtnFace);
}

void TPanel::Paint(TCanvas& canvas)
{
    QRect rect = ClientRect();
    if (FBorderStyle == bsSingle)
        rect = canvas.Frame3D(DrawBevel(canvas, rect, bvLowered), cl3DDkShadow, clBtnFace);
    rect = DrawBevel(canvas, Inset(DrawBevel(canvas, rect, FBevelOuter), FBorderWidth), FBevelInner);
    canvas.SetFont(*Font());
    canvas.DrawText(rect, Qt::AlignCenter | Qt::TextSingleLine, Caption());
}

QRect TPanel::AlignmentArea() const
{
    const int bevels = int(FBevelOuter != bvNone) + int(FBevelInner != bvNone);
    // With a single border, two bevels and a BorderWidth of 3, the inset is 2 + 2 + 3 = 7.
    return Inset(ClientRect(), (FBorderStyle == bsSingle ? SingleBorderWidth : 0) + bevels + FBorderWidth);
}

void TPanel::LookChanged()
{
    AlignControls();
    Invalidate();
}
