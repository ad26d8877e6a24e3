/*
 * Checks the texts made from a song's path and tag: the guess at artist, title and version, the
 * caption, the playlist's name for it and its full path. The caption takes title and artist from a
 * marked tag and falls back on the guess for one that is empty; without the marker the tag's texts
 * are ignored.
 */
#include "app/songs/SongText.h"
#include "support/Support.h"

namespace {

TEST(SongText, AFileNameIsTakenApart)
{
    const QStringList guesses[] = {
        // clang-format off
        // file name                  artist title                      version
        {"(Ada) Night (dub mix) two", "Ada", "Night  two",              "dub mix"},
        {"[ Ada ] Night",             "Ada", "Night",                   ""},
        {"(Ada)[Bo] Night",           "Ada", "Night",                   ""},
        {"Night (LIVE in Oslo)",      "",    "Night",                   "LIVE in Oslo"},
        {"Night (second half)",       "",    "Night (second half)",     ""},
        {"Mixed up (mix)",            "",    "Mixed up (mix)",          ""},
        {"Night) (live",              "",    "Night) (live",            ""},
        {"(live",                     "",    "(live",                   ""},
        // clang-format on
    };
    for (const QStringList& guess : guesses) {
        QString artist;
        QString title;
        // Starts filled, so that a guess without a version has to clear it and not merely leave it
        // alone.
        QString version = "stale";
        GuessInfoFromFileName(guess.first(), artist, title, version);
        EXPECT_EQ(QStringList({guess.first(), artist, title, version}), guess);
    }
}

TEST(SongText, TheTagGoesBeforeTheFileName)
{
    const QString path = "/music/(Ada) Night (dub).mp3";
    TID3Tag tag;
    tag.Title.SetText(" 100%1  ");
    tag.Album.SetText("Album");
    tag.Year.SetText("1999");
    tag.Comment.SetText("Good");
    EXPECT_EQ(SongCaption(tag, path), "Night (dub) - Ada");
    EXPECT_EQ(SongCaption(tag, "/a.b/Night.mp3.mp3"), "Night -");
    EXPECT_EQ(SongCaption(tag, ""), "-");

    tag.SetMarker("TAG");
    // The %1 inside the title survives, because inserted text is not searched for placeholders
    // again. The tag has no artist, so "Ada" still comes from the file name.
    EXPECT_EQ(SongCaption(tag, path), "100%1 (dub) - Ada");
    EXPECT_EQ(SongCaption(tag, path, u"%3|%4|%5|%6|%7|%8|%9|%x%"),
              "Album|1999|Good|Blues|(Ada) Night (dub)|/music/|.mp3|%x%");
    tag.Genre = 126;
    EXPECT_EQ(SongCaption(tag, path, u"%6"), "");
}

TEST(SongText, ThePlaylistShowsANameWithoutItsFirstMp3)
{
    EXPECT_EQ(DisplayName("/x.mp3/Track.MP3"), "Track");
    // The first ".mp3" goes, whatever its case, and the second stays. The folder "/x.mp3" above
    // does not count as the first.
    EXPECT_EQ(DisplayName("/a.Mp3.mp3"), "a.mp3");
    EXPECT_EQ(DisplayName("/tune.wav"), "tune.wav");
}

TEST(SongText, OnlyAnAbsolutePathThatExistsHasALongName)
{
    const QString song = MakeFile("Music/Song.mp3");
    EXPECT_EQ(GetLongFileName(song), song);
    EXPECT_EQ(GetLongFileName(TempPath("Music")), TempPath("Music") + u'/');
    EXPECT_EQ(GetLongFileName("/"), "/");
    // With a slash at its end the name of a regular file no longer names anything that exists.
    for (const QString& name : {song + u'/', TempPath("gone.mp3"), QString("."), QString()})
        EXPECT_EQ(GetLongFileName(name), "");
}

} // namespace
