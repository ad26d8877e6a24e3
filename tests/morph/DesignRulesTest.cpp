/*
 * Checks the geometry behind the designer with plain rectangles and points, without opening a
 * window. Handle places, stepped drags, edge sizing and hit finding are compared with worked
 * results.
 */
#include "morph/designer/DesignGeometry.h"
#include "morph/designer/HitTest.h"
#include "support/Support.h"

using testing::ElementsAre;

TEST(DesignRules, HandlesSitOnTheCornerPixelsAndTheMiddlesOfTheEdges)
{
    QList<QPoint> places;
    for (const Qt::Edges handle : SizingHandles)
        places.append(HandleRect({20, 40, 10, 7}, handle).topLeft());
    // A handle starts two pixels before the pixel it marks: the last column is 20 + 10 - 1 = 29,
    // giving 27, and the middle is 20 + 10 / 2 = 25, giving 23.
    EXPECT_THAT(places, ElementsAre(QPoint(18, 38), QPoint(23, 38), QPoint(27, 38), QPoint(18, 41), QPoint(27, 41),
                                    QPoint(18, 44), QPoint(23, 44), QPoint(27, 44)));
}

TEST(DesignRules, ADragGoesInWholeStepsAndKeepsTheRest)
{
    // Distances are cut towards zero, so -19 in steps of 10 gives -10. A step of zero or less
    // leaves its axis free.
    const struct {
        QSize Step;
        QList<QPoint> Path;
        QPoint Distance;
    } drags[] = {
        {{4, 4}, {{7, 3}}, {4, 0}},
        {{4, 4}, {{7, 3}, {8, 4}}, {8, 4}},
        {{4, 10}, {{-5, -19}}, {-4, -10}},
        // Turning back takes a whole step too, so a shaking hand moves nothing.
        {{4, 4}, {{8, 8}, {5, 4}}, {8, 4}},
        {{0, -3}, {{7, -5}}, {7, -5}},
    };
    const QPoint origin(101, 50);
    for (const auto& [step, path, distance] : drags) {
        TGridDrag drag(origin, step);
        for (const QPoint point : path)
            drag.MoveTo(origin + point);
        EXPECT_EQ(drag.Distance(), distance);
    }
}

TEST(DesignRules, AHandleMovesItsOwnEdges)
{
    // An edge dragged past its opposite swaps with it: left 10 + 36 = 46 passes right 40, so the
    // result spans 40 to 46.
    const struct {
        Qt::Edges Handle;
        QPoint Distance;
        QRect Bounds;
    } sizings[] = {
        {Qt::TopEdge | Qt::LeftEdge, {4, -8}, {14, 12, 26, 48}},
        {Qt::BottomEdge | Qt::RightEdge, {4, -8}, {10, 20, 34, 32}},
        {Qt::TopEdge, {4, 40}, {10, 60, 30, 0}},
        {Qt::LeftEdge, {36, 4}, {40, 20, 6, 40}},
    };
    for (const auto& [handle, distance, bounds] : sizings)
        EXPECT_EQ(WithEdgesMoved({10, 20, 30, 40}, handle, distance), bounds);
}

TEST(DesignRules, TheHitsAreTheInnermostControlsUnderThePoint)
{
    // The second value is the parent's index. Item 4 is missed at 90,90 because its parent, item
    // 2, does not reach that far.
    const QList<TLayoutItem> layout{
        {{0, 0, 20, 20}},      {{10, 10, 20, 20}},    {{25, 25, 50, 50}},
        {{26, 26, 10, 10}, 2}, {{70, 70, 30, 30}, 2}, {{90, 0, 0, 0}},
    };
    const std::pair<QPoint, QList<qsizetype>> cases[] = {
        {{15, 15}, {0, 1}}, {{20, 0}, {0}},  {{21, 0}, {}},  {{25, 25}, {1, 2}},
        {{28, 28}, {3}},    {{50, 50}, {2}}, {{90, 90}, {}}, {{90, 0}, {5}},
    };
    for (const auto& [point, hits] : cases)
        EXPECT_EQ(FindHitsAt(layout, point), hits) << point.x() << ',' << point.y();
}
