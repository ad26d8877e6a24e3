#include "morph/designer/DesignGeometry.h"

namespace {

constexpr int FrameWidth = 2;

int HandleCentre(int start, int length, bool atStart, bool atEnd)
{
    if (atStart)
        return start;
    return start + (atEnd ? length - 1 : length / 2);
}

} // namespace

QRect HandleRect(const QRect& bounds, Qt::Edges handle)
{
    const int x = HandleCentre(bounds.x(), bounds.width(), handle & Qt::LeftEdge, handle & Qt::RightEdge);
    const int y = HandleCentre(bounds.y(), bounds.height(), handle & Qt::TopEdge, handle & Qt::BottomEdge);
    return {x - MarkSize / 2, y - MarkSize / 2, MarkSize, MarkSize};
}

QRegion MultiDots(const QRect& bounds)
{
    QRegion dots;
    for (const int x : {0, bounds.width() - MarkSize}) {
        for (const int y : {0, bounds.height() - MarkSize})
            dots += QRect(bounds.x() + x, bounds.y() + y, MarkSize, MarkSize);
    }
    return dots;
}

QRegion DragFrame(const QRect& bounds)
{
    return QRegion(bounds.adjusted(-FrameWidth, -FrameWidth, FrameWidth, FrameWidth)) - bounds;
}

QRect WithEdgesMoved(const QRect& bounds, Qt::Edges edges, QPoint distance)
{
    const auto shift = [edges](Qt::Edge edge, int amount) { return edges.testFlag(edge) ? amount : 0; };
    const int left = bounds.x() + shift(Qt::LeftEdge, distance.x());
    const int top = bounds.y() + shift(Qt::TopEdge, distance.y());
    const int right = bounds.x() + bounds.width() + shift(Qt::RightEdge, distance.x());
    const int bottom = bounds.y() + bounds.height() + shift(Qt::BottomEdge, distance.y());
    return {std::min(left, right), std::min(top, bottom), std::abs(right - left), std::abs(bottom - top)};
}

TGridDrag::TGridDrag(QPoint origin, QSize step)
    : FOrigin(origin)
    , FStep(step.expandedTo({1, 1}))
{
}

void TGridDrag::MoveTo(QPoint position)
{
    const QPoint rest = position - FOrigin - FDistance;
    FDistance += {rest.x() - rest.x() % FStep.width(), rest.y() - rest.y() % FStep.height()};
}
