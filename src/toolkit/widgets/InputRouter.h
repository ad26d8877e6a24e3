#pragma once

#include "toolkit/widgets/WinControl.h"

#include <QEvent>

class QHelpEvent;
class QKeyEvent;
class QMouseEvent;

/// Turns the input that Qt delivers to widgets into calls on their controls, after the application's filters have
/// seen it. Only TApplication uses it.
class TInputRouter {
public:
    /// Qt's own delivery of the event.
    using TDelivery = std::function<bool()>;

    /// Whether Route wants to see events of this type.
    static bool IsInput(QEvent::Type type);
    bool Route(QObject* receiver, QEvent* event, const TDelivery& deliver);

    /// The press in progress will give no click and open no menu.
    void CancelPress() { FPressCounts = false; }

private:
    bool RouteMouse(TControl* control, const QMouseEvent& event, const TDelivery& deliver);
    bool RouteKey(TControl* control, const QKeyEvent& event, const TDelivery& deliver);
    static void ShowHint(const TControl* control, const QHelpEvent& event);
    static bool IsFiltered(const TInputMessage& message);

    void Press(TControl* control, const TInputMessage& message);
    void Release(TControl* control, const TInputMessage& message);
    void MakeUpForLostRelease(const TInputMessage& message);
    static void ShowPopupMenu(const TControl* control, QPoint position);

    void ContinueDrag(QPoint position);
    void EndDrag(QPoint position, bool drop);
    bool AskDragTarget(QPoint position, TDragState state);

    /// The control on which a button went down that is still held.
    QPointer<TControl> FPressed;
    TMouseButton FPressButton = mbLeft;
    QPoint FPressPosition;
    /// Whether the control has seen that press, which a filter may have kept from it.
    bool FPressDelivered = false;
    bool FPressCounts = false;

    bool FDragging = false;
    QPointer<TControl> FDragTarget;
};
