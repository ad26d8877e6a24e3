#pragma once

#include "toolkit/component/Component.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/widgets/Cursor.h"
#include "toolkit/widgets/Input.h"
#include "toolkit/widgets/Menus.h"

class QWidget;
class TForm;

/// A component that has a place on a parent. It keeps all of its state itself and gets a widget only when it is
/// really to be seen.
///
/// All controls have the accessors and events below; each class publishes those that mean something for it.
/// A control that paints itself derives from TGraphicControl or TCustomControl, a wrapped Qt widget from
/// TStockControl.
class TControl : public TComponent {
    Q_OBJECT
    Q_PROPERTY(int Left READ Left WRITE SetLeft)
    Q_PROPERTY(int Top READ Top WRITE SetTop)
    Q_PROPERTY(int Width READ Width WRITE SetWidth)
    Q_PROPERTY(int Height READ Height WRITE SetHeight)
    Q_PROPERTY(TCursor Cursor READ Cursor WRITE SetCursor)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    Q_CLASSINFO("Defaults",
                "Align=alNone Cursor=crDefault DragCursor=crDrag DragMode=dmManual Enabled=True ParentColor=True "
                "ParentFont=True ParentShowHint=True Visible=True")

public:
    enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };
    Q_ENUM(TAlign)
    enum TAlignment { taLeftJustify, taRightJustify, taCenter };
    Q_ENUM(TAlignment)
    /// With dmAutomatic, a press that moves on drags the control to whichever control accepts it.
    enum TDragMode { dmManual, dmAutomatic };
    Q_ENUM(TDragMode)

    /// Places and sizes are kept within this, whatever is written to them.
    static constexpr int MaxExtent = 16383;

    explicit TControl(TComponent* owner = nullptr);
    ~TControl() override;

    TWinControl* Parent() const { return FParent; }
    virtual void SetParent(TWinControl* parent);
    /// The form that the control is or stands on.
    TForm* ParentForm() const;
    TComponent* ParentComponent() const override;
    /// In front of its siblings; a graphic control stays behind the windowed ones.
    void BringToFront();

    /// In the parent's client area; a form's are on the screen and include its frame.
    QRect Bounds() const { return FBounds; }
    virtual void SetBounds(const QRect& bounds);
    int Left() const { return FBounds.left(); }
    void SetLeft(int left) { Move({left, Top()}); }
    int Top() const { return FBounds.top(); }
    void SetTop(int top) { Move({Left(), top}); }
    int Width() const { return FBounds.width(); }
    void SetWidth(int width) { SetSize({width, Height()}); }
    int Height() const { return FBounds.height(); }
    void SetHeight(int height) { SetSize({Width(), height}); }
    void Move(QPoint position);
    void SetSize(QSize size);
    TAlign Align() const { return FAlign; }
    void SetAlign(TAlign align);

    QRect ClientRect() const;
    int ClientWidth() const { return ClientRect().width(); }
    int ClientHeight() const { return ClientRect().height(); }
    /// The part of the client area that the parents do not cut off: all that is worth drawing of a huge control.
    QRect VisibleRect() const;
    QPoint ClientToScreen(QPoint point) const;
    QPoint ScreenToClient(QPoint point) const { return point - ClientToScreen({}); }

    bool Visible() const { return FVisible; }
    virtual void SetVisible(bool visible);
    void Hide() { SetVisible(false); }
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption);
    TCursor Cursor() const { return FCursor; }
    void SetCursor(TCursor cursor);
    QString Hint() const { return FHint; }
    void SetHint(const QString& hint) { FHint = hint; }
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* menu) { FPopupMenu = menu; }
    TDragMode DragMode() const { return FDragMode; }
    void SetDragMode(TDragMode mode) { FDragMode = mode; }
    TCursor DragCursor() const { return FDragCursor; }
    void SetDragCursor(TCursor cursor) { FDragCursor = cursor; }

    // These three follow the parent's until the control is given a different one.
    TColor Color() const { return FColor; }
    void SetColor(TColor color);
    bool ParentColor() const { return FParentColor; }
    void SetParentColor(bool follow);
    TFont* Font() { return &FFont; }
    const TFont* Font() const { return &FFont; }
    void SetFont(const TFont* font) { FFont.Assign(font); }
    bool ParentFont() const { return FParentFont; }
    void SetParentFont(bool follow);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool show);
    bool ParentShowHint() const { return FParentShowHint; }
    void SetParentShowHint(bool follow);

    /// Has the control painted when control is back in the event loop.
    void Invalidate();
    void Invalidate(const QRect& rect);
    /// Paints the control now.
    void Repaint();

    /// Raises OnClick.
    virtual void Click();

    /// The client area's widget; null until the control has been on the screen.
    QWidget* Widget() const;
    /// Makes the widget, and those of the parents, without showing any window. The control must be on a form.
    QWidget* EnsureWidget();
    /// The control whose widget this is, or lies inside; null outside the client areas of forms.
    static TControl* Of(const QWidget* widget);

    bool IsStored(QStringView property) const override;

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;
    TMouseEvent OnMouseDown;
    TMouseMoveEvent OnMouseMove;
    TMouseEvent OnMouseUp;
    TNotifyEvent OnStartDrag;
    TDragOverEvent OnDragOver;
    TDragDropEvent OnDragDrop;
    TDragDropEvent OnEndDrag;

Q_SIGNALS:
    void BoundsChanged();

protected:
    enum TControlStyleFlag {
        /// A left press and release inside the control is a Click.
        csClickEvents = 1,
        /// Without this, a double click is just a second press.
        csDoubleClicks = 2,
    };
    using TControlStyle = QFlags<TControlStyleFlag>;
    void SetControlStyle(TControlStyle style) { FControlStyle = style; }

    // The control that is pressed gets the moves and the release wherever the pointer goes. A disabled control's
    // mouse input goes to its parent. The base versions raise the events; a Click comes after its MouseUp.
    virtual void MouseDown(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseMove(TShiftState shift, int x, int y);
    virtual void MouseUp(TMouseButton button, TShiftState shift, int x, int y);
    virtual void MouseEnter() {}
    virtual void MouseLeave() {}
    /// With dmAutomatic, whether a press at this point can become a drag. One on a scroll bar must not.
    virtual bool DragsFrom(QPoint) const { return true; }
    /// A key that the focused control had no use for, offered to the form's visible, enabled controls in turn until
    /// one takes it: Return or Escape, and any character that may be a caption's accelerator.
    virtual bool DialogKey(int key);
    virtual bool DialogChar(QChar character);

    // Each follows a change; the base versions of the first four bring the widget up to date and repaint.
    virtual void CaptionChanged() { Refresh(); }
    virtual void ColorChanged() { Refresh(); }
    virtual void EnabledChanged() { Refresh(); }
    virtual void FontChanged() { Refresh(); }
    virtual void Resized() {}

    /// Gives a new child of `parent`.
    virtual QWidget* CreateWidget(QWidget* parent) = 0;
    /// Hands the control's state to its widget: once it is made, and at every Refresh.
    virtual void UpdateWidget() {}
    void Refresh();

    /// The write accessor of a property that shows: a value that is new is stored and followed by LookChanged.
    template <typename T>
    void ChangeLook(T& field, const std::type_identity_t<T>& value)
    {
        if (StoreIfChanged(field, value))
            LookChanged();
    }
    virtual void LookChanged() { Refresh(); }

    void SetParentComponent(TComponent* parent) override;

private:
    friend class TForm;
    friend class TInputRouter;
    friend class TWinControl;

    // What a form does differently from a control inside it.
    virtual QMargins FrameMargins() const { return {}; }
    virtual QWidget* HostWidget();
    virtual void PlaceWidget();

    virtual void WidgetCreated() {}
    virtual void DestroyWidget();
    virtual void PassOnToChildren() {}
    void FollowParent();
    void ApplyCursor();
    void GiveUpFocus();

    TWinControl* FParent = nullptr;
    QPointer<QWidget> FWidget;
    QPointer<TPopupMenu> FPopupMenu;
    QRect FBounds{0, 0, 0, 0};
    QString FCaption;
    QString FHint;
    TFont FFont;
    TColor FColor = clWindow;
    TAlign FAlign = alNone;
    TDragMode FDragMode = dmManual;
    TControlStyle FControlStyle{csClickEvents, csDoubleClicks};
    TCursor FCursor = crDefault;
    TCursor FDragCursor = crDrag;
    bool FVisible = true;
    bool FEnabled = true;
    bool FShowHint = false;
    bool FParentColor = true;
    bool FParentFont = true;
    bool FParentShowHint = true;
    bool FFollowingParent = false;
};

/// Whether the character follows a single "&" in the caption, in either letter case.
bool IsAccelerator(QChar character, QStringView caption);
/// Qt's flag for an alignment.
Qt::AlignmentFlag ToQtAlignment(TControl::TAlignment alignment);
