#include "controls/ExtProgressBar.h"

namespace {

/// The frame and one pixel of the trough.
constexpr int BarInset = 2;
constexpr int BlockLength = 3;
constexpr int BlockPitch = BlockLength + 1;

/// Dark behind a light bar and light behind a dark one, so that any colour can be read.
TColor TroughColor(TColor bar)
{
    return qGray(ToQColor(bar).rgb()) >= 80 ? Rgb(16, 16, 24) : clBtnFace;
}

} // namespace

TExtProgressBar::TExtProgressBar(TComponent* owner)
    : TCustomControl(owner)
{
    SetSize({150, 16});
    SetColor(clHighlight);
}

int TExtProgressBar::Position() const
{
    return Widget() ? std::clamp(FPosition, FMin, FMax) : FPosition;
}

void TExtProgressBar::SetPosition(int position)
{
    const int before = FilledLength();
    FPosition = position;
    if (const int after = FilledLength(); after != before)
        Invalidate(Span(std::min(before, after), std::max(before, after)));
}

void TExtProgressBar::ApplyRange(int min, int max)
{
    if (max < min)
        throw EInvalidOperation(QString("%1 property out of range").arg(ClassName(this)));
    if (min == FMin && max == FMax)
        return;
    if (Widget())
        FPosition = min < FMin ? min : std::clamp(Position(), min, max);
    FMin = min;
    FMax = max;
    Invalidate();
}

/// In pixels; a block that is begun counts whole.
int TExtProgressBar::FilledLength() const
{
    if (FMin == FMax)
        return 0;
    const QRect bar = Inset(ClientRect(), BarInset);
    const int length = FExtendedStyles.testFlag(pbxVertical) ? bar.height() : bar.width();
    const auto filled = int(length * (qint64(std::clamp(FPosition, FMin, FMax)) - FMin) / (qint64(FMax) - FMin));
    if (FExtendedStyles.testFlag(pbxSmooth))
        return filled;
    return std::min((filled + BlockPitch - 1) / BlockPitch * BlockPitch, length);
}

/// The part of the bar between two distances from its empty end.
QRect TExtProgressBar::Span(int from, int to) const
{
    const QRect bar = Inset(ClientRect(), BarInset);
    if (FExtendedStyles.testFlag(pbxVertical))
        return {bar.left(), bar.bottom() + 1 - to, bar.width(), to - from};
    return {bar.left() + from, bar.top(), to - from, bar.height()};
}

void TExtProgressBar::PaintBackground(TCanvas& canvas)
{
    canvas.FillRect(ClientRect(), TroughColor(Color()));
    canvas.Frame3D(ClientRect(), clBtnShadow, clBtnHighlight);
}

void TExtProgressBar::Paint(TCanvas& canvas)
{
    const int filled = FilledLength();
    if (FExtendedStyles.testFlag(pbxSmooth))
        return canvas.FillRect(Span(0, filled), Color());
    for (int start = 0; start < filled; start += BlockPitch)
        canvas.FillRect(Span(start, std::min(start + BlockLength, filled)), Color());
}
