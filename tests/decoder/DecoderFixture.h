/*
 * Drives the decoder library as a player would: start it, direct its output to a file, open a
 * song, play it, wait for the end and read the samples back. Tests derive from the fixture, call
 * Open and then Decode, and can compare the result with that of mpg123 through SameBytes.
 */
#pragma once

#include "decoder/DecoderLibrary.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/Support.h"

#include <atomic>

/// The real library, playing into a file.
class TDecoderFixture : public testing::Test {
protected:
    static QString LibraryFile() { return ProgramDirectory() + u'/' + Mpeg::LibraryName; }

    void SetUp() override
    {
        ASSERT_TRUE(Library.Complete());
        ASSERT_TRUE(Library.init());
        Library.SetOutputDevice(Mpeg::PcmFile, qPrintable(OutputFile));
    }

    void TearDown() override
    {
        // Googletest calls TearDown even when an assertion in SetUp has failed, so the library may
        // be incomplete here.
        if (Library.Complete())
            Library.deinit();
    }

    int Open(const QString& fileName)
    {
        Library.Open(qPrintable(fileName), 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        return Library.LastError();
    }

    QByteArray Decode(int start = 0, int end = 0)
    {
        // An end of 0 stands for the end of the song, so the defaults play all of it.
        EXPECT_EQ(Library.Play(start, end, &Ended), Mpeg::NoError);
        return OutputAtEnd();
    }

    QByteArray OutputAtEnd()
    {
        // Reading and clearing the flag in one step leaves it false for the next playing.
        EXPECT_TRUE(WaitFor([this] { return std::atomic_ref(Ended).exchange(false); }));
        return ReadFile(OutputFile);
    }

    double Seconds() const { return double(Library.GetLength()) / Mpeg::UnitsPerSecond; }

    const TDecoderLibrary Library{qPrintable(LibraryFile())};
    const QString OutputFile = TempPath("out.pcm");
    bool Ended = false;
};

/// The samples that the mpg123 program makes of a song.
inline QByteArray ReferenceSamples(const QByteArray& song)
{
    return RunProgram("mpg123", {"-q", "-s", "-e", "s16", MakeFile("reference.mp3", song)});
}

/// Compares without printing megabytes.
inline testing::AssertionResult SameBytes(const QByteArray& actual, const QByteArray& expected)
{
    if (actual == expected)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << actual.size() << " bytes differ from the " << expected.size() << " expected";
}
