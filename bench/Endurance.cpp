// Whether memory, threads and open files stay level over 1,000 song changes and 200 morph loads while a song plays.
// Run it with scripts/private-desktop.

#include "app/Program.h"
#include "app/main/MainForm.h"
#include "bench/Measure.h"
#include "support/OwnHome.h"
#include "support/Songs.h"
#include "support/Support.h"
#include "support/Windows.h"
#include "toolkit/widgets/Timer.h"

#include <QDir>
#include <QFile>

#include <unistd.h>

#include <cstdio>
#include <functional>

namespace {

constexpr int SongChanges = 1000;
constexpr int MorphLoads = 200;

struct TUsage {
    double ResidentMiB = 0;
    qsizetype Threads = 0;
    qsizetype OpenFiles = 0;
};

TUsage Usage()
{
    QFile statm("/proc/self/statm");
    statm.open(QIODevice::ReadOnly);
    const long pages = statm.readAll().split(' ').value(1).toLong();
    return {.ResidentMiB = double(pages) * double(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0),
            .Threads = QDir("/proc/self/task").entryList(QDir::Dirs | QDir::NoDotAndDotDot).size(),
            .OpenFiles = QDir("/proc/self/fd").entryList(QDir::Files | QDir::System).size()};
}

void Report(const char* when, const TUsage& usage)
{
    std::printf("%-28s %7.1f MiB resident, %3lld threads, %3lld open files\n", when, usage.ResidentMiB,
                qlonglong(usage.Threads), qlonglong(usage.OpenFiles));
}

/// Runs the step so many times, and reports the usage after the first tenth, the half and the whole.
void Repeat(const char* what, int times, const std::function<void(int)>& step)
{
    for (int index = 0; index < times; ++index) {
        step(index);
        Application().ProcessMessages();
        if (index + 1 == times / 10 || index + 1 == times / 2 || index + 1 == times)
            Report(qPrintable(QString("%1 %2").arg(index + 1).arg(what)), Usage());
    }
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
    const QStringList songs = {MakeSong("One.mp3", {.Seconds = 20}), MakeSong("Two.mp3", {.Seconds = 20})};
    Q1MainForm->OnDropFiles({songs.first()});
    Report("playing", Usage());

    Repeat("song changes", SongChanges, [&](int index) { Q1MainForm->OnDropFiles({songs[index % 2]}); });
    // A load waits for two ticks of the level display, which is no work.
    Q1MainForm->Timer2->SetInterval(0);
    Repeat("morph loads", MorphLoads, [](int) { Q1MainForm->LoadMorph(QUOR_SOURCE_DIR "/examples/Nocturne.mph"); });
    return EXIT_SUCCESS;
}
