#include "app/main/Snapping.h"

#include <algorithm>

namespace {

constexpr int SnapDistance = 16;

int Snapped(int start, int length, int screenStart, int screenLength)
{
    const int lastPlace = screenStart + screenLength - length;
    if (start - screenStart < SnapDistance)
        return screenStart;
    return lastPlace - start < SnapDistance ? lastPlace : start;
}

/// The start of a stretch of `length` that ends on the screen where it can, and starts on it in any case.
int Kept(int start, int length, int screenStart, int screenLength)
{
    return std::max(std::min(start, screenStart + screenLength - length), screenStart);
}

} // namespace

QPoint SnappedPosition(const QRect& window, const QRect& screen)
{
    return {Snapped(window.left(), window.width(), screen.left(), screen.width()),
            Snapped(window.top(), window.height(), screen.top(), screen.height())};
}

QPoint KeptOnScreen(const QRect& window, const QRect& screen)
{
    return {Kept(window.left(), window.width(), screen.left(), screen.width()),
            Kept(window.top(), window.height(), screen.top(), screen.height())};
}
