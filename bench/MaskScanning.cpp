// How long a mask of 1920 x 1080 pixels takes to become a window's shape.

#include "bench/Measure.h"
#include "controls/MaskScan.h"

#include <cmath>
#include <cstdio>

namespace {

void Measure(const char* name, const std::function<bool(int, int)>& isKept)
{
    QImage mask(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x)
            mask.setPixel(x, y, isKept(x, y) ? qRgb(40, 0, 90) : qRgb(255, 0, 255));
    }

    QRegion region;
    std::vector<double> times(21);
    for (double& time : times) {
        QImage scanned = mask;
        time = Time([&] { region = ScanMask(scanned); });
    }
    std::printf("%-16s %7d rectangles %6.1f ms\n", name, region.rectCount(), Median(times));
}

} // namespace

int main()
{
    Measure("disc", [](int x, int y) { return std::hypot(x - 960, y - 540) < 530; });
    Measure("grid of dots", [](int x, int y) { return std::hypot(x % 40 - 20, y % 40 - 20) < 16; });
    Measure("finest pattern", [](int x, int y) { return (x + y) % 3 != 1; });
}
