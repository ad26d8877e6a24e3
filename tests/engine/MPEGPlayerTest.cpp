/*
 * Tests the player component with its output going to a file: loading the decoder library, error
 * codes, playing a part of a song, the end flag and the stream handlers. The fixture loads the
 * real library first; a test that needs another links it under the library's name in the temporary
 * folder and points the player there. Failures are compared as text, with FailureOf giving code
 * and message and ErrorOf the message. An end is seen through the Ends count while the timer runs,
 * and through Ended() when it is off.
 */
#include "engine/PlayerFixture.h"
#include "toolkit/component/Reader.h"
#include "toolkit/component/Writer.h"

#include <QScopeGuard>

#include <dlfcn.h>

#include <thread>

namespace {

/// Plays into a file.
class MPEGPlayer : public TPlayerFixture {
protected:
    // Runs before the fixture's SetUp, so the output is chosen before the library is loaded.
    MPEGPlayer()
    {
        Player.SetOutputDevice(TMPEGPlayer::pcmfile);
        Player.SetOutFilename(TempPath("out.pcm"));
    }

    // Takes 176400 bytes as one second, so a file of 352800 bytes gives 2.
    double SecondsWritten() const { return double(ReadFile(Player.OutFilename()).size()) / (44100 * 4); }

    /// Its samples go nowhere, and it lasts far longer than a test.
    void PlayEndlessSong()
    {
        Player.SetOutFilename("/dev/null");
        // Repeating the encoded bytes spares encoding a long song.
        Play(MakeFile("endless.mp3", EncodeSong({{}}).repeated(2000)));
    }
};

// Gives, for example, "2 Incorrect mode". Exceptions of other types pass through and fail the
// test.
QString FailureOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const TMPEGError& error) {
        return QString("%1 %2").arg(error.ErrorCode()).arg(error.Message());
    }
    return "(no error)";
}

} // namespace

TEST_F(MPEGPlayer, RefusesAMissingOrForeignLibrary)
{
    Player.SetPathToDLL(TempPath(""));
    EXPECT_EQ(FailureOf([&] { Player.LoadDLL(); }), "0 Can't load MPEG library");

    // This file does exist and is a shared library, but not a decoder, hence a different message
    // from the one for an empty folder.
    ASSERT_TRUE(QFile::link(ProgramDirectory() + "/libquor_sound.so", TempPath(Mpeg::LibraryName)));
    EXPECT_EQ(FailureOf([&] { Player.LoadDLL(); }), "0 MPEG library not loaded");
    EXPECT_EQ(FailureOf([&] { Player.Play(); }), "0 MPEG library not loaded");
    EXPECT_EQ(FailureOf([&] { Player.Stop(); }), "2 Incorrect mode");
    EXPECT_EQ(FailureOf([&] { Player.UnloadDLL(); }), "(no error)");
}

TEST_F(MPEGPlayer, RefusesALibraryThatLacksEvenAnEntryPointNeverCalledAndDoesNotKeepItLoaded)
{
    const QString file = TempPath(Mpeg::LibraryName);
    ASSERT_TRUE(QFile::link(ProgramDirectory() + "/incomplete_decoder.dll", file));
    Player.SetPathToDLL(TempPath(""));
    EXPECT_EQ(FailureOf([&] { Player.LoadDLL(); }), "0 MPEG library not loaded");
    // RTLD_NOLOAD gives a handle only if the file is already loaded, so null proves that the
    // refused library was let go.
    EXPECT_EQ(dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_NOLOAD), nullptr);
    EXPECT_EQ(FailureOf([&] { Player.Play(); }), "0 MPEG library not loaded");
}

TEST_F(MPEGPlayer, IsReadFromAndWrittenToADescription)
{
    ReadComponentText(&Player, uR"(
        object MPlayer: TMPEGPlayer
          PlayerPriority = Highest
          OutputDevice = wavemapper
          UseTimer = True
          TimerFreq = 0
        end)");
    // UseTimer was read as True, but together with a TimerFreq of 0 it is written back as False.
    EXPECT_THAT(WriteComponentText(&Player).toStdString(),
                testing::AllOf(testing::HasSubstr("PlayerPriority = Highest"), testing::HasSubstr("UseTimer = False"),
                               testing::HasSubstr("OutputDevice = wavemapper")));
}

TEST_F(MPEGPlayer, RaisesTheTextAndCodeOfEachFailure)
{
    EXPECT_EQ(FailureOf([&] { Player.Open(); }), "254 Can't play non-specified stream");
    EXPECT_EQ(FailureOf([&] { Play(TempPath("missing.mp3")); }), "3 Input stream error");
    EXPECT_FALSE(Player.Opened());
    EXPECT_EQ(FailureOf([&] { Player.Restart(); }), "2 Incorrect mode");
    EXPECT_EQ(FailureOf([&] { Player.SetPaused(true); }), "2 Incorrect mode");
    // Resuming with nothing open is accepted, though pausing is an error.
    EXPECT_EQ(FailureOf([&] { Player.SetPaused(false); }), "(no error)");

    Player.SetOutputDevice(TMPEGPlayer::wavemapper);
    EXPECT_EQ(FailureOf([&] { Play(MakeSong("song.mp3")); }), "5 Output device failure");
    EXPECT_FALSE(Player.Playing());
    // The failed start leaves the count at 1, whereas a song whose first start works stands at 2,
    // as the next test shows.
    EXPECT_EQ(Player.PlayedXTimes(), 1);

    // A code without a text of its own gets the general one.
    EXPECT_EQ(FailureOf([] { throw TMPEGError(77); }), "77 Internal decoder error");
}

TEST_F(MPEGPlayer, PlaysTheChosenPartAndThenRestartsFromTheBeginning)
{
    // In UTF-8 the parts take 240, 250 and 250 bytes, so each fits the usual limit of 255 for a
    // name while the whole path passes 740.
    const QString longName = QString(120, u'é') + u'/' + QString(250, u'a') + u'/' + QString(250, u'b');
    Player.SetStreamName(MakeSong(longName, {.Seconds = 3}));
    // Three seconds measure 3009 units, so 1003 to 2006 is exactly the middle second.
    Player.SetStartPos(1003);
    Player.SetEndPos(2006);
    Player.SetAutoPlay(true);
    Player.Open();
    EXPECT_EQ(Player.PlayedXTimes(), 2);
    EXPECT_EQ(Player.StreamLength(), 3009);
    ASSERT_TRUE(WaitFor([&] { return Ends == 1; }));
    EXPECT_FALSE(Player.Playing() || Player.Ended());
    EXPECT_EQ(SecondsWritten(), 1);

    Player.Play();
    EXPECT_EQ(Player.PlayedXTimes(), 3);
    ASSERT_TRUE(WaitFor([&] { return Ends == 2; }));
    // The second run goes from the beginning to the end position, two seconds. The file is written
    // anew; appending would have given 3.
    EXPECT_EQ(SecondsWritten(), 2);
}

TEST_F(MPEGPlayer, ASongOpenedJustAfterTheLastOneEndedIsNotSkipped)
{
    // Without the timer nobody handles the end, so its flag is still set when the next song is
    // opened.
    Player.SetUseTimer(false);
    Play(MakeSong("short.mp3"));
    ASSERT_TRUE(WaitFor([&] { return Player.Ended(); }));

    Player.SetUseTimer(true);
    PlayEndlessSong();
    EXPECT_TRUE(Player.Playing());
    EXPECT_EQ(Ends, 0);
}

TEST_F(MPEGPlayer, TheFirstStartOfASongClearsTheEndThatTheLastOneLeftThoughTheLibraryDoesNot)
{
    const QString file = TempPath(Mpeg::LibraryName);
    ASSERT_TRUE(QFile::link(ProgramDirectory() + "/silent_decoder.dll", file));
    Player.SetPathToDLL(TempPath(""));
    Player.LoadDLL();
    // Finds the copy that the player has loaded, and adds a reference to it that has to be given
    // back with dlclose.
    void* library = dlopen(QFile::encodeName(file).constData(), RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(library, nullptr);
    const auto release = qScopeGuard([library] { dlclose(library); });
    const auto endSong = reinterpret_cast<void (*)()>(dlsym(library, "EndSong"));
    ASSERT_NE(endSong, nullptr);

    Play("a.mp3");
    // Sets the flag whose address the player passed to the decoder's Play.
    endSong();
    ASSERT_TRUE(Player.Ended());

    // The start ticks at once, and would take a flag still set for the end of this song.
    Play("b.mp3");
    EXPECT_FALSE(Player.Ended());
    EXPECT_TRUE(Player.Playing());
    EXPECT_EQ(Ends, 0);
}

TEST_F(MPEGPlayer, TheStreamIsClosedHoweverTheSongIsLeft)
{
    Player.SetFromStream(true);
    const std::function<void()> ways[] = {
        [&] { Player.Close(); },
        [&] { Player.SetStreamName("other.mp3"); },
        [&] { Player.UnloadDLL(); },
    };
    for (const auto& leave : ways) {
        // An endless song cannot end by itself, so it must be the way of leaving that closes the
        // file.
        PlayEndlessSong();
        ASSERT_TRUE(File.isOpen());
        leave();
        EXPECT_FALSE(File.isOpen() || Player.Opened() || Player.Playing());
    }
}

TEST_F(MPEGPlayer, AnErrorInTheOpenOrCloseHandlerReachesTheCaller)
{
    Player.SetFromStream(true);
    EXPECT_EQ(ErrorOf([&] { Play(TempPath("missing.mp3")); }), "Cannot open the song");
    EXPECT_FALSE(Player.Opened());

    Play(MakeSong("song.mp3"));
    Player.OnCloseStream = [](void*) { throw EFileError("Cannot write the tag"); };
    EXPECT_EQ(ErrorOf([&] { Player.Close(); }), "Cannot write the tag");
    EXPECT_EQ(Player.GetPlayerMode(), Mpeg::Closed);
}

TEST_F(MPEGPlayer, AnErrorOnTheDecodersThreadEndsTheSongAndReachesTheCallerOnce)
{
    Player.SetFromStream(true);
    Player.SetUseTimer(false);
    const std::thread::id caller = std::this_thread::get_id();
    // The capture copies the fixture's handler before the assignment replaces it, so next still
    // reads the file.
    Player.OnReadStream = [caller, next = Player.OnReadStream](void* context, void* buffer, int count, int& read,
                                                               bool& ok) {
        // Reads on the test's own thread succeed, so the song can be opened and the failure
        // strikes on the decoder's thread.
        if (std::this_thread::get_id() != caller)
            throw EReadError("The disk is gone");
        next(context, buffer, count, read, ok);
    };
    // Ten seconds at 320 kbit/s are about 400,000 bytes, enough to leave reading for the decoder's
    // thread.
    Play(MakeSong("song.mp3", {.Seconds = 10}, {.Options = {"-b", "320"}}));
    ASSERT_TRUE(WaitFor([&] { return Player.Ended(); }));

    EXPECT_EQ(ErrorOf([&] { Player.GetCurrentPos(); }), "The disk is gone");
    EXPECT_EQ(ErrorOf([&] { Player.Close(); }), "(no error)");
}
