#include "app/main/Snapping.h"

namespace {

constexpr int SnapDistance = 16;

int Snapped(int start, int length, int screenStart, int screenLength)
{
    const int lastPlace = screenStart + screenLength - length;
    if (start - screenStart < SnapDistance)
        return screenStart;
    return lastPlace - start < SnapDistance ? lastPlace : start;
}

} // namespace

QPoint SnappedPosition(const QRect& window, const QRect& screen)
{
    return {Snapped(window.left(), window.width(), screen.left(), screen.width()),
            Snapped(window.top(), window.height(), screen.top(), screen.height())};
}
