#pragma once

#include <QRect>

/// Where a window goes when it is let go: onto each edge of the screen that it is less than 16 pixels short of, or
/// beyond. The top and the left edge win.
QPoint SnappedPosition(const QRect& window, const QRect& screen);
