#pragma once

#include "support/Support.h"
#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Form.h"

// Input that takes the way of a user's, from the form's window on, and works off-screen too.
// Points are in the control's client area; whatever lies there gets the input.

/// Shows the form and waits until its window is there and has the focus.
void ShowAndWait(TForm* form);

void PressMouse(TControl* control, QPoint point, Qt::MouseButton button = Qt::LeftButton,
                Qt::KeyboardModifiers modifiers = {});
void MoveMouse(TControl* control, QPoint point);
void ReleaseMouse(TControl* control, QPoint point, Qt::MouseButton button = Qt::LeftButton);
/// Without a point, in the control's middle. Never counts as half of a double click.
void ClickMouse(TControl* control, std::optional<QPoint> point = {}, Qt::MouseButton button = Qt::LeftButton);
void DoubleClickMouse(TControl* control, std::optional<QPoint> point = {});
void DragMouse(TControl* control, QPoint from, QPoint to);

void PressKey(TForm* form, Qt::Key key, Qt::KeyboardModifiers modifiers = {});
void TypeText(TForm* form, const QByteArray& text);

/// What the control shows, with all that lies behind and on it.
QImage Grab(TControl* control);

/// Plays the user's side of the modal dialogs that come up while it lives. One that it has no answer for is cancelled.
class TDialogAnswers : public QObject {
public:
    TDialogAnswers();

    /// The texts of the message boxes so far, with "\n" for each line break.
    QStringList Messages;
    QStringList Captions;
    /// What a Yes/No question gets.
    bool SayYes = false;
    /// What the next file dialogs choose, in turn.
    QList<QStringList> Files;
    /// Runs while a message box is up, before it is answered.
    std::function<void()> WhileMessageIsUp;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    void Answer(QDialog* dialog);
};
