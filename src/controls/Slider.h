#pragma once

#include "controls/SliderGeometry.h"
#include "toolkit/graphics/Bitmap.h"
#include "toolkit/widgets/PaintedControls.h"

#include <QBasicTimer>

class TSliderThumb;

/// A track bar made of two images: a ruler that is tiled to its length, and a thumb. Olive is transparent in both.
///
/// A value that is out of bounds for its property is ignored or clamped, never refused with an error.
class TSlider : public TCustomControl {
    Q_OBJECT
    // Writing none brings back the built-in image.
    Q_PROPERTY(TBitmap* ImageHThumb READ ImageHThumb WRITE SetImageHThumb)
    Q_PROPERTY(TBitmap* ImageHRuler READ ImageHRuler WRITE SetImageHRuler)
    Q_PROPERTY(TBitmap* ImageVThumb READ ImageVThumb WRITE SetImageVThumb)
    Q_PROPERTY(TBitmap* ImageVRuler READ ImageVRuler WRITE SetImageVRuler)
    /// How much of each end of the ruler image is not repeated; less than half of its length.
    Q_PROPERTY(int EdgeSize READ EdgeSize WRITE SetEdgeSize)
    /// The number of cells in the thumb image: 1, or 2 for a look of its own while it is held.
    Q_PROPERTY(quint8 NumThumbStates READ NumThumbStates WRITE SetNumThumbStates)
    Q_PROPERTY(TSliderOrientation Orientation READ Orientation WRITE SetOrientation)
    Q_PROPERTY(TSliderOptions Options READ Options WRITE SetOptions)
    Q_PROPERTY(int Increment READ Increment WRITE SetIncrement)
    // Each must leave more than an increment between the two. Value and the thumb follow only when Value is next
    // written.
    Q_PROPERTY(int MinValue READ MinValue WRITE SetMinValue)
    Q_PROPERTY(int MaxValue READ MaxValue WRITE SetMaxValue)
    /// While the user holds the thumb, its place decides the value, whatever is written.
    Q_PROPERTY(int Value READ Value WRITE SetValue)
    Q_PROPERTY(TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TDragMode DragMode READ DragMode WRITE SetDragMode)
    Q_PROPERTY(TCursor DragCursor READ DragCursor WRITE SetDragCursor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(TNotifyEvent OnChange MEMBER OnChange)
    /// Draws in place of the tick marks, on Canvas within PointsRect.
    Q_PROPERTY(TNotifyEvent OnDrawPoints MEMBER OnDrawPoints)
    /// The user has let go of the thumb.
    Q_PROPERTY(TNotifyEvent OnStopTracking MEMBER OnStopTracking)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(TNotifyEvent OnDblClick MEMBER OnDblClick)
    Q_PROPERTY(TNotifyEvent OnEnter MEMBER OnEnter)
    Q_PROPERTY(TNotifyEvent OnExit MEMBER OnExit)
    Q_PROPERTY(TMouseMoveEvent OnMouseMove MEMBER OnMouseMove)
    Q_PROPERTY(TMouseEvent OnMouseDown MEMBER OnMouseDown)
    Q_PROPERTY(TMouseEvent OnMouseUp MEMBER OnMouseUp)
    Q_PROPERTY(TKeyEvent OnKeyDown MEMBER OnKeyDown)
    Q_PROPERTY(TKeyEvent OnKeyUp MEMBER OnKeyUp)
    Q_PROPERTY(TKeyPressEvent OnKeyPress MEMBER OnKeyPress)
    Q_PROPERTY(TDragOverEvent OnDragOver MEMBER OnDragOver)
    Q_PROPERTY(TDragDropEvent OnDragDrop MEMBER OnDragDrop)
    Q_PROPERTY(TDragDropEvent OnEndDrag MEMBER OnEndDrag)
    Q_PROPERTY(TNotifyEvent OnStartDrag MEMBER OnStartDrag)
    Q_CLASSINFO("Defaults", "EdgeSize=2 Increment=10 MaxValue=100 MinValue=0 NumThumbStates=2 "
                            "Options=[soShowFocus,soShowPoints,soSmooth] Orientation=soHorizontal TabStop=True Value=0")

public:
    /// A vertical slider's value grows upward.
    enum TSliderOrientation { soHorizontal, soVertical };
    Q_ENUM(TSliderOrientation)
    /// Without soSmooth, the thumb rests only on whole increments.
    enum TSliderOption { soShowFocus = 1, soShowPoints = 2, soSmooth = 4 };
    Q_DECLARE_FLAGS(TSliderOptions, TSliderOption)
    Q_FLAG(TSliderOptions)

    explicit TSlider(TComponent* owner = nullptr);

    TBitmap* ImageHThumb() { return &FImages[HThumb]; }
    void SetImageHThumb(const TBitmap* image) { SetImage(HThumb, image); }
    TBitmap* ImageHRuler() { return &FImages[HRuler]; }
    void SetImageHRuler(const TBitmap* image) { SetImage(HRuler, image); }
    TBitmap* ImageVThumb() { return &FImages[VThumb]; }
    void SetImageVThumb(const TBitmap* image) { SetImage(VThumb, image); }
    TBitmap* ImageVRuler() { return &FImages[VRuler]; }
    void SetImageVRuler(const TBitmap* image) { SetImage(VRuler, image); }
    int EdgeSize() const { return FEdgeSize; }
    void SetEdgeSize(int size);
    quint8 NumThumbStates() const;
    void SetNumThumbStates(quint8 count);
    TSliderOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TSliderOrientation orientation);
    TSliderOptions Options() const { return FOptions; }
    void SetOptions(TSliderOptions options) { ChangeLook(FOptions, options); }
    int Increment() const { return FIncrement; }
    void SetIncrement(int increment);
    int MinValue() const { return FMinValue; }
    void SetMinValue(int value);
    int MaxValue() const { return FMaxValue; }
    void SetMaxValue(int value);
    int Value() const { return FValue; }
    void SetValue(int value);
    /// Whether the user holds the thumb.
    bool ThumbTracking() const { return FGrabOffset.has_value(); }

    /// The slider's canvas while OnDrawPoints is raised; null at other times.
    TCanvas* Canvas() const { return FCanvas; }
    QRect PointsRect() const;

    void DefineProperties(TFiler& filer) override;
    bool IsStored(QStringView property) const override;

    TNotifyEvent OnChange;
    TNotifyEvent OnDrawPoints;
    TNotifyEvent OnStopTracking;

protected:
    void Loaded() override;
    void Resized() override;
    void Paint(TCanvas& canvas) override;
    void KeyDown(int& key, TShiftState shift) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void timerEvent(QTimerEvent* event) override;

private:
    /// Descriptions store these as the bits of "UserImages".
    enum TImageIndex { HThumb, HRuler, VThumb, VRuler, ImageCount };

    struct TPaging {
        QPoint Point;
        TSliderStep Zone;
    };

    void CreateElements();
    void SetImage(int index, const TBitmap* image);
    void Rebuild();
    void DrawPoints(TCanvas& canvas) const;

    bool IsVertical() const { return FOrientation == soVertical; }
    /// Turns x and y into along and across the slider's axis, and back.
    template <typename T>
    T Oriented(T value) const
    {
        return IsVertical() ? value.transposed() : value;
    }
    const TBitmap& RulerImage() const { return FImages[IsVertical() ? VRuler : HRuler]; }
    int RulerLength() const;
    TSliderLanes Lanes() const;
    TSliderScale Scale() const;
    int PositionOf(int offset) const;
    int OffsetAt(int position) const;
    void PlaceThumb(int offset);
    void StoreValue(int value);

    void StepBy(TSliderStep step);
    TSliderStep HitZone(QPoint point) const;
    void PageStep();
    void DragThumbTo(int offset);
    void ThumbMouseDown(TObject*, TMouseButton button, TShiftState, int x, int y);
    void ThumbMouseMove(TObject*, TShiftState, int x, int y);
    void ThumbMouseUp(TObject*, TMouseButton, TShiftState, int, int);

    std::array<TBitmap, ImageCount> FImages;
    quint8 FUserImages = 0;
    QImage FRuler;
    TSliderThumb* FThumb = nullptr;
    TCanvas* FCanvas = nullptr;
    TSliderOrientation FOrientation = soHorizontal;
    TSliderOptions FOptions{soShowFocus, soShowPoints, soSmooth};
    int FEdgeSize = 2;
    int FIncrement = 10;
    int FMinValue = 0;
    int FMaxValue = 100;
    int FValue = 0;

    /// Where the thumb is held, while it is being dragged.
    std::optional<QPoint> FGrabOffset;
    /// Has a value while the button is held beside the thumb.
    std::optional<TPaging> FPaging;
    QBasicTimer FPageTimer;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TSlider::TSliderOptions)
