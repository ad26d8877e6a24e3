// What loading a playlist costs, by its kind and its length, and what the two editors add to every start.

#include "app/Program.h"
#include "app/playlist/PlaylistForm.h"
#include "app/songs/PlaylistFile.h"
#include "app/tageditor/TagEditor.h"
#include "bench/Measure.h"
#include "platform/Paths.h"
#include "support/Support.h"
#include "toolkit/widgets/Application.h"

#include <QDir>

#include <cstdio>

namespace {

// The lengths have to ascend: SongPaths makes as many paths as the last one says, and
// MeasureLoading takes the first so many of them.
constexpr std::array Lengths{1'000, 10'000, 40'000};
constexpr int Runs = 9;
constexpr int SongsPerAlbum = 12;

QStringList SongPaths(const QString& folder)
{
    QStringList paths;
    // Whole-number division fills the albums in order: songs 0 to 11 go to Album 0 and song 25 to
    // Album 2. The 40,000 songs make 3,334 folders.
    for (int number = 0; number < Lengths.back(); ++number)
        paths.append(TempPath(QString("%1/Album %2/Song %3.mp3").arg(folder).arg(number / SongsPerAlbum).arg(number)));
    return paths;
}

void CreateEmptyFiles(const QStringList& paths)
{
    for (const QString& path : paths) {
        QDir().mkpath(ExtractFilePath(path));
        // Opening for writing is enough to create the file, and the temporary object closes it at
        // the end of the statement.
        QFile(path).open(QIODevice::WriteOnly);
    }
}

void MeasureLoading(const char* what, const QString& name, const QStringList& songs)
{
    std::printf("%-22s", what);
    for (const int count : Lengths) {
        const QString playlist = MakeFile(name);
        WritePlaylist(playlist, songs.first(count));
        std::vector<double> times(Runs);
        for (double& time : times) {
            // The list is emptied before the clock starts, so that neither the clearing nor the
            // entries of the round before count.
            Q4PlaylistForm->ClearListBtnClick(nullptr);
            time = Time([&] {
                Q4PlaylistForm->LoadPlayListFromFile(playlist, true);
                // Work that the load leaves in the event queue is done here, within the measured
                // time.
                Application().ProcessMessages();
            });
        }
        std::printf("  %d entries %6.1f ms", Q4PlaylistForm->CheckListBox1->Count(), Median(times));
    }
    std::puts("");
}

} // namespace

int main(int argc, char** argv)
{
    if (!OnPrivateDesktop())
        return EXIT_FAILURE;
    TApplication application(argc, argv);
    CreateWindows();
    // CreateWindows has already made this editor, so it is freed first and the time is that of
    // creating it anew.
    Q3ID3Editor->Free();
    std::printf("creating the tag editor again   %.2f ms\n", Time([&] { application.CreateForm<TQ3ID3Editor>(); }));
    std::printf("creating the playlist editor    %.2f ms\n", Time([&] { application.CreateForm<TQ4PlaylistForm>(); }));

    const QStringList songs = SongPaths("Music");
    CreateEmptyFiles(songs);
    MeasureLoading("M3U", "all.m3u", songs);
    MeasureLoading("PLS", "all.pls", songs);
    // No files are created for these paths, so this differs from the first M3U run only in that
    // the songs do not exist.
    MeasureLoading("M3U of missing songs", "all.m3u", SongPaths("Gone"));
    // Shown only now, so that the last run can be compared with the first one, which loads the
    // same songs.
    Q4PlaylistForm->Show();
    MeasureLoading("M3U, window shown", "all.m3u", songs);
}
