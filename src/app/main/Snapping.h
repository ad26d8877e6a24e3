#pragma once

#include <QRect>

/// Where a window goes when it is let go: onto each edge of the screen that it is less than 16 pixels short of, or
/// beyond. The top and the left edge win.
QPoint SnappedPosition(const QRect& window, const QRect& screen);

/// Where a window that has grown must go so that all of it stays on the screen: left and up only as far as needed,
/// and never past the screen's top-left corner, which keeps the start of a window too large for the screen in view.
QPoint KeptOnScreen(const QRect& window, const QRect& screen);
