#pragma once

#include "toolkit/component/Event.h"

#include <QPoint>

class TWinControl;

enum TMouseButton { mbLeft, mbRight, mbMiddle };

/// The modifier keys and the mouse buttons that are down, and whether a press is the second of a double click.
enum TShiftFlag { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssMiddle = 32, ssDouble = 64 };
Q_DECLARE_FLAGS(TShiftState, TShiftFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TShiftState)

enum TDragState { dsDragEnter, dsDragLeave, dsDragMove };

/// Sender, button, shift state, and x and y in the sender's client area.
using TMouseEvent = TEvent<TObject*, TMouseButton, TShiftState, int, int>;
using TMouseMoveEvent = TEvent<TObject*, TShiftState, int, int>;
/// The key is a Qt::Key. A handler sets it to 0 to keep it from the control.
using TKeyEvent = TEvent<TObject*, int&, TShiftState>;
/// A handler makes the character null to keep it from the control.
using TKeyPressEvent = TEvent<TObject*, QChar&>;
/// Sender, the control being dragged, x, y, the state, and whether a drop here is accepted.
using TDragOverEvent = TEvent<TObject*, TObject*, int, int, TDragState, bool&>;
/// Sender, the control at the drag's other end (none for a drag that was not dropped), x and y.
using TDragDropEvent = TEvent<TObject*, TObject*, int, int>;

/// A piece of mouse or key input, as the application's filters see it before any control does.
struct TInputMessage {
    enum class TKind { MouseMove, MouseDown, DoubleClick, MouseUp, Wheel, KeyDown, KeyUp };

    TKind Kind = TKind::MouseMove;
    /// The windowed control that the input is for: for a graphic or disabled control its parent, and while a button
    /// is held the one that was pressed. None for keys typed in a menu or a dialog.
    TWinControl* Window = nullptr;
    TMouseButton Button = mbLeft;
    TShiftState Shift = {};
    /// A Qt::Key; Shift+Tab is Key_Tab and Enter on the keypad is Key_Return.
    int Key = 0;
    /// Where the pointer is.
    QPoint ScreenPos = {};

    bool IsKey() const { return Kind == TKind::KeyDown || Kind == TKind::KeyUp; }
};

/// A handler sets the flag to keep the input from going further.
using TMessageEvent = TEvent<const TInputMessage&, bool&>;
