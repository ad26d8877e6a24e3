// What loading and saving the example morph cost while a song plays, whether the sound skips meanwhile, and what the
// about window adds to every start. Run it with scripts/private-desktop.

#include "app/Program.h"
#include "app/about/AboutForm.h"
#include "app/main/MainForm.h"
#include "bench/Measure.h"
#include "platform/Files.h"
#include "support/OwnHome.h"
#include "support/Recorder.h"
#include "support/Songs.h"
#include "support/Windows.h"
#include "toolkit/widgets/Timer.h"

#include <QFile>

#include <cstdio>

namespace {

constexpr int Runs = 50;
constexpr int SampleRate = 44100;

void Measure(const char* what, const std::function<void()>& action)
{
    std::vector<double> times(Runs);
    for (double& time : times) {
        time = Time([&] {
            action();
            Application().ProcessMessages();
            Q1MainForm->Repaint();
        });
    }
    std::printf("%s: first %.1f ms, median %.1f ms, worst %.1f ms\n", what, times.front(), Median(times),
                std::ranges::max(times));
}

/// The song is a steady tone, which never stays at zero for long.
void ReportGaps(const QByteArray& recording)
{
    const QByteArray gap(32, '\0');
    std::printf("%.1f s of sound recorded meanwhile, %s\n", double(recording.size()) / sizeof(qint16) / SampleRate,
                recording.contains(gap) ? "with gaps" : "without a gap");
}

} // namespace

int main(int argc, char** argv)
{
    if (!OnPrivateDesktop())
        return EXIT_FAILURE;
    TApplication application(argc, argv);
    MakeFile(".config/quor/Quor.ini", AssociationsAnswered);
    CreateWindows();
    Q2AboutForm->Free();
    std::printf("creating the about window again: %.2f ms\n", Time([&] { application.CreateForm<TQ2AboutForm>(); }));

    ShowAndWait(Q1MainForm);
    Q1MainForm->OnDropFiles({MakeSong("Tone.mp3", {.Seconds = 60})});
    if (const TRecorder recorder; !WaitFor([&] { return recorder.Hears(TTone().Frequency); }))
        return EXIT_FAILURE;
    const QString recording = TempPath("recording.raw");
    QProcess recorder;
    recorder.setStandardOutputFile(recording);
    recorder.start("parec", {"--device=out.monitor", "--latency-msec=20", "--format=s16le", "--channels=1",
                             QString("--rate=%1").arg(SampleRate)});
    if (!WaitFor([&] { return QFile(recording).size() > 0; }))
        return EXIT_FAILURE;

    // A load waits for two ticks of the level display, which is no work.
    Q1MainForm->Timer2->SetInterval(0);
    Measure("load and paint", [] { Q1MainForm->LoadMorph(QUOR_SOURCE_DIR "/examples/Nocturne.mph"); });
    int number = 0;
    Measure("save under a new name", [&] { Q1MainForm->SaveMorph(TempPath(QString("%1.mph").arg(++number))); });
    Measure("save again", [] { Q1MainForm->SaveMorph(TempPath("1.mph")); });

    recorder.terminate();
    recorder.waitForFinished();
    ReportGaps(ReadFile(recording));
}
