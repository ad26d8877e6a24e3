// How much the program paints and works while no song plays: once just started, once after a song was stopped.
// Run it with scripts/private-desktop.

#include "app/Program.h"
#include "app/main/MainForm.h"
#include "bench/Measure.h"
#include "support/OwnHome.h"
#include "support/Songs.h"
#include "support/Support.h"
#include "support/Windows.h"

#include <QApplication>
#include <QEventLoop>
#include <QTimer>

#include <cstdio>
#include <ctime>

using namespace std::chrono_literals;

namespace {

constexpr auto SettlingTime = 1s;
constexpr auto WatchingTime = 10s;

double ProcessorMilliseconds()
{
    timespec time = {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return TMilliseconds(std::chrono::seconds(time.tv_sec) + std::chrono::nanoseconds(time.tv_nsec)).count();
}

/// Counts the paint events of all widgets.
struct TPaintCounter : QObject {
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        Paints += int(event->type() == QEvent::Paint && receiver->isWidgetType());
        return false;
    }
    int Paints = 0;
};

void RunEventLoop(std::chrono::milliseconds time)
{
    QEventLoop loop;
    QTimer::singleShot(time, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

/// Lets the program settle, then watches it with its event loop running as it would on its own.
void Watch(const char* when)
{
    RunEventLoop(SettlingTime);
    TPaintCounter counter;
    qApp->installEventFilter(&counter);
    const double before = ProcessorMilliseconds();
    const double elapsed = Time([] { RunEventLoop(WatchingTime); });
    const double used = ProcessorMilliseconds() - before;
    qApp->removeEventFilter(&counter);
    std::printf("%-24s %4d paint events, %6.1f ms of processor time in %.1f s (%.3f %% of a core)\n", when,
                counter.Paints, used, elapsed / 1000, 100 * used / elapsed);
}

} // namespace

int main(int argc, char** argv)
{
    if (!OnPrivateDesktop())
        return EXIT_FAILURE;
    TApplication application(argc, argv);
    MakeFile(".config/quor/Quor.ini", AssociationsAnswered);
    CreateWindows();
    ShowAndWait(Q1MainForm);
    Watch("started, no song");

    Q1MainForm->OnDropFiles({MakeSong("Song.mp3", {.Seconds = 20})});
    Watch("playing");
    Q1MainForm->StopBtnClick(nullptr);
    Watch("stopped");
    return EXIT_SUCCESS;
}
