#pragma once

#include "support/Windows.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QWidget>

/// A teal form on the screen with one control on it.
template <typename T>
class TOnForm : public testing::Test {
protected:
    TOnForm()
    {
        Form->SetBounds({100, 100, 320, 280});
        Form->SetColor(clTeal);
        Control->SetParent(Form.get());
        Control->Move({10, 10});
        ShowAndWait(Form.get());
    }

    TColor PixelAt(int x, int y) const { return ToColor(Grab(Control).pixelColor(x, y)); }

    TOwned<TForm> Form = MakeOwned<TForm>();
    T* Control = new T(Form.get());
};

/// What the action has Qt paint, on the screen.
inline QRect PaintedBy(const std::function<void()>& action)
{
    struct TWatcher : QObject {
        bool eventFilter(QObject* receiver, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && receiver->isWidgetType()) {
                const QPoint origin = static_cast<QWidget*>(receiver)->mapToGlobal(QPoint());
                Painted |= static_cast<QPaintEvent*>(event)->rect().translated(origin);
            }
            return false;
        }
        QRect Painted;
    } watcher;

    Application().ProcessMessages();
    qApp->installEventFilter(&watcher);
    action();
    Application().ProcessMessages();
    return watcher.Painted;
}

/// What the action has Qt paint of the control's window, in the control's coordinates.
inline QRect RepaintedBy(TControl* control, const std::function<void()>& action)
{
    const QRect painted = PaintedBy(action);
    return painted.isEmpty() ? QRect() : painted.translated(-control->Widget()->mapToGlobal(QPoint()));
}
