#pragma once

#include <QCursor>
#include <QObject>

namespace Cursors {
Q_NAMESPACE
Q_CLASSINFO("NamedIntegers", "")

/// The stock cursors are negative; a program adds its own under positive numbers. Morphs store these numbers.
enum TCursor : qint16 {
    /// The parent's cursor.
    crDefault = 0,
    crNone = -1,
    crArrow = -2,
    crCross = -3,
    crIBeam = -4,
    crSize = -5,
    crSizeNESW = -6,
    crSizeNS = -7,
    crSizeNWSE = -8,
    crSizeWE = -9,
    crUpArrow = -10,
    crHourGlass = -11,
    crDrag = -12,
    crNoDrop = -13,
    crHSplit = -14,
    crVSplit = -15,
    crAppStart = -19,
    crHelp = -20,
    crHandPoint = -21,
};
Q_ENUM_NS(TCursor)

} // namespace Cursors

using Cursors::TCursor;
using enum Cursors::TCursor;

/// Gives a number the compiled-in cursor of that name, which is loaded when it is first shown.
void RegisterCursor(TCursor number, const QString& resourceName);
/// The arrow for a number that has no cursor.
QCursor ToQCursor(TCursor cursor);
/// The double arrow for dragging an edge or a corner; the arrow for none.
TCursor SizingCursor(Qt::Edges edges);
