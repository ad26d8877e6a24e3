#include "toolkit/widgets/Label.h"

TCustomLabel::TCustomLabel(TComponent* owner)
    : TGraphicControl(owner)
{
    SetSize({65, 17});
}

void TCustomLabel::SetFocusControl(TWinControl* control)
{
    if (FFocusControl)
        FFocusControl->disconnect(this);
    FFocusControl = control;
    if (control)
        connect(control, &TWinControl::FocusChanged, this, qOverload<>(&TControl::Invalidate));
}

void TCustomLabel::Paint(TCanvas& canvas)
{
    if (!FTransparent)
        canvas.FillRect(ClientRect(), Color());
    canvas.SetFont(*Font());
    const int layout = FLayout == tlCenter ? Qt::AlignVCenter : (FLayout == tlBottom ? Qt::AlignBottom : Qt::AlignTop);
    DrawCaption(canvas, ClientRect(), TextFlags() | layout | ToQtAlignment(FAlignment) | Qt::TextDontClip);
}

void TCustomLabel::DrawCaption(TCanvas& canvas, const QRect& rect, int flags)
{
    canvas.SetTextColor(Enabled() ? Font()->Color() : clGrayText);
    canvas.DrawText(rect, flags, Caption());
}

bool TCustomLabel::DialogChar(QChar character)
{
    if (!FShowAccelChar || !FFocusControl || !IsAccelerator(character, Caption()))
        return false;
    FFocusControl->SetFocus();
    return true;
}

void TCustomLabel::LookChanged()
{
    Invalidate();
    if (!FAutoSize || IsLoading() || !Parent())
        return;
    const QSize size = TextExtent(*Font(), Caption(), TextFlags(), Width() - Padding().width()) + Padding();
    const int left = FAlignment == taRightJustify ? Left() + Width() - size.width() : Left();
    SetBounds({QPoint(left, Top()), size});
}

int TCustomLabel::TextFlags() const
{
    return Qt::TextExpandTabs | (FWordWrap ? Qt::TextWordWrap : 0) | (FShowAccelChar ? Qt::TextShowMnemonic : 0);
}

void TShadowLabel::DrawCaption(TCanvas& canvas, const QRect& rect, int flags)
{
    const bool toTheRight = FShadowPos == spRightBottom || FShadowPos == spRightTop;
    const bool below = FShadowPos == spLeftBottom || FShadowPos == spRightBottom;
    const QPoint shadowOffset(toTheRight ? FShadowSize : 0, below ? FShadowSize : 0);
    const QRect area(rect.topLeft(), rect.size() - Padding());

    if (FShadowSize > 0) {
        canvas.SetTextColor(FShadowColor);
        canvas.DrawText(area.translated(shadowOffset), flags, Caption());
    }
    TLabel::DrawCaption(canvas, area.translated(QPoint(FShadowSize, FShadowSize) - shadowOffset), flags);
    if (FShowFocus && FocusControl() && FocusControl()->Focused())
        canvas.DrawFocusRect(rect);
}
