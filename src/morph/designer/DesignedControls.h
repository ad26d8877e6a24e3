#pragma once

#include "toolkit/widgets/Form.h"

// A designer works on the controls that its form owns. Those that a control makes for itself, such as a slider's
// thumb, are not among them.

/// The owner's components of one class, in the order of their creation.
template <typename T>
QList<T*> ComponentsOf(const TComponent* owner)
{
    QList<T*> found;
    for (TComponent* component : owner->Components()) {
        if (T* match = qobject_cast<T*>(component))
            found.append(match);
    }
    return found;
}

QRect ScreenBounds(const TControl* control);

/// What a press at a point of the screen can pick, hidden and disabled controls included; the top one comes last.
/// When the pressed window holds controls, only these and the window itself count.
QList<TControl*> ControlsAt(const TForm* form, QPoint position, TWinControl* pressed = nullptr);
/// The top one of those; null where the form's background is.
TControl* FindTopAt(const TForm* form, QPoint position);
/// The next visible control in the same parent, round and round; the control itself when there is no other.
TControl* NextSibling(TControl* control);
