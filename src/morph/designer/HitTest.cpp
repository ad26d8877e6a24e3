#include "morph/designer/HitTest.h"

QList<qsizetype> FindHitsAt(const QList<TLayoutItem>& layout, QPoint point, qsizetype container)
{
    QList<qsizetype> hits;
    for (qsizetype index = 0; index < layout.size(); ++index) {
        const TLayoutItem& item = layout[index];
        if (item.Parent != container || !item.Bounds.adjusted(0, 0, 1, 1).contains(point))
            continue;
        // What lies inside a container hides all that is behind the container.
        if (QList<qsizetype> inner = FindHitsAt(layout, point, index); !inner.isEmpty())
            hits = std::move(inner);
        else
            hits.append(index);
    }
    return hits;
}
