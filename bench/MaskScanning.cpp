// How long a mask of 1920 x 1080 pixels takes to become a window's shape: the scan alone, and the whole update of a
// shaped form, which also turns the mask into black and white and hides and shows the form.

#include "bench/Measure.h"
#include "controls/MaskScan.h"
#include "controls/QCoolForm.h"
#include "support/Windows.h"

#include <cmath>
#include <cstdio>

namespace {

void Measure(const char* name, TQCoolForm& shaper, const std::function<bool(int, int)>& isKept)
{
    QImage mask(1920, 1080, QImage::Format_RGB32);
    for (int y = 0; y < mask.height(); ++y) {
        for (int x = 0; x < mask.width(); ++x)
            mask.setPixel(x, y, isKept(x, y) ? qRgb(40, 0, 90) : qRgb(255, 0, 255));
    }

    QRegion region;
    std::vector<double> scans(21);
    for (double& time : scans) {
        QImage scanned = mask;
        time = Time([&] { region = ScanMask(scanned); });
    }
    std::vector<double> updates(5);
    for (double& time : updates) {
        time = Time([&] { shaper.Mask()->Bitmap()->SetImage(mask); });
        // A form that has no shape yet cannot be switched to one.
        shaper.SetMasked(true);
    }
    std::printf("%-16s %7d rectangles: scan %5.1f ms, update %5.1f ms\n", name, region.rectCount(), Median(scans),
                Median(updates));
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    TForm* form = application.CreateForm<TForm>();
    form->SetBorderStyle(TForm::bsNone);
    form->SetBounds({0, 0, 1920, 1080});
    auto* shaper = new TQCoolForm(form);
    ShowAndWait(form);

    Measure("disc", *shaper, [](int x, int y) { return std::hypot(x - 960, y - 540) < 530; });
    Measure("grid of dots", *shaper, [](int x, int y) { return std::hypot(x % 40 - 20, y % 40 - 20) < 16; });
    Measure("finest pattern", *shaper, [](int x, int y) { return (x + y) % 3 != 1; });
}
