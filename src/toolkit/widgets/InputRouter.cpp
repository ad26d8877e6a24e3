#include "toolkit/widgets/InputRouter.h"

#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Form.h"
#include "toolkit/widgets/WindowManager.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace {

using TKind = TInputMessage::TKind;

TShiftState ShiftStateOf(Qt::KeyboardModifiers modifiers, Qt::MouseButtons buttons)
{
    TShiftState shift;
    shift.setFlag(ssShift, modifiers.testFlag(Qt::ShiftModifier));
    shift.setFlag(ssAlt, modifiers.testFlag(Qt::AltModifier));
    shift.setFlag(ssCtrl, modifiers.testFlag(Qt::ControlModifier));
    shift.setFlag(ssLeft, buttons.testFlag(Qt::LeftButton));
    shift.setFlag(ssRight, buttons.testFlag(Qt::RightButton));
    shift.setFlag(ssMiddle, buttons.testFlag(Qt::MiddleButton));
    return shift;
}

TWinControl* WindowOf(TControl* control)
{
    auto* windowed = qobject_cast<TWinControl*>(control);
    return windowed || !control ? windowed : control->Parent();
}

/// The control that takes mouse input in place of one that is disabled or lies in a disabled parent.
TControl* EnabledReceiver(TControl* control)
{
    for (TControl* ancestor = control; ancestor; ancestor = ancestor->Parent()) {
        if (!ancestor->Enabled())
            control = ancestor->Parent();
    }
    return control;
}

TInputMessage MessageOf(TControl* control, const QSinglePointEvent& event)
{
    TInputMessage message{.Window = WindowOf(control),
                          .Shift = ShiftStateOf(event.modifiers(), event.buttons()),
                          .ScreenPos = event.globalPosition().toPoint()};
    if (event.button() != Qt::LeftButton && event.button() != Qt::NoButton)
        message.Button = event.button() == Qt::RightButton ? mbRight : mbMiddle;
    if (event.type() == QEvent::MouseButtonPress)
        message.Kind = TKind::MouseDown;
    else if (event.type() == QEvent::MouseButtonDblClick)
        message.Kind = TKind::DoubleClick;
    else if (event.type() == QEvent::MouseButtonRelease)
        message.Kind = TKind::MouseUp;
    else if (event.type() == QEvent::Wheel)
        message.Kind = TKind::Wheel;
    return message;
}

TInputMessage MessageOf(TControl* control, const QKeyEvent& event)
{
    int key = event.key();
    if (key == Qt::Key_Backtab)
        key = Qt::Key_Tab;
    else if (key == Qt::Key_Enter)
        key = Qt::Key_Return;
    return {.Kind = event.type() == QEvent::KeyPress ? TKind::KeyDown : TKind::KeyUp,
            .Window = WindowOf(control),
            .Shift = ShiftStateOf(event.modifiers(), QGuiApplication::mouseButtons()),
            .Key = key,
            .ScreenPos = QCursor::pos()};
}

bool IsHeld(TMouseButton button, TShiftState shift)
{
    return shift.testFlag(button == mbLeft ? ssLeft : (button == mbRight ? ssRight : ssMiddle));
}

} // namespace

bool TInputRouter::IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::Enter:
    case QEvent::Leave:
    case QEvent::ToolTip:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::FocusIn:
        return true;
    default:
        return false;
    }
}

bool TInputRouter::Route(QObject* receiver, QEvent* event, const TDelivery& deliver)
{
    const QEvent::Type type = event->type();
    if (!receiver->isWidgetType()) {
        // Qt drops the rest of a press whose widget has been hidden, so that is taken from the window.
        const bool goesOn = type == QEvent::MouseMove || type == QEvent::MouseButtonRelease;
        if (goesOn && receiver->isWindowType() && FPressed && !FPressed->Visible()
            && !QApplication::activePopupWidget())
            return RouteMouse(FPressed, *static_cast<QMouseEvent*>(event), [] { return true; });
        return deliver();
    }

    const QPointer<TControl> control = TControl::Of(static_cast<QWidget*>(receiver));
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease)
        return RouteKey(control, *static_cast<QKeyEvent*>(event), deliver);
    if (!control)
        return deliver();

    switch (type) {
    case QEvent::FocusIn:
        if (TWinControl* window = WindowOf(control); window && window->Parent())
            window->SetFocus();
        return control ? deliver() : true;
    case QEvent::Enter:
    case QEvent::Leave:
        if (receiver == control->Widget())
            type == QEvent::Enter ? control->MouseEnter() : control->MouseLeave();
        return deliver();
    case QEvent::ToolTip:
        ShowHint(control, *static_cast<QHelpEvent*>(event));
        return true;
    case QEvent::Wheel:
        return IsFiltered(MessageOf(control, *static_cast<QWheelEvent*>(event))) || deliver();
    default:
        // A scroll bar is no part of its control's client area.
        if (!FPressed && qobject_cast<QScrollBar*>(receiver))
            return deliver();
        return RouteMouse(control, *static_cast<QMouseEvent*>(event), deliver);
    }
}

bool TInputRouter::RouteMouse(TControl* under, const QMouseEvent& event, const TDelivery& deliver)
{
    MakeUpForLostRelease(MessageOf(under, event));
    const QPointer<TControl> control = FPressed ? FPressed.data() : EnabledReceiver(under);
    if (!control)
        return true;
    const TInputMessage message = MessageOf(control, event);

    const bool isPress = message.Kind == TKind::MouseDown || message.Kind == TKind::DoubleClick;
    if (isPress && !FPressed) {
        FPressed = control;
        FPressButton = message.Button;
        FPressPosition = message.ScreenPos;
        FPressDelivered = FPressCounts = false;
    }
    if (IsFiltered(message)) {
        if (message.Kind == TKind::MouseUp && message.Button == FPressButton)
            FPressed = nullptr;
        return true;
    }

    const bool mayDrag = FPressed && FPressDelivered && FPressButton == mbLeft
                         && FPressed->DragMode() == TControl::dmAutomatic
                         && (FDragging || FPressed->DragsFrom(FPressed->ScreenToClient(FPressPosition)));
    if (message.Kind == TKind::MouseMove && mayDrag) {
        ContinueDrag(message.ScreenPos);
        return true;
    }

    // The widget first, so that a handler finds a list's selection where the press has put it.
    deliver();
    if (!control)
        return true;
    if (isPress) {
        Press(control, message);
    } else if (message.Kind == TKind::MouseUp) {
        Release(control, message);
    } else {
        const QPoint point = control->ScreenToClient(message.ScreenPos);
        control->MouseMove(message.Shift, point.x(), point.y());
    }
    return true;
}

void TInputRouter::Press(TControl* control, const TInputMessage& message)
{
    const bool isDouble =
        message.Kind == TKind::DoubleClick && control->FControlStyle.testFlag(TControl::csDoubleClicks);
    // Without a handler for double clicks, two quick clicks are two clicks.
    const bool raisesDouble = isDouble && message.Button == mbLeft && control->OnDblClick;
    if (message.Button == FPressButton) {
        FPressDelivered = true;
        FPressCounts = !raisesDouble;
    }

    const QPointer<TControl> alive = control;
    const QPoint point = control->ScreenToClient(message.ScreenPos);
    control->MouseDown(message.Button, isDouble ? message.Shift | ssDouble : message.Shift, point.x(), point.y());
    if (alive && raisesDouble)
        control->OnDblClick(control);
}

void TInputRouter::Release(TControl* control, const TInputMessage& message)
{
    const bool endsPress = FPressed && message.Button == FPressButton;
    const QPointer<TControl> alive = control;
    if (endsPress && FDragging)
        EndDrag(message.ScreenPos, FPressCounts);
    if (endsPress)
        FPressed = nullptr;
    if (!alive)
        return;

    const QPoint point = control->ScreenToClient(message.ScreenPos);
    const bool inside = control->ClientRect().contains(point);
    control->MouseUp(message.Button, message.Shift, point.x(), point.y());
    if (!alive || !endsPress || !std::exchange(FPressCounts, false) || !inside)
        return;
    if (message.Button == mbLeft && control->Enabled() && control->FControlStyle.testFlag(TControl::csClickEvents))
        control->Click();
    else if (message.Button == mbRight)
        ShowPopupMenu(control, message.ScreenPos);
}

/// A menu or a dialog that opens during a press takes its release, and the control would stay pressed for ever.
void TInputRouter::MakeUpForLostRelease(const TInputMessage& message)
{
    const bool concernsButton = message.Kind != TKind::MouseMove && message.Button == FPressButton;
    const bool lost = concernsButton ? message.Kind != TKind::MouseUp : !IsHeld(FPressButton, message.Shift);
    if (!FPressed || !lost)
        return;
    CancelPress();
    if (FPressDelivered)
        Release(FPressed, {.Kind = TKind::MouseUp, .Button = FPressButton, .ScreenPos = message.ScreenPos});
    FPressed = nullptr;
}

bool TInputRouter::RouteKey(TControl* control, const QKeyEvent& event, const TDelivery& deliver)
{
    const TInputMessage message = MessageOf(control, event);
    const QPointer<TWinControl> window = message.Window;
    bool hooked = false;
    Application().OnKeyHook(message, hooked);
    if (hooked || (window && IsFiltered(message)))
        return true;
    if (!window || message.Key == 0)
        return deliver();

    int key = message.Key;
    if (message.Kind == TKind::KeyUp) {
        // A key that is held repeats its release too, which Qt notices only if the next press has arrived already.
        if (!event.isAutoRepeat() && !IsKeyHeld(event.nativeScanCode()))
            window->KeyUp(key, message.Shift);
        return key == 0 || !window || deliver();
    }

    window->KeyDown(key, message.Shift);
    if (key == 0 || !window)
        return true;
    if (key == Qt::Key_Menu)
        ShowPopupMenu(window, window->ClientToScreen({}));
    if (window && !event.text().isEmpty()) {
        QChar character = event.text().front();
        window->KeyPress(character);
        if (character.isNull())
            return true;
    }
    return !window || deliver();
}

void TInputRouter::ShowHint(const TControl* control, const QHelpEvent& event)
{
    // A part of a control, such as a slider's thumb, has the hint of the whole.
    while (control->Hint().isEmpty() && control->Parent())
        control = control->Parent();
    if (!control->ShowHint() || control->Hint().isEmpty())
        return QToolTip::hideText();
    // Hints come from morphs, and must not pass for rich text.
    const QString text = Qt::convertFromPlainText(control->Hint().remove(u'\r'), Qt::WhiteSpacePre);
    QToolTip::showText(event.globalPos(), text, control->Widget(), control->ClientRect());
}

void TInputRouter::ShowPopupMenu(const TControl* control, QPoint position)
{
    for (; control; control = control->Parent()) {
        if (control->PopupMenu() && control->PopupMenu()->AutoPopup())
            return control->PopupMenu()->Popup(position);
    }
}

bool TInputRouter::IsFiltered(const TInputMessage& message)
{
    bool handled = false;
    Application().OnMessage(message, handled);
    return handled;
}

void TInputRouter::ContinueDrag(QPoint position)
{
    if (!FDragging) {
        if ((position - FPressPosition).manhattanLength() < QApplication::startDragDistance())
            return;
        FDragging = true;
        QGuiApplication::setOverrideCursor(ToQCursor(crNoDrop));
        FPressed->OnStartDrag(FPressed);
    }

    TControl* target = EnabledReceiver(TControl::Of(QApplication::widgetAt(position)));
    if (target != FDragTarget) {
        AskDragTarget(position, dsDragLeave);
        FDragTarget = target;
        AskDragTarget(position, dsDragEnter);
    }
    const bool accepted = AskDragTarget(position, dsDragMove) && FPressed;
    QGuiApplication::changeOverrideCursor(ToQCursor(accepted ? FPressed->DragCursor() : crNoDrop));
}

void TInputRouter::EndDrag(QPoint position, bool drop)
{
    FDragging = false;
    CancelPress();
    QGuiApplication::restoreOverrideCursor();

    const QPointer<TControl> source = FPressed;
    const QPointer<TControl> target = AskDragTarget(position, dsDragLeave) && drop ? FDragTarget : nullptr;
    FDragTarget = nullptr;
    const QPoint point = target ? target->ScreenToClient(position) : QPoint();
    if (target)
        target->OnDragDrop(target, source, point.x(), point.y());
    if (source)
        source->OnEndDrag(source, target, point.x(), point.y());
}

bool TInputRouter::AskDragTarget(QPoint position, TDragState state)
{
    if (!FDragTarget || !FDragTarget->OnDragOver)
        return false;
    bool accept = true;
    const QPoint point = FDragTarget->ScreenToClient(position);
    FDragTarget->OnDragOver(FDragTarget, FPressed, point.x(), point.y(), state, accept);
    return accept;
}
