/*
 * Sets up the slider, keeps its properties within bounds and paints it. Changes to the images, the
 * size or the orientation go through Rebuild, which renews the thumb and the ruler and then writes
 * Value again to put the thumb in place. Positions are worked out as if the slider were
 * horizontal, and Oriented swaps x and y for a vertical one. The value and the thumb's place are
 * separate: SetValue sets both, but while the user holds the thumb its place wins.
 */
#include "controls/Slider.h"

#include "controls/SliderThumb.h"
#include "platform/ByteReader.h"
#include "toolkit/graphics/Images.h"

#include <QScopedValueRollback>

namespace {

struct TImageNames {
    const char* Property;
    const char* Resource;
};

/// In the order of TImageIndex.
constexpr TImageNames ImageNames[] = {
    {"ImageHThumb", "W95_HTB2"},
    {"ImageHRuler", "W95_HRL2"},
    {"ImageVThumb", "W95_VTB2"},
    {"ImageVRuler", "W95_VRL2"},
};

constexpr int FocusInset = 2;
constexpr int ShortTick = 3;
constexpr int LongTick = 4;

QImage WithoutOlive(const TBitmap& bitmap)
{
    return WithKeyColor(bitmap.Image(), ToQColor(clOlive).rgb());
}

} // namespace

TSlider::TSlider(TComponent* owner)
    : TCustomControl(owner)
{
    SetControlStyle(csClickEvents);
    SetTabStop(true);
    // Must come before SetSize, since a resize leads to Rebuild, which uses the thumb and the
    // images.
    CreateElements();
    SetSize({140, 40});
    connect(this, &TWinControl::FocusChanged, this, [this] {
        if (FOptions.testFlag(soShowFocus))
            Invalidate();
    });
}

void TSlider::CreateElements()
{
    FThumb = new TSliderThumb(this);
    FThumb->SetParent(this);
    FThumb->OnMouseDown = {this, &TSlider::ThumbMouseDown};
    FThumb->OnMouseMove = {this, &TSlider::ThumbMouseMove};
    FThumb->OnMouseUp = {this, &TSlider::ThumbMouseUp};
    for (int index = 0; index < ImageCount; ++index) {
        // The built-in image is loaded before OnChange is set, so it neither counts as the user's
        // nor causes a rebuild.
        SetImage(index, nullptr);
        FImages[index].OnChange = [this, index](TObject*) {
            FUserImages |= 1 << index;
            Rebuild();
        };
    }
}

void TSlider::SetImage(int index, const TBitmap* image)
{
    if (image)
        return FImages[index].Assign(image);
    FImages[index].LoadFromResourceName(ImageNames[index].Resource);
    // Cleared after the load, because a change of the image sets this bit through OnChange.
    FUserImages &= ~(1 << index);
}

void TSlider::SetEdgeSize(int size)
{
    // Computed in 64 bits so that a huge size can't wrap around and pass. A ruler image 10 long
    // accepts 4 but not 5, which would leave nothing to repeat.
    if (2 * qint64(size) < Oriented(RulerImage().Size()).width() && StoreIfChanged(FEdgeSize, size))
        Rebuild();
}

quint8 TSlider::NumThumbStates() const
{
    return FThumb->CellCount();
}

void TSlider::SetNumThumbStates(quint8 count)
{
    if (count == NumThumbStates())
        return;
    FThumb->SetCellCount(count);
    Rebuild();
}

void TSlider::SetOrientation(TSliderOrientation orientation)
{
    if (StoreIfChanged(FOrientation, orientation))
        Rebuild();
}

void TSlider::SetIncrement(int increment)
{
    // The sign is tested before anything is stored, because the scale divides by the increment.
    if (increment <= 0 || !StoreIfChanged(FIncrement, increment))
        return;
    Invalidate();
    SetValue(FValue);
}

void TSlider::SetMinValue(int value)
{
    // The value is stored whether or not the points are shown; only the repaint depends on them.
    // With a maximum of 100 and an increment of 10, 89 is accepted and 90 is ignored.
    if (qint64(FMaxValue) - value > FIncrement && StoreIfChanged(FMinValue, value) && FOptions.testFlag(soShowPoints))
        Invalidate();
}

void TSlider::SetMaxValue(int value)
{
    if (qint64(value) - FMinValue > FIncrement && StoreIfChanged(FMaxValue, value) && FOptions.testFlag(soShowPoints))
        Invalidate();
}

void TSlider::SetValue(int value)
{
    if (FGrabOffset)
        return DragThumbTo(OffsetAt(Oriented(FThumb->Bounds().topLeft()).x()));
    // The thumb moves first, so that OnChange finds it in its new place. Only the thumb is
    // snapped: without soSmooth, 17 with an increment of 10 puts it at 10 for a minimum of 0 and a
    // long enough ruler, while Value stays 17.
    PlaceThumb(Scale().OffsetOf(value));
    StoreValue(value);
}

void TSlider::StoreValue(int value)
{
    if (StoreIfChanged(FValue, std::clamp(value, FMinValue, FMaxValue)))
        OnChange(this);
}

void TSlider::DefineProperties(TFiler& filer)
{
    filer.DefineProperty<QByteArray>(
        "UserImages", [this](const QByteArray& bytes) { FUserImages = TByteReader(bytes).Read<quint8>(); },
        [this] { return QByteArray(1, char(FUserImages)); }, FUserImages != 0);
}

bool TSlider::IsStored(QStringView property) const
{
    for (int index = 0; index < ImageCount; ++index) {
        // A built-in image is not written, since its bit is clear.
        if (property == QLatin1String(ImageNames[index].Property))
            return FUserImages & (1 << index);
    }
    return TCustomControl::IsStored(property);
}

void TSlider::Loaded()
{
    TCustomControl::Loaded();
    // Resized does nothing during loading, so the images, size and orientation that were read are
    // brought together here.
    Rebuild();
}

void TSlider::Resized()
{
    if (!IsLoading())
        Rebuild();
}

void TSlider::Rebuild()
{
    FThumb->SetImage(WithoutOlive(FImages[IsVertical() ? VThumb : HThumb]));
    FRuler =
        TileRuler(WithoutOlive(RulerImage()), IsVertical() ? Qt::Vertical : Qt::Horizontal, FEdgeSize, RulerLength());
    Invalidate();
    // Comes after the thumb has its image, because the travel and the lanes depend on the thumb's
    // size.
    SetValue(FValue);
}

int TSlider::RulerLength() const
{
    return std::max(Oriented(Bounds().size()).width() - 2 * SliderMargin, 0);
}

TSliderLanes TSlider::Lanes() const
{
    return SliderLanes(Oriented(FThumb->Bounds().size()).height(), Oriented(RulerImage().Size()).height());
}

TSliderScale TSlider::Scale() const
{
    // The thumb's leading edge is what moves, so the travel is the ruler less the thumb. It is 0
    // when the thumb fills the ruler.
    const int travel = std::max(RulerLength() - Oriented(FThumb->Bounds().size()).width(), 0);
    return {FMinValue, FMaxValue, FIncrement, travel, FOptions.testFlag(soSmooth)};
}

int TSlider::PositionOf(int offset) const
{
    // Offsets grow upward on a vertical slider: with a travel of 80, offset 0 lies 80 below the
    // margin and offset 80 right at it. OffsetAt is the inverse.
    return SliderMargin + (IsVertical() ? Scale().Travel - offset : offset);
}

int TSlider::OffsetAt(int position) const
{
    return IsVertical() ? PositionOf(0) - position : position - PositionOf(0);
}

void TSlider::PlaceThumb(int offset)
{
    FThumb->Move(Oriented(QPoint(PositionOf(Scale().Snapped(offset)), Lanes().Thumb)));
}

QRect TSlider::PointsRect() const
{
    const int lane = Lanes().Ticks;
    const int room = Oriented(Bounds().size()).height() - 1 - lane;
    return {Oriented(QPoint(SliderMargin, lane)), Oriented(QSize(RulerLength(), room))};
}

void TSlider::Paint(TCanvas& canvas)
{
    canvas.Draw(Oriented(QPoint(SliderMargin, Lanes().Ruler)), FRuler);
    if (FOptions.testFlag(soShowFocus) && Focused())
        canvas.DrawFocusRect(Inset(ClientRect(), FocusInset));
    if (!FOptions.testFlag(soShowPoints))
        return;

    // Canvas() gives the canvas only until this goes out of scope, even if the handler throws.
    const QScopedValueRollback painting(FCanvas, &canvas);
    if (OnDrawPoints)
        OnDrawPoints(this);
    else
        DrawPoints(canvas);
}

void TSlider::DrawPoints(TCanvas& canvas) const
{
    // An offset tells where the thumb begins, so each tick is moved by half the thumb to mark its
    // middle.
    const int thumbCenter = Oriented(FThumb->Bounds().size()).width() / 2;
    for (const TSliderTick& tick : Scale().Ticks()) {
        const QPoint start(PositionOf(tick.Offset) + thumbCenter, Lanes().Ticks);
        canvas.FillRect({Oriented(start), Oriented(QSize(1, tick.AtEnd ? LongTick : ShortTick))}, clBlack);
    }
}
