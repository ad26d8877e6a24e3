/*
 * Sends mouse and key input to a form's window through QTest, takes pictures of controls, and
 * answers modal dialogs. Before each input the waiting events are handled, so that it meets the
 * state that earlier input led to. TDialogAnswers watches the whole application's events and
 * replies to a dialog after it has been shown.
 */
#include "support/Windows.h"

#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QWindow>

namespace {

QWidget* WindowOf(TControl* control)
{
    Application().ProcessMessages();
    return control->ParentForm()->EnsureWidget()->window();
}

void SendMouse(QTest::MouseAction action, TControl* control, std::optional<QPoint> point, Qt::MouseButton button,
               Qt::KeyboardModifiers modifiers = {})
{
    QWindow* window = WindowOf(control)->windowHandle();
    // The event goes to the window rather than the control, so the point passes from client to
    // screen to window coordinates.
    const QPoint onScreen = control->ClientToScreen(point.value_or(control->ClientRect().center()));
    QTest::mouseEvent(action, window, button, modifiers, window->mapFromGlobal(onScreen));
}

} // namespace

void ShowAndWait(TForm* form)
{
    form->Show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(WindowOf(form), 20'000));
}

void PressMouse(TControl* control, QPoint point, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    SendMouse(QTest::MousePress, control, point, button, modifiers);
}

void MoveMouse(TControl* control, QPoint point)
{
    SendMouse(QTest::MouseMove, control, point, Qt::NoButton);
}

void ReleaseMouse(TControl* control, QPoint point, Qt::MouseButton button)
{
    SendMouse(QTest::MouseRelease, control, point, button);
}

void ClickMouse(TControl* control, std::optional<QPoint> point, Qt::MouseButton button)
{
    SendMouse(QTest::MouseClick, control, point, button);
}

void DoubleClickMouse(TControl* control, std::optional<QPoint> point)
{
    SendMouse(QTest::MouseDClick, control, point, Qt::LeftButton);
}

void DragMouse(TControl* control, QPoint from, QPoint to)
{
    // Kept in screen coordinates, as the control may move along with the drag. If it moves 10
    // pixels to the right, the same end lies 10 further left in its client area.
    const QPoint end = control->ClientToScreen(to);
    PressMouse(control, from);
    MoveMouse(control, control->ScreenToClient(end));
    ReleaseMouse(control, control->ScreenToClient(end));
}

void PressKey(TForm* form, Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(WindowOf(form)->windowHandle(), key, modifiers);
}

void TypeText(TForm* form, const QByteArray& text)
{
    for (const char character : text)
        QTest::keyClick(WindowOf(form)->windowHandle(), character);
}

QImage Grab(TControl* control)
{
    QWidget* window = WindowOf(control);
    // The control's place within the window, whose picture is cut to it.
    const QPoint origin = control->ClientToScreen({}) - control->ParentForm()->Bounds().topLeft();
    return window->grab(control->ClientRect().translated(origin)).toImage().convertToFormat(QImage::Format_RGB32);
}

TDialogAnswers::TDialogAnswers()
{
    // Needs the application object to exist. QObject's destructor takes the filter out again.
    qApp->installEventFilter(this);
}

bool TDialogAnswers::eventFilter(QObject* receiver, QEvent* event)
{
    // The Show event comes before the dialog's own event loop runs, so the answer is queued for
    // that loop. With the dialog as its context, the call is dropped if the dialog is destroyed
    // first.
    if (auto* dialog = qobject_cast<QDialog*>(receiver); dialog && dialog->isModal() && event->type() == QEvent::Show)
        QMetaObject::invokeMethod(dialog, [this, dialog] { Answer(dialog); }, Qt::QueuedConnection);
    return false;
}

void TDialogAnswers::Answer(QDialog* dialog)
{
    if (const auto* box = qobject_cast<QMessageBox*>(dialog)) {
        Messages.append(box->text());
        Captions.append(box->windowTitle());
        if (WhileMessageIsUp)
            WhileMessageIsUp();
        // A box with neither of these buttons, such as one with just OK, gets its first button
        // clicked.
        QAbstractButton* answer = box->button(SayYes ? QMessageBox::Yes : QMessageBox::No);
        (answer ? answer : box->buttons().first())->click();
    } else if (qobject_cast<QFileDialog*>(dialog) && !Files.isEmpty()) {
        // Each dialog uses up one entry. Several names are quoted, as in "a" "b", which is how
        // Qt's file dialog reads more than one; once the list is empty, file dialogs are
        // cancelled.
        const QStringList names = Files.takeFirst();
        dialog->findChild<QLineEdit*>("fileNameEdit")
            ->setText(names.size() == 1 ? names.first() : u'"' + names.join("\" \"") + u'"');
        dialog->accept();
    } else {
        dialog->reject();
    }
}
