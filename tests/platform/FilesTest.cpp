/*
 * Checks writing, reading and finding files on the real file system. Writes are cut short by a
 * size limit, reads are pointed at things that are not regular files, and Windows-style names are
 * looked up among files whose case or separators differ.
 */
#include "platform/Files.h"
#include "platform/FindFile.h"
#include "support/Support.h"

#include <QDir>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

TEST(Files, AWriteThatFailsPartWayLeavesTheOldFileWhole)
{
    const QString path = MakeFile("folder/list.m3u", "old");
    rlimit limit = {};
    getrlimit(RLIMIT_FSIZE, &limit);
    // The hard limit stays as it was, because an ordinary process could not raise it again
    // afterwards.
    const rlimit small = {1000, limit.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error at
    // 1000 of the 2000 bytes.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    const QString error = ErrorOf([&] { WriteFile(path, QByteArray(2000, 'x')); });
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_EQ(error, "Unable to write to " + path);
    EXPECT_EQ(ReadFile(path), "old");
    EXPECT_THAT(QDir(TempPath("folder")).entryList(QDir::Files), testing::ElementsAre("list.m3u"));
}

TEST(Files, OnlyRegularFilesAreRead)
{
    // Opening a pipe without a writer would block, and /dev/zero has no end.
    ASSERT_EQ(mkfifo(qPrintable(TempPath("pipe")), 0600), 0);
    for (const QString& path : {TempPath("pipe"), TempPath("missing"), TempPath(""), QString("/dev/zero")})
        EXPECT_EQ(ErrorOf([&] { ReadFile(path); }), "Cannot open file " + path);
}

TEST(FindFile, PrefersTheNameAsWritten)
{
    // Two names differ just in case, and "a\b.mp3" is both a file name and a path, so an exact
    // match has to win.
    for (const char* name : {"Music/Album/Één.mp3", "Music/a\\b.mp3", "Music/a/b.mp3", "Music/x.mp3", "Music/X.mp3"})
        MakeFile(name);
    const std::pair<QString, QString> cases[] = {
        {"ALBUM\\éÉN.MP3", "Music/Album/Één.mp3"},
        {"..\\music\\album", "Music/Album"},
        {TempPath("MUSIC/A/B.mp3"), "Music/a/b.mp3"},
        {"a\\b.mp3", "Music/a\\b.mp3"},
        {"x.mp3", "Music/x.mp3"},
        {"X.mp3", "Music/X.mp3"},
        {"../MUSIC/x.mp3", "Music/x.mp3"},
        {"../MUSIC/X.mp3", "Music/X.mp3"},
        {"album\\Missing.mp3", "Music/album\\Missing.mp3"},
    };
    for (const auto& [name, found] : cases)
        EXPECT_EQ(FindFile(name, TempPath("Music")), TempPath(found));
}

TEST(FindFile, SeesAFileThatWasMissingBefore)
{
    MakeFile("Music/other.mp3");
    // This miss must not be remembered, or the next lookup would overlook the new file.
    EXPECT_EQ(FindFile("NEW.mp3", TempPath("Music")), TempPath("Music/NEW.mp3"));
    const QString path = MakeFile("Music/new.mp3");
    EXPECT_EQ(FindFile("NEW.mp3", TempPath("Music")), path);
}
