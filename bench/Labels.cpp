// What the pixel-font, LCD and link labels cost at start-up and at each change, and how much a change repaints.

#include "bench/Measure.h"
#include "controls/LCDLabel.h"
#include "controls/PxfLabel.h"
#include "controls/URLLabel.h"
#include "support/Windows.h"

#include <QCoreApplication>
#include <QPaintEvent>
#include <QWidget>

#include <cstdio>

namespace {

/// Collects the parts of a widget that are painted.
class TPaintWatch : public QObject {
public:
    QRegion Painted;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // One change can lead to several paint events, so their regions are united. Returning
        // false lets each event go on to the widget, which still paints itself.
        if (event->type() == QEvent::Paint)
            Painted += static_cast<QPaintEvent*>(event)->region();
        return false;
    }
};

void MeasureChange(const char* name, TForm* form, const std::function<void(int)>& change)
{
    TPaintWatch watch;
    // Qt drops the filter when the watch is destroyed at the end of this function, so the next
    // measurement starts with its own watch alone.
    form->Widget()->installEventFilter(&watch);
    std::vector<double> times;
    for (int step = 0; step < 200; ++step) {
        // Clearing at each step means that the size printed below belongs to the last of the 200
        // steps, while the time is the median of them all.
        watch.Painted = {};
        times.push_back(Time([&] {
            change(step);
            // A change may only schedule its repaint, so the events are handled within the timed
            // part to count the painting too.
            QCoreApplication::processEvents();
        }));
    }
    // This is the box around everything painted: two narrow strips at opposite edges would count
    // as the full width between them.
    const QRect painted = watch.Painted.boundingRect();
    std::printf("%s: %.3f ms, repaints %d x %d\n", name, Median(times), painted.width(), painted.height());
}

} // namespace

int main(int argc, char** argv)
{
    // Qt chooses its platform plugin when the application object is created, so this has to come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication application(argc, argv);
    TForm* form = application.CreateForm<TForm>();
    form->SetBounds({0, 0, 286, 123});

    auto* font = new TPxfFont(form);
    TLCDLabel* time = nullptr;
    std::printf("reading the pixel font: %.2f ms\n", Time([&] { font->PxfStrukt()->LoadFromResource("AMIGAFONT"); }));
    std::printf("the first LCD label: %.2f ms\n", Time([&] { time = new TLCDLabel(form); }));
    std::printf("the first link label: %.2f ms\n", Time([&] { new TlkURLLabel(form); }));

    auto* song = new TPxfLabel(form);
    song->SetParent(form);
    song->SetAutoSize(false);
    song->SetBounds({32, 4, 217, 11});
    song->SetFont(font);
    time->SetParent(form);
    time->Move({32, 21});
    time->SetNoOfChars(6);
    ShowAndWait(form);

    // The seconds run from 10 to 59 and then start over, so the text keeps its length and differs
    // from the one before: step 49 gives 59, step 50 gives 10.
    MeasureChange("a new time", form, [&](int step) { time->SetCaption(QString(" 03:%1").arg(step % 50 + 10)); });
    // Only the first step changes the text, from 03:59; the other 199 set what is already there,
    // so the median shows the cost of no change.
    MeasureChange("the same time", form, [&](int) { time->SetCaption(" 03:45"); });
    MeasureChange("a new song text", form, [&](int step) { song->SetCaption(QString("Björk - Jóga %1").arg(step)); });
    MeasureChange("the same song text", form, [&](int) { song->SetCaption("No Song Loaded"); });
}
