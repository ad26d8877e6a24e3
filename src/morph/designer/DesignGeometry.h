#pragma once

#include <QRegion>

#include <array>

/// The side of a sizing handle and of a corner marker.
constexpr int MarkSize = 5;

/// The eight sizing handles, each known by the edges that it moves. Where they overlap, the later one is in front.
constexpr std::array<Qt::Edges, 8> SizingHandles{
    Qt::TopEdge | Qt::LeftEdge,    Qt::TopEdge,    Qt::TopEdge | Qt::RightEdge,    Qt::LeftEdge, Qt::RightEdge,
    Qt::BottomEdge | Qt::LeftEdge, Qt::BottomEdge, Qt::BottomEdge | Qt::RightEdge,
};

/// Centred on a corner pixel of the bounds, or on the middle of an edge.
QRect HandleRect(const QRect& bounds, Qt::Edges handle);
/// The four squares inside the corners that mark one control of several selected.
QRegion MultiDots(const QRect& bounds);
/// The ring just outside the bounds that stands for a control while it is dragged.
QRegion DragFrame(const QRect& bounds);
/// Edges that are dragged past each other swap.
QRect WithEdgesMoved(const QRect& bounds, Qt::Edges edges, QPoint distance);

/// Follows the pointer in whole steps. What is left of a step counts towards the next one.
class TGridDrag {
public:
    TGridDrag() = default;
    /// A step below 1 acts as 1.
    TGridDrag(QPoint origin, QSize step);

    void MoveTo(QPoint position);
    QPoint Distance() const { return FDistance; }

private:
    QPoint FOrigin;
    QPoint FDistance;
    QSize FStep{1, 1};
};
