#pragma once

#include <QtGlobal>

class QWidget;

// Requests to X and its window manager that Qt either lacks or meets by making a new window. Elsewhere they do nothing.

enum class TManagedState { Above, SkipTaskbar };

/// For a window that has been shown.
void SetManagedState(QWidget& window, TManagedState state, bool on);

/// Activates the window on the user's behalf, as a task bar does, so that it is not refused as stealing the focus.
void ActivateForUser(QWidget& window);

/// Whether the key is down on the keyboard at this moment.
bool IsKeyHeld(quint8 scanCode);
