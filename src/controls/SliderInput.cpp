/*
 * Turns keys, presses beside the thumb and drags of the thumb into slider values. Keys and held
 * presses end in StepBy, where the scale picks the next value, while a drag puts the thumb at the
 * pointer's offset and stores the value found there. FPaging is set from a left press on the
 * slider until a button is released, FGrabOffset from a left press on the thumb until its release,
 * and the move handlers test them to know whether a press is under way.
 */
#include "controls/Slider.h"

#include "controls/SliderThumb.h"
#include "toolkit/widgets/Application.h"

namespace {

constexpr int PageRepeatMilliseconds = 400;

TSliderStep StepForKey(int key, bool vertical)
{
    if (key == Qt::Key_Home)
        return TSliderStep::ToMin;
    if (key == Qt::Key_End)
        return TSliderStep::ToMax;
    if (key == (vertical ? Qt::Key_Up : Qt::Key_Right))
        return TSliderStep::Up;
    return key == (vertical ? Qt::Key_Down : Qt::Key_Left) ? TSliderStep::Down : TSliderStep::None;
}

} // namespace

void TSlider::StepBy(TSliderStep step)
{
    if (step != TSliderStep::None)
        SetValue(Scale().Stepped(FValue, step));
}

void TSlider::KeyDown(int& key, TShiftState shift)
{
    const TSliderStep step = StepForKey(key, IsVertical());
    if (step != TSliderStep::None && !shift.testAnyFlags(ssShift | ssAlt | ssCtrl)) {
        // The base class below then gets 0 in place of a key that was used here.
        key = 0;
        StepBy(step);
    }
    TCustomControl::KeyDown(key, shift);
}

void TSlider::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    TCustomControl::MouseDown(button, shift, x, y);
    if (button != mbLeft)
        return;
    SetFocus();
    FPaging = {{x, y}, HitZone({x, y})};
    FPageTimer.start(PageRepeatMilliseconds, this);
    // The first step comes at once, and the timer repeats it for as long as the press lasts.
    PageStep();
}

void TSlider::MouseMove(TShiftState shift, int x, int y)
{
    if (FPaging)
        FPaging->Point = {x, y};
    TCustomControl::MouseMove(shift, x, y);
}

void TSlider::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    FPaging.reset();
    FPageTimer.stop();
    TCustomControl::MouseUp(button, shift, x, y);
}

void TSlider::timerEvent(QTimerEvent*)
{
    CalledByQt([this] { PageStep(); });
}

/// Steps towards the pointer for as long as it is on the side of the thumb where the press began.
void TSlider::PageStep()
{
    if (FPaging && HitZone(FPaging->Point) == FPaging->Zone)
        StepBy(FPaging->Zone);
}

TSliderStep TSlider::HitZone(QPoint point) const
{
    // With a horizontal thumb 10 wide at x 50, a press at 45 gives -5 and so Down, one at 65 gives
    // 15 and so Up. On a vertical slider the greater values lie above, so the two are swapped.
    const int fromThumb = Oriented(point - FThumb->Bounds().topLeft()).x();
    if (fromThumb < 0)
        return IsVertical() ? TSliderStep::Up : TSliderStep::Down;
    if (fromThumb > Oriented(FThumb->Bounds().size()).width())
        return IsVertical() ? TSliderStep::Down : TSliderStep::Up;
    return TSliderStep::None;
}

void TSlider::ThumbMouseDown(TObject*, TMouseButton button, TShiftState, int x, int y)
{
    SetFocus();
    if (button != mbLeft)
        return;
    FGrabOffset = QPoint(x, y);
    FThumb->SetDown(true);
}

void TSlider::ThumbMouseMove(TObject*, TShiftState, int x, int y)
{
    // The pointer comes in the thumb's own coordinates. A thumb at 50 that was grabbed at 4 and
    // now sees the pointer at 7 goes to 53, which keeps the grabbed spot under the pointer.
    if (FGrabOffset)
        DragThumbTo(OffsetAt(Oriented(FThumb->Bounds().topLeft() + QPoint(x, y) - *FGrabOffset).x()));
}

void TSlider::ThumbMouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    FGrabOffset.reset();
    FThumb->SetDown(false);
    OnStopTracking(this);
}

void TSlider::DragThumbTo(int offset)
{
    PlaceThumb(offset);
    const TSliderScale scale = Scale();
    // Without travel an offset says nothing about the value, so the present one is kept.
    StoreValue(scale.Travel > 0 ? scale.ValueAt(offset) : FValue);
}
