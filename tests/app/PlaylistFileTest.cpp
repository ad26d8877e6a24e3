/*
 * Checks how playlists are recognised, read and written in the M3U and PLS formats. ReadPlaylist
 * returns each song with its path and whether the file exists, and Paths reduces that to what most
 * tests compare. WritePlaylist takes paths and treats an existing file differently by format: a
 * PLS file keeps its other keys, an M3U file is replaced.
 */
#include "app/songs/PlaylistFile.h"
#include "platform/Files.h"
#include "support/Support.h"

namespace {

QStringList Paths(const QList<TPlaylistSong>& songs)
{
    QStringList paths;
    for (const TPlaylistSong& song : songs)
        paths.append(song.Path);
    return paths;
}

TEST(PlaylistFile, OnlyAFilesOwnNameTellsItsKind)
{
    EXPECT_TRUE(IsPlaylistName("/music/All.M3u8"));
    EXPECT_TRUE(IsShortcutName("song.LNK"));
    // Folders may carry these extensions too, and must not decide the kind.
    EXPECT_FALSE(IsPlaylistName("/my.pls/my.m3u/song.mp3"));
    EXPECT_FALSE(IsShortcutName("/my.lnk/song.mp3"));
}

TEST(PlaylistFile, AnM3uFileListsSongsFromItsOwnFolder)
{
    const QString near = MakeFile("lists/Album/Near.mp3");
    // The list begins with a UTF-8 byte order mark and mixes both kinds of line end. Comments and
    // blank lines are skipped, and "album\NEAR.mp3" finds Near.mp3 in spite of its slash and
    // letter case.
    const QString list = MakeFile("lists/all.m3u", "\xEF\xBB\xBF#EXTM3U\r\n#EXTINF:1,Near\r\nAlbum/Near.mp3\r\n\r\n \n"
                                                   "album\\NEAR.mp3\n../gone.mp3\n/far/gone.mp3\n"
                                                   "C:\\Music\\a.mp3\nhttp://radio.example/b.mp3");
    const QList<TPlaylistSong> songs = ReadPlaylist(list);
    // Songs that are not found stay in the list. Relative paths become full ones, while the drive
    // path and the web address are kept as written.
    EXPECT_EQ(Paths(songs), QStringList({near, near, TempPath("gone.mp3"), "/far/gone.mp3", "C:\\Music\\a.mp3",
                                         "http://radio.example/b.mp3"}));
    QList<bool> found;
    for (const TPlaylistSong& song : songs)
        found.append(song.Exists);
    EXPECT_EQ(found, QList<bool>({true, true, false, false, false, false}));
}

TEST(PlaylistFile, APlsFileGivesItsNumberedKeysUpToTheCount)
{
    // The largest count still gives three songs, so the reader must not step through two billion
    // numbers. A count that is negative or no number gives none.
    const std::pair<QByteArray, QStringList> cases[] = {
        {"2", {"/1", "/2"}}, {"0x2", {"/1", "/2"}}, {"2147483647", {"/1", "/2", "/10"}}, {"many", {}}, {"-1", {}}};
    for (const auto& [count, songs] : cases) {
        // File03 is not the key for 3, File0 lies below the first number, and File5 is empty, so
        // these never appear. Letter case and the order of the lines do not matter.
        const QString list = MakeFile("list.pls.m3u", "[Playlist]\nFile10=/10\nFILE2=/2\nFile1=/1\nFile03=/03\n"
                                                      "File0=/0\nName4=/4\nFile5=\nnumberofentries="
                                                          + count);
        EXPECT_EQ(Paths(ReadPlaylist(list)), songs) << count.constData();
    }
}

TEST(PlaylistFile, APlsFileIsUpdatedAndAnM3uFileReplaced)
{
    const QString pls = MakeFile("a.pls", "[playlist]\nNumberOfEntries=3\nFile1=/x\nTitle1=X\nFile3=/z\n");
    const QString m3u = MakeFile("a.m3u", "#EXTM3U\n/x\n/y\n/z\n");
    const QStringList songs = {"/one.mp3", "/zwölf.mp3"};
    for (const QString& list : {pls, m3u}) {
        WritePlaylist(list, songs);
        EXPECT_EQ(Paths(ReadPlaylist(list)), songs);
    }
    // Title1 and File3 stay although the count no longer reaches 3, and the new File2 goes to the
    // end.
    EXPECT_EQ(ReadFile(pls),
              "[playlist]\r\nNumberOfEntries=2\r\nFile1=/one.mp3\r\nTitle1=X\r\nFile3=/z\r\nFile2=/zwölf.mp3\r\n");
    EXPECT_EQ(ReadFile(m3u), "/one.mp3\r\n/zwölf.mp3\r\n");
}

} // namespace
