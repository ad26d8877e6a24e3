/*
 * Checks how a 128-byte ID3v1 tag at the end of a file is read, compared and written, what happens
 * when the write fails, and how a stream over such a file behaves. TagBytes lays out the raw
 * bytes, and TagTitled turns them into a TID3Tag by way of a temporary file and ReadTag. The files
 * written are compared byte for byte with the same layout.
 */
#include "app/songs/ID3Tag.h"
#include "app/songs/SongStream.h"
#include "platform/Files.h"
#include "support/Support.h"

#include <QFile>

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

namespace {

const QByteArray Sound(300, 'm');

// The widths 3 + 30 + 30 + 30 + 4 + 29 + 1 + 1 make 128 bytes. The comment text gets 29 bytes so
// that the last of its 30 can hold the track number, 7; the final byte is genre 17, "Rock".
QByteArray TagBytes(const QByteArray& title)
{
    return "TAG" + title.leftJustified(30, '\0') + QByteArray("Ada").leftJustified(30, '\0') + QByteArray(30, 'L')
           + "1999" + QByteArray("Good").leftJustified(29, '\0') + "\x07\x11";
}

TID3Tag TagTitled(const QByteArray& title)
{
    return ReadTag(MakeFile("tag", TagBytes(title)));
}

TEST(SongTag, FieldsEndAtTheirFirstZeroOrTheirWidth)
{
    const TID3Tag tag = TagTitled("Caf\xE9");
    EXPECT_TRUE(tag.IsTag());
    EXPECT_EQ(QStringList({tag.Title.Text(), tag.Artist.Text(), tag.Album.Text(), tag.Year.Text(), tag.Comment.Text(),
                           GenreName(tag.Genre)}),
              QStringList({"Café", "Ada", QString(30, u'L'), "1999", "Good", "Rock"}));

    EXPECT_TRUE(TagsEqual(TagTitled("ABC"), TagTitled({"ABC\0rest", 8})));
    EXPECT_FALSE(TagsEqual(TagTitled("ABC"), TagTitled("abc")));
}

TEST(SongTag, ATextNeitherSpillsOverNorErasesTheTrackNumber)
{
    TID3Tag tag = TagTitled("Night");
    tag.Title.SetText(QString(40, u'x'));
    tag.Comment.SetText("So");
    EXPECT_EQ(tag.Title.Text(), QString(30, u'x'));
    EXPECT_EQ(tag.Artist.Text(), "Ada");
    EXPECT_EQ(tag.Comment.Text(), "So");
    EXPECT_EQ(tag.Comment.Bytes.back(), 7);
}

TEST(SongTag, WritingAppendsOnceAndThenOverwrites)
{
    // The second sound begins like a tag but has 18 bytes, too few for one, so the first write
    // must append here too.
    for (const QByteArray& sound : {Sound, QByteArray("TAG, but too short")}) {
        const QString song = MakeFile("song.mp3", sound);
        EXPECT_FALSE(ReadTag(song).IsTag());
        for (const char* title : {"First", "Second"}) {
            EXPECT_TRUE(WriteTag(song, TagTitled(title)));
            EXPECT_EQ(ReadFile(song), sound + TagBytes(title));
        }
    }
}

TEST(SongTag, ATagThatFitsOnlyInPartIsReportedAndLeavesTheSongAsItWas)
{
    const TID3Tag tag = TagTitled("New");
    // By default this signal ends a process that writes past its file size limit; ignored, it lets
    // the write fail with an error.
    std::signal(SIGXFSZ, SIG_IGN);
    for (const QByteArray& content : {Sound, Sound + TagBytes("Old")}) {
        const QString song = MakeFile("song.mp3", content);
        rlimit usual = {};
        getrlimit(RLIMIT_FSIZE, &usual);
        // The tag belongs in bytes 300 to 427 and the limit is 320, so 20 of its bytes would fit.
        // The hard limit is kept, so that the soft one can be raised again.
        const rlimit tight = {rlim_t(Sound.size() + 20), usual.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
        const QString error = ErrorOf([&] { SaveTag(song, tag); });
        setrlimit(RLIMIT_FSIZE, &usual);

        EXPECT_EQ(error, "Unable to write the ID3 tag to " + song);
        EXPECT_EQ(ReadFile(song), content);
    }
}

TEST(SongTag, OnlyRegularFilesAreSongs)
{
    ASSERT_EQ(mkfifo(QFile::encodeName(TempPath("pipe")).constData(), 0600), 0);
    for (const QString& name : {TempPath("gone.mp3"), TempPath("pipe"), TempPath(""), QString("/dev/zero")}) {
        EXPECT_FALSE(ReadTag(name).IsTag());
        EXPECT_FALSE(WriteTag(name, TagTitled("New")));
        EXPECT_EQ(ErrorOf([&] { TSongStream{name}; }), "Cannot open file " + name);
    }
}

TEST(SongTag, AStreamNeedsNoRightToWrite)
{
    // Not even root can open a running program for writing.
    EXPECT_GT(TSongStream("/proc/self/exe").Size(), 0);
}

TEST(SongTag, AStreamStartsAtTheBeginningAndKeepsTheTagThatItFound)
{
    const QString song = MakeFile("song.mp3", "0123456789" + TagBytes("Old"));
    TSongStream stream(song);
    const auto read = [&](int count) {
        QByteArray bytes(count, '\0');
        return bytes.left(stream.Read(bytes.data(), count));
    };
    SaveTag(song, TagTitled("New"));

    EXPECT_EQ(stream.Tag().Title.Text(), "Old");
    EXPECT_EQ(stream.Size(), 138);
    EXPECT_EQ(read(3), "012");
    EXPECT_EQ(stream.Seek(2, 1), 5);
    // A seek to before the start fails and leaves the position at 5, so the next read gives "56".
    EXPECT_EQ(stream.Seek(-1, 0), -1);
    EXPECT_EQ(read(2), "56");
    EXPECT_EQ(stream.Seek(-2, 2), 136);
    EXPECT_EQ(read(9), "\x07\x11");
    EXPECT_EQ(read(9), "");
}

} // namespace
