#pragma once

#include "support/Support.h"

#include <QImage>

class QWidget;

// The private desktop, seen and worked from outside like a user does. Points are on the screen.

using TWindowId = QString;

/// Runs xdotool; the test's own windows get the input at the next WaitFor.
QString Xdotool(const QStringList& arguments);

void PointerTo(QPoint point);
/// Buttons count from 1, the left one; 3 is the right one.
void PointerClick(QPoint point, int button = 1);
void PointerDrag(QPoint from, QPoint to);
/// Such as "ctrl+alt+End".
void SendKey(const QString& key);
void SendText(const QString& text);

/// The visible window whose title matches the regular expression; empty when there is none.
TWindowId FindWindow(const QString& title);
/// Waits for it, and raises an error when it does not come.
TWindowId AwaitWindow(const QString& title);
TWindowId ActiveWindow();
/// The X window of one of the test's own top-level widgets.
TWindowId IdOf(const QWidget& window);
QRect WindowRect(const TWindowId& window);
/// What xprop prints for a property such as _NET_WM_STATE.
QString WindowProperty(const TWindowId& window, const QString& name);

/// Without a rectangle, the whole screen.
QImage Screenshot(const QRect& rect = {});
/// Whether any pixel of the image has the colour.
bool Contains(const QImage& image, QRgb color);
