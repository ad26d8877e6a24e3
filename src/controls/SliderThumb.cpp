/*
 * Draws a slider's thumb from an image whose cells lie side by side, and resizes the control to
 * one cell whenever the image or the cell count changes.
 */
#include "controls/SliderThumb.h"

namespace {

constexpr auto HandCursor = TCursor(14000);

} // namespace

TSliderThumb::TSliderThumb(TComponent* owner)
    : TCustomControl(owner)
{
    SetControlStyle({});
    RegisterCursor(HandCursor, "SL_HAND");
    SetCursor(HandCursor);
}

void TSliderThumb::SetImage(const QImage& image)
{
    FImage = image;
    FitToCell();
}

void TSliderThumb::SetCellCount(int count)
{
    FCellCount = std::clamp(count, 1, 2);
    FitToCell();
}

void TSliderThumb::Paint(TCanvas& canvas)
{
    // With a single cell this is 0 whether or not the thumb is down.
    const int cell = FDown ? FCellCount - 1 : 0;
    canvas.Draw({}, FImage, ClientRect().translated(cell * Width(), 0));
}

void TSliderThumb::FitToCell()
{
    SetSize({FImage.width() / FCellCount, FImage.height()});
    Invalidate();
}
