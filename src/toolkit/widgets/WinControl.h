#pragma once

#include "toolkit/widgets/Control.h"

/// A windowed control: one that can hold other controls and have the keyboard focus.
class TWinControl : public TControl {
    Q_OBJECT
    /// Only kept: there is no help system.
    Q_PROPERTY(int HelpContext READ HelpContext WRITE SetHelpContext)
    Q_CLASSINFO("Defaults", "HelpContext=0 TabStop=False")

public:
    using TControl::TControl;
    ~TWinControl() override;

    /// From back to front: the graphic controls, then the windowed ones.
    const QList<TControl*>& Controls() const { return FControls; }
    QList<TComponent*> ChildComponents() const override;

    int HelpContext() const { return FHelpContext; }
    void SetHelpContext(int context) { FHelpContext = context; }
    /// Tab visits siblings by this number, lowest first.
    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int order) { FTabOrder = order; }
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool stop) { FTabStop = stop; }

    /// Whether the control is on a form, and it and its parents up to the form are visible and enabled.
    bool CanFocus() const;
    /// Whether it is the active control of the active form.
    bool Focused() const;
    /// Makes it its form's active control, if it can be. A form takes the focus from its controls.
    void SetFocus();

    TNotifyEvent OnEnter;
    TNotifyEvent OnExit;
    TKeyEvent OnKeyDown;
    TKeyPressEvent OnKeyPress;
    TKeyEvent OnKeyUp;

Q_SIGNALS:
    /// Focused may give another answer than before.
    void FocusChanged();

protected:
    // These see a key before the widget does, and keep it from the widget by clearing it.
    virtual void KeyDown(int& key, TShiftState shift) { OnKeyDown(this, key, shift); }
    virtual void KeyPress(QChar& key) { OnKeyPress(this, key); }
    virtual void KeyUp(int& key, TShiftState shift) { OnKeyUp(this, key, shift); }

    /// The part of the client area that aligned controls share.
    virtual QRect AlignmentArea() const { return ClientRect(); }
    void AlignControls();

    void Resized() override { AlignControls(); }
    void Loaded() override;
    void BeforeDestruction() override;
    void WidgetCreated() override;

private:
    friend class TControl;
    friend class TForm;
    friend class TInputRouter;

    void DestroyWidget() override;
    void PassOnToChildren() override;

    void InsertControl(TControl* control);
    void RemoveControl(TControl* control);
    void MoveToFront(TControl* control);
    void Restack(TControl* from);
    void CollectTabStops(QList<TWinControl*>& stops, const TWinControl* always) const;

    QList<TControl*> FControls;
    int FHelpContext = 0;
    int FTabOrder = -1;
    bool FTabStop = false;
    bool FAligning = false;
};
