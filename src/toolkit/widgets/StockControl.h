#pragma once

#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/WinControl.h"

/// A control over one of Qt's own widgets, which brings input methods, the clipboard and accessibility with it.
/// A descendant makes the widget in CreateWidget and hands it the control's state in UpdateWidget.
class TStockControl : public TWinControl {
    Q_OBJECT
    Q_PROPERTY(TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(TFont* Font READ Font WRITE SetFont)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(TNotifyEvent OnEnter MEMBER OnEnter)
    Q_PROPERTY(TNotifyEvent OnExit MEMBER OnExit)
    Q_PROPERTY(TKeyEvent OnKeyDown MEMBER OnKeyDown)
    Q_PROPERTY(TKeyPressEvent OnKeyPress MEMBER OnKeyPress)
    Q_PROPERTY(TKeyEvent OnKeyUp MEMBER OnKeyUp)
    Q_PROPERTY(TMouseEvent OnMouseDown MEMBER OnMouseDown)
    Q_PROPERTY(TMouseMoveEvent OnMouseMove MEMBER OnMouseMove)
    Q_PROPERTY(TMouseEvent OnMouseUp MEMBER OnMouseUp)
    Q_CLASSINFO("Defaults", "TabStop=True")

public:
    explicit TStockControl(TComponent* owner = nullptr);

protected:
    /// Hands over the font and the colours.
    void UpdateWidget() override;

    /// Null while there is no widget.
    template <typename TWidget>
    TWidget* WidgetAs() const
    {
        return static_cast<TWidget*>(Widget());
    }

    /// Connects a widget's signal to a step that may raise events. An error of a handler is reported at once,
    /// because Qt's widgets are not built to be unwound.
    template <typename TSender, typename TSignal, typename TStep>
    void Relay(TSender* sender, TSignal signal, TStep step)
    {
        connect(sender, signal, this, [step] { Application().Guarded(step); });
    }
};
