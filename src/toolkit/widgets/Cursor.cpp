/*
 * Turns cursor numbers into Qt cursors. ToQCursor looks first among the names that RegisterCursor
 * has stored, then among the stock shapes, so a registered number also takes the place of a stock
 * one. SizingCursor goes the other way about and picks a number for the edges being dragged.
 */
#include "toolkit/widgets/Cursor.h"

#include "toolkit/graphics/Images.h"

#include <QHash>

namespace {

constexpr std::pair<TCursor, Qt::CursorShape> StockCursors[] = {
    {crNone, Qt::BlankCursor},
    {crCross, Qt::CrossCursor},
    {crIBeam, Qt::IBeamCursor},
    {crSize, Qt::SizeAllCursor},
    {crSizeNESW, Qt::SizeBDiagCursor},
    {crSizeNS, Qt::SizeVerCursor},
    {crSizeNWSE, Qt::SizeFDiagCursor},
    {crSizeWE, Qt::SizeHorCursor},
    {crUpArrow, Qt::UpArrowCursor},
    {crHourGlass, Qt::WaitCursor},
    {crDrag, Qt::DragMoveCursor},
    {crNoDrop, Qt::ForbiddenCursor},
    {crHSplit, Qt::SplitHCursor},
    {crVSplit, Qt::SplitVCursor},
    {crAppStart, Qt::BusyCursor},
    {crHelp, Qt::WhatsThisCursor},
    {crHandPoint, Qt::PointingHandCursor},
};

QHash<qint16, QString>& ResourceNames()
{
    static QHash<qint16, QString> names;
    return names;
}

} // namespace

void RegisterCursor(TCursor number, const QString& resourceName)
{
    ResourceNames().insert(number, resourceName);
}

QCursor ToQCursor(TCursor cursor)
{
    if (ResourceNames().contains(cursor))
        return LoadCursorResource(ResourceNames().value(cursor));
    for (const auto& [number, shape] : StockCursors) {
        if (number == cursor)
            return shape;
    }
    // crArrow and crDefault are not in the table and end here too, unless they have been
    // registered.
    return Qt::ArrowCursor;
}

TCursor SizingCursor(Qt::Edges edges)
{
    // Only exactly two adjoining edges make a diagonal: left, top and bottom together fall through
    // to crSizeWE.
    if (edges == (Qt::LeftEdge | Qt::TopEdge) || edges == (Qt::RightEdge | Qt::BottomEdge))
        return crSizeNWSE;
    if (edges == (Qt::RightEdge | Qt::TopEdge) || edges == (Qt::LeftEdge | Qt::BottomEdge))
        return crSizeNESW;
    if (edges.testAnyFlags(Qt::LeftEdge | Qt::RightEdge))
        return crSizeWE;
    return edges ? crSizeNS : crArrow;
}
