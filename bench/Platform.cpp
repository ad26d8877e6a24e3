// What start-up and long playlists ask of the platform: file types, large INI files and files that are missing.

#include "bench/Measure.h"
#include "platform/ClassesRegistry.h"
#include "platform/Files.h"
#include "platform/FindFile.h"
#include "platform/IniFile.h"

#include <QTemporaryDir>

#include <cstdio>

namespace {

void MeasureFileTypes()
{
    // Each kind takes two lookups: the value under the kind names the key whose open command is
    // read next. A kind without a value gives an empty name, and the second lookup still takes
    // place.
    const auto ask = [] {
        for (const char* kind : {".mp3", ".pls", ".m3u", ".html", ".htm", "mailto"}) {
            const TClassesRegistry classes;
            classes.ReadString(classes.ReadString(kind).value_or("") + "\\shell\\open\\command");
        }
    };
    // The first run needs a statement of its own, because C++ does not fix the order in which the
    // arguments of printf are evaluated.
    const double first = Time(ask);
    std::printf("6 file types: %.1f ms at first, then %.1f ms\n", first, Time(ask));
}

void MeasureIniFile(const QString& fileName, int keys)
{
    const double writing = Time([&] {
        TIniFile ini(fileName);
        for (int i = 0; i < keys; ++i)
            ini.WriteString("playlist", "File" + QString::number(i), "/music/some album/some song.mp3");
        // The update belongs to the timed part, so that writing the file counts and not just
        // setting the keys.
        ini.UpdateFile();
    });
    const double reading = Time([&] {
        // A new object has to get the keys from the file, as the one that wrote them is gone by
        // now.
        const TIniFile ini(fileName);
        for (int i = 0; i < keys; ++i)
            ini.ReadString("playlist", "File" + QString::number(i));
    });
    std::printf("%d INI keys: written in %.1f ms, read in %.1f ms\n", keys, writing, reading);
}

void MeasureMissingFiles(const QString& folder, int names)
{
    const double searching = Time([&] {
        for (int i = 0; i < names; ++i)
            FindFile(QString("missing %1.mp3").arg(i), folder);
    });
    std::printf("%d missing names: %.1f ms\n", names, searching);
}

} // namespace

int main()
{
    const QTemporaryDir folder;
    // These give the searches a folder of some size to look through. No name begins with
    // "missing", so every search of MeasureMissingFiles is for a file that is not there.
    for (int i = 0; i < 1000; ++i)
        WriteFile(folder.filePath(QString("song %1.mp3").arg(i)), {});

    MeasureFileTypes();
    for (const int count : {1'000, 10'000, 100'000}) {
        MeasureIniFile(folder.filePath(QString("%1.pls").arg(count)), count);
        MeasureMissingFiles(folder.path(), count);
    }
}
