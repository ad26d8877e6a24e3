/*
 * Checks the library's functions one by one: what they export, how a song is read through
 * callbacks, which mode follows which command and how a failing output is reported. EntryPoints
 * adds OpenStream to the decoder fixture, and its callbacks reach the test's TStream through the
 * owner pointer. A test sets the stream's switches before opening it or between commands, and then
 * reads LastError or the samples.
 */
#include "decoder/DecoderFixture.h"
#include "support/Songs.h"

#include <QBuffer>

namespace {

/// Serves a song from memory, in short pieces as a network would.
struct TStream {
    QBuffer Buffer;
    bool Nonseekable = false;
    bool Restartable = true;
    int TimesClosed = 0;

    static TStream& Of(void* owner) { return *static_cast<TStream*>(owner); }
};

class EntryPoints : public TDecoderFixture {
protected:
    int OpenStream(const QByteArray& song)
    {
        Stream.Buffer.setData(song);
        // The callbacks are lambdas without captures, as the library takes plain functions. The
        // last argument, the address of Stream, comes back to them as owner.
        Library.Open(
            nullptr, 1,
            [](void* owner, bool* nonseekable, void**) {
                TStream::Of(owner).Buffer.open(QIODevice::ReadOnly);
                *nonseekable = TStream::Of(owner).Nonseekable;
            },
            [](void* owner, void*) {
                TStream::Of(owner).Buffer.close();
                ++TStream::Of(owner).TimesClosed;
            },
            [](void* owner, void*, bool* succeeded) {
                *succeeded = TStream::Of(owner).Restartable && TStream::Of(owner).Buffer.seek(0);
            },
            [](void* owner, void*, void* buffer, int count, int* read, bool* succeeded) {
                *read = int(TStream::Of(owner).Buffer.read(static_cast<char*>(buffer), std::min(count, 333)));
                *succeeded = true;
            },
            [](void* owner, void*, int offset, int, int* position) {
                // A stream that declared itself nonseekable must not be asked to seek. Otherwise
                // -1 reports a seek that failed.
                EXPECT_FALSE(TStream::Of(owner).Nonseekable);
                *position = TStream::Of(owner).Buffer.seek(offset) ? offset : -1;
            },
            [](void* owner, void*, int* size) { *size = int(TStream::Of(owner).Buffer.size()); }, &Stream);
        return Library.LastError();
    }

    // The library works with this object's address. TearDown calls deinit before the members are
    // destroyed.
    TStream Stream;
};

} // namespace

TEST_F(EntryPoints, AreAllThatTheLibraryExports)
{
    // Here nm prints one line for each symbol, so the line breaks count the exports. A helper
    // exported by accident would raise the number.
    EXPECT_EQ(RunProgram("nm", {"--dynamic", "--defined-only", LibraryFile()}).count('\n'), 21);
}

TEST_F(EntryPoints, AStreamGivesTheSameSamplesAndIsClosedOnce)
{
    const QByteArray song = EncodeSong({{}});
    ASSERT_EQ(OpenStream(song), Mpeg::NoError);
    EXPECT_TRUE(SameBytes(Decode(), ReferenceSamples(song)));
    // Reaching the end of the song does not close the stream, so it can be played again; Close
    // does.
    EXPECT_EQ(Stream.TimesClosed, 0);
    Library.Close();
    EXPECT_EQ(Stream.TimesClosed, 1);

    // A failed Open closes the stream as well, so two openings make two closings.
    EXPECT_EQ(OpenStream("no song"), Mpeg::InputError);
    EXPECT_EQ(Stream.TimesClosed, 2);
}

TEST_F(EntryPoints, AStreamThatCannotSeekStillPlaysAndRestarts)
{
    // The tag puts bytes that are not sound before the first frame, and the library has to get
    // past them by reading alone.
    const QByteArray song = EncodeSong({{}}, {.Options = {"--tt", "Night", "--add-id3v2"}});
    Stream.Nonseekable = true;
    Stream.Restartable = false;
    ASSERT_EQ(OpenStream(song), Mpeg::NoError);
    EXPECT_EQ(Library.GetLength(), 1003);
    EXPECT_TRUE(SameBytes(Decode(), ReferenceSamples(song)));

    Library.Seek(500);
    EXPECT_EQ(Library.LastError(), Mpeg::NonSeekable);
    // Restarting depends on the stream's restart callback and not on seeking: it is refused while
    // Restartable is false and works as soon as the callback succeeds.
    Library.Restart();
    EXPECT_EQ(Library.LastError(), Mpeg::NonSeekable);

    Stream.Restartable = true;
    Library.Restart();
    EXPECT_TRUE(SameBytes(OutputAtEnd(), ReferenceSamples(song)));
}

TEST_F(EntryPoints, ModesFollowTheCommands)
{
    EXPECT_EQ(Library.Play(0, 0, &Ended), Mpeg::IncorrectMode);
    // The song is repeated 2000 times so that it is still playing while the modes are checked.
    ASSERT_EQ(Open(MakeFile("long.mp3", EncodeSong({{}}).repeated(2000))), Mpeg::NoError);
    EXPECT_EQ(Library.GetPlayerMode(), Mpeg::Opened);
    Library.Pause(false);
    EXPECT_EQ(Library.LastError(), Mpeg::IncorrectMode);

    // /dev/null takes all that sound without filling the disk.
    Library.SetOutputDevice(Mpeg::PcmFile, "/dev/null");
    Library.Play(0, 0, &Ended);
    Library.SetPriority(15);
    EXPECT_EQ(Library.LastError(), Mpeg::NoError);
    EXPECT_EQ(Library.GetPlayerMode(), Mpeg::Playing);

    // The argument reads the other way round than one may expect: false pauses and true goes on.
    Library.Pause(false);
    Library.Seek(5000);
    EXPECT_EQ(Library.GetPlayerMode(), Mpeg::Paused);
    EXPECT_EQ(Library.GetCurrentPos(), 5000);
    Library.Pause(true);
    EXPECT_TRUE(WaitFor([this] { return Library.GetCurrentPos() > 5000; }));

    Library.Stop();
    EXPECT_EQ(Library.GetPlayerMode(), Mpeg::Stopped);
    // Ended reports a song that ran out. Stopping it by command leaves the flag false.
    EXPECT_FALSE(Ended);
    Library.ResetPlayerMode();
    EXPECT_EQ(Library.GetPlayerMode(), Mpeg::Opened);
}

TEST_F(EntryPoints, AnOutputThatFailsIsErrorFive)
{
    ASSERT_EQ(Open(MakeSong("song.mp3")), Mpeg::NoError);
    Library.SetOutputDevice(Mpeg::WaveDevice, "");
    EXPECT_EQ(Library.Play(0, 0, &Ended), Mpeg::OutputFailure);
    Library.SetOutputDevice(Mpeg::PcmFile, qPrintable(TempPath("no/such/folder")));
    EXPECT_EQ(Library.Play(0, 0, &Ended), Mpeg::OutputFailure);

    // /dev/full can be opened but refuses every write. So Play succeeds, and the failure comes
    // only while the song is playing.
    Library.SetOutputDevice(Mpeg::PcmFile, "/dev/full");
    ASSERT_EQ(Library.Play(0, 0, &Ended), Mpeg::NoError);
    // The mode is awaited here instead of Ended, which stays false after a failure.
    ASSERT_TRUE(WaitFor([this] { return Library.GetPlayerMode() == Mpeg::Stopped; }));
    Library.GetCurrentPos();
    EXPECT_EQ(Library.LastError(), Mpeg::OutputFailure);
    EXPECT_FALSE(Ended);
}
