/*
 * Encodes songs, joins or damages some of them, and checks what the library makes of the bytes. A
 * test writes its song to a file, opens it and collects the samples through the fixture's Decode.
 * Undamaged songs are compared byte for byte with mpg123's output, positions after a seek through
 * SoundsTheSame, and lengths within a margin.
 */
#include "decoder/DecoderFixture.h"
#include "support/Songs.h"

#include <QRandomGenerator>

#include <span>

namespace {

using Decoding = TDecoderFixture;

// Two channels of two bytes each at 44100 samples a second make 176,400 bytes.
constexpr int BytesPerSecond = 44100 * 4;

QByteArray Junk(qsizetype size)
{
    // The fixed seed gives the same bytes in every run, so a failure can be repeated.
    QRandomGenerator random(7);
    QByteArray junk(size, 0);
    for (char& byte : junk)
        byte = char(random.bounded(256));
    return junk;
}

/// Its first frames are far smaller than the later ones when the bit rate is variable.
QByteArray UnevenSong(const TEncoding& encoding)
{
    return EncodeSong({{.Seconds = 1, .Left = 0, .Right = 0}, {.Seconds = 2, .Left = 0.8, .Right = 0.2}}, encoding);
}

/// After a seek, the last bit of a sample may be rounded the other way.
bool SoundsTheSame(const QByteArray& a, const QByteArray& b)
{
    const auto samples = [](const QByteArray& bytes) {
        return std::span(reinterpret_cast<const qint16*>(bytes.data()), bytes.size() / 2);
    };
    // Sequences of different lengths are unequal, so a missing or surplus sample is not forgiven;
    // only a difference of one in value is.
    return std::ranges::equal(samples(a), samples(b), [](int x, int y) { return std::abs(x - y) <= 1; });
}

} // namespace

TEST_F(Decoding, GivesTheReferenceSamplesAndTheLengthForEveryKindOfSong)
{
    // A row holds the sample rate, the number of channels and the encoder's options. The last row
    // puts a tag with 100,000 bytes of padding into the file, so the tag must not be counted as
    // sound.
    const TEncoding encodings[] = {
        {48000, 2},
        {44100, 2, {"-b", "320"}},
        {32000, 1},
        {24000, 2},
        {22050, 1},
        {16000, 2, {"-V5"}},
        {12000, 1},
        {11025, 2},
        {8000, 1},
        {44100, 2, {"-V0"}},
        {44100, 2, {"-V0", "-t"}},
        {44100, 2, {"--freeformat", "-b", "200"}},
        {44100, 2, {"--tt", "Night", "--add-id3v2", "--pad-id3v2-size", "100000"}},
    };
    for (const TEncoding& encoding : encodings) {
        SCOPED_TRACE(QString("%1 Hz %2").arg(encoding.Rate).arg(encoding.Options.join(u' ')).toStdString());
        const QByteArray song = UnevenSong(encoding);
        ASSERT_EQ(Open(MakeFile("song.mp3", song)), Mpeg::NoError);
        // UnevenSong lasts 1 + 2 = 3 seconds. The quiet first second makes a length guessed from
        // the first frames wrong when the bit rate varies.
        EXPECT_NEAR(Seconds(), 3, 0.25);
        EXPECT_EQ(Library.GetFrequency(), encoding.Rate);
        EXPECT_TRUE(SameBytes(Decode(), ReferenceSamples(song)));
        EXPECT_NEAR(Library.GetCurrentPos(), Library.GetLength(), 30);
    }
}

TEST_F(Decoding, PassesOverJunkBeforeAndAfterTheSong)
{
    const QByteArray song = UnevenSong({});
    ASSERT_EQ(Open(MakeFile("song.mp3", Junk(100'000) + song + Junk(300'000))), Mpeg::NoError);
    // Counting the 400,000 bytes of junk as sound would push the length far beyond this margin.
    EXPECT_NEAR(Seconds(), 3, 0.1);
    EXPECT_TRUE(SameBytes(Decode(), ReferenceSamples(song)));
}

TEST_F(Decoding, FollowsAFormatThatChangesMidStream)
{
    const QByteArray song = EncodeSong({{.Seconds = 2}}) + EncodeSong({{.Seconds = 3}}, {16000, 1});
    ASSERT_EQ(Open(MakeFile("song.mp3", song)), Mpeg::NoError);
    EXPECT_NEAR(Seconds(), 5, 0.25);
    EXPECT_TRUE(SameBytes(Decode(), ReferenceSamples(song)));

    // The last second lies in the second part, which has one channel at 16000 Hz: 32,000 bytes a
    // second, not BytesPerSecond.
    const double lastSecond = double(Decode(Library.GetLength() - Mpeg::UnitsPerSecond).size()) / (16000 * 2);
    EXPECT_NEAR(lastSecond, 1, 0.1);
}

TEST_F(Decoding, PlaysADamagedSongAsFarAsItCanAndPrintsNothing)
{
    const QByteArray song = EncodeSong({{.Seconds = 4}});
    // Seconds is the sound that should be left: a quarter of 4 seconds is 1, and 4 seconds with
    // one overwritten leave 3.
    const struct {
        const char* Damage;
        QByteArray Song;
        double Seconds;
    } cases[] = {
        {"cut off", song.left(song.size() / 4 + 7), 1},
        {"cut off after three frames", song.left(1700), 0.05},
        {"a second overwritten", QByteArray(song).replace(16'000, 16'000, Junk(16'000)), 3},
    };
    for (const auto& [damage, damaged, seconds] : cases) {
        SCOPED_TRACE(damage);
        // The capture starts before Open, so messages from the search for the song count too. It
        // has to end in the same round, as googletest allows one capture of a stream at a time.
        testing::internal::CaptureStderr();
        EXPECT_EQ(Open(MakeFile("song.mp3", damaged)), Mpeg::NoError);
        // The reported length may still include a lost second, such as 4 instead of 3. The samples
        // themselves get the narrow margin below.
        EXPECT_NEAR(Seconds(), seconds, 1.05);
        EXPECT_NEAR(double(Decode().size()) / BytesPerSecond, seconds, 0.2);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    }
}

TEST_F(Decoding, WhatIsNoSongIsAnInputError)
{
    // /dev/zero has no end, so the search for a song must give up by itself. The long noise may
    // hold bytes that look like the start of a frame by chance.
    const QString files[] = {
        TempPath("missing.mp3"),
        TempPath(""),
        "/dev/zero",
        MakeFile("empty.mp3"),
        MakeFile("text.mp3", QByteArray("[playlist]\r\n").repeated(500)),
        MakeFile("table.mp3", QByteArray("\xFF\xFF\x10\x00", 4).repeated(5000)),
        MakeFile("noise.mp3", Junk(3'000'000)),
        MakeFile("samples.mp3", ReferenceSamples(EncodeSong({{.Frequency = 437, .Left = 0.001, .Right = 0.01}}))),
    };
    for (const QString& file : files) {
        EXPECT_EQ(Open(file), Mpeg::InputError) << qPrintable(file);
        EXPECT_EQ(Library.GetPlayerMode(), Mpeg::Closed);
    }
}

TEST_F(Decoding, PlaysExactlyFromTheStartToTheEndPosition)
{
    ASSERT_EQ(Open(MakeFile("song.mp3", UnevenSong({.Options = {"-V2"}}))), Mpeg::NoError);
    const QByteArray whole = Decode();

    // Position 1003 is one second into the song, so 1003 to 2006 must give the second second of
    // the whole output.
    EXPECT_TRUE(SoundsTheSame(Decode(1003, 2006), whole.mid(BytesPerSecond, BytesPerSecond)));
    EXPECT_EQ(Library.GetCurrentPos(), 2006);
    // Restart goes back to the beginning of the song, not to 1003, but keeps the end of the last
    // Play: two seconds come out.
    Library.Restart();
    EXPECT_TRUE(SameBytes(OutputAtEnd(), whole.left(2 * BytesPerSecond)));
    // A start beyond the end is no error. The output is empty and the end is still signalled.
    EXPECT_TRUE(SameBytes(Decode(1'000'000), {}));
    EXPECT_TRUE(SoundsTheSame(Decode(2006), whole.mid(2 * BytesPerSecond)));
}
