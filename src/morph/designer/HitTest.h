#pragma once

#include <QList>
#include <QRect>

/// A control as the hit test sees it, hidden or not. A layout lists them in the order of their creation, all in the
/// same coordinates, and a control is known by its index there.
struct TLayoutItem {
    /// The parent of the controls that stand on the form itself.
    static constexpr qsizetype Root = -1;

    QRect Bounds;
    qsizetype Parent = Root;
};

/// The innermost controls of the container that lie under the point; the top one comes last. A control counts as
/// one pixel wider and higher than it is, so that one without extent can still be hit.
QList<qsizetype> FindHitsAt(const QList<TLayoutItem>& layout, QPoint point, qsizetype container = TLayoutItem::Root);

/// The top one of the hits, or the one after the last pick when that is among them: pressing again and again where
/// controls overlap picks each in turn. There must be a hit.
template <typename T>
T NextPick(const QList<T>& hits, const T& lastPick)
{
    const qsizetype last = hits.indexOf(lastPick);
    return last < 0 ? hits.last() : hits[(last + 1) % hits.size()];
}
