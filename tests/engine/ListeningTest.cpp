/*
 * Plays songs through a sound server while a recorder listens, and compares what is heard with the
 * position, mode and end count that the player reports. Two tests share one long scenario, the
 * second with the song served by the fixture's stream handlers. The others pause a short song,
 * kill the server in mid-song, or start without one. Pitch tells where in the long song the player
 * is: 500 Hz before the thirtieth second, 1000 Hz after it.
 */
#include "engine/PlayerFixture.h"
#include "support/Recorder.h"
#include "support/SoundServer.h"

namespace {

constexpr int Second = Mpeg::UnitsPerSecond;

class Listening : public TPlayerFixture {
protected:
    /// Half a minute each of 500 Hz and 1000 Hz.
    static QString TwoToneSong()
    {
        return MakeFile("song.mp3", EncodeSong({{.Frequency = 500, .Seconds = 30}, {.Frequency = 1000, .Seconds = 30}},
                                               {.Rate = 22050}));
    }

    void PauseSeekStopRestartAndEnd();
};

void Listening::PauseSeekStopRestartAndEnd()
{
    const TRecorder recorder;
    int reported = -1;
    Player.OnPosUpdate = [&](int position, int) { reported = position; };
    Play(TwoToneSong());
    ASSERT_TRUE(WaitFor([&] { return recorder.Hears(500) && reported > Second / 2; }));

    // Seconds more have been decoded by now than have been heard.
    Player.SetPaused(true);
    const int pausedAt = Player.GetCurrentPos();
    ASSERT_TRUE(WaitFor([&] { return recorder.HearsSilence(); }));
    EXPECT_EQ(Player.GetCurrentPos(), pausedAt);
    // The recorder is the independent measure: the position must follow what was heard, not what
    // was decoded.
    EXPECT_NEAR(double(pausedAt) / Second, recorder.SecondsOfSound(), 0.25);

    Player.Seek(40 * Second);
    EXPECT_EQ(Player.GetCurrentPos(), 40 * Second);
    EXPECT_EQ(Player.GetPlayerMode(), Mpeg::Paused);
    Player.Play();
    // Second 40 lies in the 1000 Hz half, so this tone proves that the seek made while paused took
    // effect.
    ASSERT_TRUE(WaitFor([&] { return recorder.Hears(1000) && reported > 40 * Second; }));

    Player.Stop();
    ASSERT_TRUE(WaitFor([&] { return recorder.HearsSilence(); }));
    Player.Restart();
    ASSERT_TRUE(WaitFor([&] { return recorder.Hears(500); }));

    Player.Seek(59 * Second);
    ASSERT_TRUE(WaitFor([&] { return recorder.Hears(1000); }));
    ASSERT_TRUE(WaitFor([&] { return Ends == 1; }));
    EXPECT_NEAR(Player.GetCurrentPos(), 60 * Second, 2);
    EXPECT_EQ(Player.GetPlayerMode(), Mpeg::Stopped);
}

} // namespace

TEST_F(Listening, ByName)
{
    PauseSeekStopRestartAndEnd();
}

TEST_F(Listening, ByStream)
{
    Player.SetFromStream(true);
    PauseSeekStopRestartAndEnd();
}

TEST_F(Listening, ASongPausedInItsLastSecondsStillPlaysWholeBeforeItEnds)
{
    const TRecorder recorder;
    Play(MakeSong("song.mp3", {.Seconds = 1.5}));
    Player.SetPaused(true);
    // This wait is meant to run out: two seconds exceed the song's 1.5, yet a paused song must not
    // report its end.
    EXPECT_FALSE(WaitFor([&] { return Ends > 0; }, std::chrono::seconds(2)));

    Player.Play();
    ASSERT_TRUE(WaitFor([&] { return Ends == 1; }));
    Player.Close();
    EXPECT_TRUE(WaitFor([&] { return recorder.SecondsOfSound() > 1.49; }));
}

TEST_F(Listening, AServerThatDiesIsReportedOnceAndTheNextStartConnectsAgain)
{
    // With the timer off, the test's own call is the one that collects the error.
    Player.SetUseTimer(false);
    Play(TwoToneSong());
    Player.Seek(40 * Second);
    KillSoundServer();
    ASSERT_TRUE(WaitFor([&] { return Player.GetPlayerMode() == Mpeg::Stopped; }));
    EXPECT_EQ(ErrorOf([&] { Player.GetCurrentPos(); }), "Output device failure");
    EXPECT_EQ(ErrorOf([&] { Player.GetCurrentPos(); }), "(no error)");
    EXPECT_FALSE(Player.Ended());
    Player.SetPaused(true);
    EXPECT_EQ(ErrorOf([&] { Player.Play(); }), "Output device failure");

    const TSpareSoundServer server;
    const TRecorder recorder;
    // Hearing 1000 Hz shows that the place at second 40 outlived both the dead server and the
    // failed start.
    Player.Play();
    EXPECT_TRUE(WaitFor([&] { return recorder.Hears(1000); }));
    Player.Restart();
    EXPECT_TRUE(WaitFor([&] { return recorder.Hears(500); }));
}

TEST_F(Listening, ASongThatFoundNoServerCanBeRestartedAndThenEnds)
{
    KillSoundServer();
    EXPECT_EQ(ErrorOf([&] { Play(MakeSong("song.mp3", {.Seconds = 0.2})); }), "Output device failure");

    const TSpareSoundServer server;
    Player.Restart();
    EXPECT_TRUE(WaitFor([&] { return Ends == 1; }));
}
