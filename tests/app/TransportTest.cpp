/*
 * Checks playing as the user steers it: the buttons, the playlist's checks, the end of a song,
 * files handed in, seeking, and the moment at which an edited tag is written. Most tests drop
 * songs on the main window, act on it and compare State, which puts song, buttons and checks into
 * one text. Long songs last two minutes, so that they do not end by themselves; short ones and
 * SkipToTheEnd bring the end about. The player reports some errors later, so those tests wait for
 * the message before they go on.
 */
#include "app/QuorFixture.h"
#include "app/playlist/PlaylistForm.h"
#include "app/tageditor/TagEditor.h"
#include "controls/LCDLabel.h"
#include "controls/Slider.h"
#include "controls/TransparentButton.h"
#include "desktop/MainInstance.h"
#include "engine/MPEGPlayer.h"
#include "platform/Paths.h"
#include "support/Songs.h"
#include "toolkit/widgets/CheckListBox.h"

#include <QFile>

using testing::ElementsAre;

namespace {

class Transport : public QuorFixture {
protected:
    /// Such as "b playing -++": the current song, the state that the buttons show, and the entries' checks.
    static QString State()
    {
        const TQ1MainForm& form = *Q1MainForm;
        QString state = ChangeFileExt(ExtractFileName(form.CurrentSong()), {});
        // The stop button is disabled just when nothing plays, so it is asked first; the play
        // button then tells paused from playing.
        state += !form.StopBtn->Enabled() ? " stopped " : (form.PlayBtn->Enabled() ? " paused " : " playing ");
        for (int index = 0; index < List()->Count(); ++index)
            state += List()->Checked(index) ? u'+' : u'-';
        return state;
    }

    static TCheckListBox* List() { return Q4PlaylistForm->CheckListBox1; }
    static QString ShortSong(const QString& name) { return MakeSong(name, {.Seconds = 0.2}); }

    // Positions are in milliseconds, so a tenth of a second is left to play.
    static void SkipToTheEnd() { Q1MainForm->MPlayer->Seek(Q1MainForm->MPlayer->StreamLength() - 100); }

    /// Runs `meanwhile` behind the tag editor, then saves a new title.
    static void EditTitle(const QString& title, const std::function<void()>& meanwhile = [] {})
    {
        const auto edit = [=] {
            meanwhile();
            As<TEdit>(Q3ID3Editor->FindComponent(u"TitleEdit"))->SetText(title);
            As<TButton>(Q3ID3Editor->FindComponent(u"Button1"))->Click();
        };
        // Queued first, because the click below does not return until the editor has been closed.
        QMetaObject::invokeMethod(Q3ID3Editor, edit, Qt::QueuedConnection);
        Q1MainForm->ID3InfoBtnClick(nullptr);
    }
};

} // namespace

TEST_F(Transport, NextAndPreviousWalkTheEntriesStillToPlay)
{
    const QString a = LongSong("a.mp3");
    Drop({a, TempPath("gone.mp3"), LongSong("b.mp3"), a});
    EXPECT_EQ(State(), "a playing +-++");

    // A plus marks an entry still to play, the current one included. Next takes the plus from the
    // entry it leaves, and Previous gives it back to the one it returns to: "--++", then "---+",
    // then "--++" again. Previous on the first entry changes nothing, and Next on the last one
    // clears its check but lets the song play on.
    const std::pair<TTransparentButton*, const char*> steps[] = {
        {Q1MainForm->PrevBtn, "a playing +-++"}, {Q1MainForm->NextBtn, "b playing --++"},
        {Q1MainForm->PauseBtn, "b paused --++"}, {Q1MainForm->NextBtn, "a playing ---+"},
        {Q1MainForm->PrevBtn, "b playing --++"}, {Q1MainForm->StopBtn, "b stopped --++"},
        {Q1MainForm->NextBtn, "a playing ---+"}, {Q1MainForm->NextBtn, "a playing ----"},
    };
    for (const auto& [button, state] : steps) {
        ClickMouse(button);
        EXPECT_EQ(State(), state) << qPrintable(button->Name());
    }
    EXPECT_THAT(Dialogs.Messages, ElementsAre());
}

TEST_F(Transport, PreviousPassesOverMissingSongs)
{
    const QString gone = TempPath("gone.mp3");
    Drop({gone, LongSong("one.mp3"), gone, LongSong("two.mp3")});
    Q1MainForm->NextBtn->Click();
    ASSERT_EQ(State(), "two playing ---+");

    EXPECT_TRUE(Q1MainForm->PlayPrevSong());
    EXPECT_EQ(State(), "one playing -+-+");
    // Before "one" there is just a missing file, so the call fails and the current song and the
    // checks stay as they were.
    EXPECT_FALSE(Q1MainForm->PlayPrevSong());
    EXPECT_EQ(State(), "one playing -+-+");
    EXPECT_FALSE(List()->ItemEnabled(0) || List()->ItemEnabled(2));
    EXPECT_THAT(Dialogs.Messages, ElementsAre());
}

TEST_F(Transport, EndOfASongGoesOnWhateverRowIsSelectedAndOnlyTheLastSongLoops)
{
    Q1MainForm->LoopedCB->Click();
    Drop({LongSong("a.mp3"), ShortSong("b.mp3")});
    List()->SetItemIndex(1);
    SkipToTheEnd();

    // The loop is on from the start, yet "a" gives way to "b" because an entry was still to play.
    // The count above 3 shows that "b" then repeats; once the loop is off, it stops at its next
    // end.
    EXPECT_TRUE(WaitFor([] { return State() == "b playing --" && Q1MainForm->MPlayer->PlayedXTimes() > 3; }));
    Q1MainForm->LoopedCB->Click();
    EXPECT_TRUE(WaitFor([] { return State() == "b stopped --" && Q1MainForm->StopBtn->Down(); }));
}

TEST_F(Transport, FilesHandedInBeginWithTheirFirstSongEvenIfItIsTheCurrentOne)
{
    const QString a = LongSong("a.mp3");
    Drop({a});
    Q1MainForm->StopBtn->Click();
    Drop({a});
    EXPECT_EQ(State(), "a playing +");

    // While a song plays, files passed on are appended and do not interrupt it. After a stop the
    // passed file starts at once, although "a" was the current song already.
    Q1MainForm->MainInstance1->OnPassCommandLine({LongSong("b.mp3")});
    EXPECT_EQ(State(), "a playing ++");
    Q1MainForm->StopBtn->Click();
    Q1MainForm->MainInstance1->OnPassCommandLine({a});
    EXPECT_EQ(State(), "a playing -++");

    Q1MainForm->OpenBtn->Click();
    EXPECT_EQ(State(), "a playing -++");
    // Without files to answer with, the open dialog changed nothing above. Now the two chosen
    // files replace the three entries.
    Dialogs.Files = {{a, LongSong("c.mp3")}};
    Q1MainForm->OpenBtn->Click();
    EXPECT_EQ(State(), "a playing ++");
}

TEST_F(Transport, BadSongGivesOneMessageAndTheOthersStillPlay)
{
    const QString bad = MakeFile("bad.mp3", "This is no music.");
    const QString moved = LongSong("moved.mp3");
    Drop({bad, moved, LongSong("good.mp3")});
    ASSERT_TRUE(WaitFor([&] { return !Dialogs.Messages.isEmpty(); }));
    EXPECT_EQ(State(), "bad stopped +++");

    // Removed after it was dropped, so the list still takes it for playable and the failure comes
    // when it is opened.
    QFile::remove(moved);
    Q1MainForm->NextBtn->Click();
    ASSERT_TRUE(WaitFor([&] { return Dialogs.Messages.size() > 1; }));
    Q1MainForm->PlayBtn->Click();
    Q1MainForm->NextBtn->Click();

    EXPECT_EQ(State(), "good playing --+");
    EXPECT_THAT(Dialogs.Messages,
                ElementsAre("Input stream error: " + bad, "Cannot open file " + moved, "File Moved!"));
}

TEST_F(Transport, RecentSongPlaysOutsideThePlaylist)
{
    Drop({LongSong("old & gold.mp3")});
    Drop({LongSong("a.mp3"), LongSong("b.mp3")});

    Q1MainForm->PopupMenu1Popup(nullptr);
    // Opened twice, because the menu must be filled anew and not added to: one entry has to
    // remain. The "&" in the song's name, which menus use to mark a shortcut key, must not get
    // lost on the way to the file.
    Q1MainForm->PopupMenu1Popup(nullptr);
    ASSERT_EQ(Q1MainForm->PopupMenu1->Items()->Count(), 1);
    Q1MainForm->PopupMenu1->Items()->Items().first()->Click();
    EXPECT_EQ(State(), "old & gold playing ++");

    SkipToTheEnd();
    EXPECT_TRUE(WaitFor([] { return State() == "old & gold stopped ++"; }));
}

TEST_F(Transport, SeekGoesWhereTheThumbWasLetGoThoughTheSongPlaysOn)
{
    Drop({LongSong("a.mp3")});
    TSlider* slider = Q1MainForm->SongPositionSlider;
    PressMouse(slider, {10, 12});
    MoveMouse(slider, {115, 12});
    const int positionThen = Q1MainForm->MPlayer->GetCurrentPos();
    // The song plays on for almost a second while the thumb is held. The release must still seek
    // to the middle of the two minutes, about 60 seconds, and not to where the playback has got.
    ASSERT_TRUE(WaitFor([&] { return Q1MainForm->MPlayer->GetCurrentPos() > positionThen + 900; }));
    ReleaseMouse(slider, {115, 12});

    EXPECT_NEAR(Q1MainForm->MPlayer->GetCurrentPos(), 60 * 1003, 2000);
    EXPECT_TRUE(Q1MainForm->PosLabel->Caption().startsWith(" 0"));
    ClickMouse(Q1MainForm->PosLabel);
    EXPECT_TRUE(Q1MainForm->PosLabel->Caption().startsWith("-0"));
}

TEST_F(Transport, TagEditGoesToItsOwnSongThoughTheNextHasBegun)
{
    // One name is the beginning of the other, and the next song starts while the editor is open,
    // so the edit must be tied to the exact file it was opened for.
    const QString one = LongSong("Track 1.mp3");
    const QString ten = LongSong("Track 10.mp3");
    Drop({one, ten});

    EditTitle("First", [] { Q1MainForm->PlayNextSong(); });
    Q1MainForm->Close();

    EXPECT_EQ(ReadTag(one).Title.Text(), "First");
    EXPECT_FALSE(ReadTag(ten).IsTag());
}

TEST_F(Transport, TagThatAnotherProgramChangedIsLeftAlone)
{
    const QString song = LongSong("a.mp3");
    TID3Tag tag;
    tag.SetMarker("TAG");
    SaveTag(song, tag);
    Drop({song});

    tag.Title.SetText("From elsewhere");
    SaveTag(song, tag);
    // Nothing was edited here, so closing must not write back the tag that was read when the song
    // was opened.
    Q1MainForm->Close();

    EXPECT_EQ(ReadTag(song), tag);
}

TEST_F(Transport, TagThatCannotBeWrittenIsReportedAndTheNextSongPlays)
{
    const QString song = LongSong("a.mp3");
    Drop({song, LongSong("b.mp3")});
    EditTitle("Lost");
    EXPECT_EQ(Application().Title(), "Quor: Lost -");

    // The edit of a song that is playing is written when the player leaves it. With the file gone
    // by then, the write fails, and this must not keep "b" from starting.
    QFile::remove(song);
    Q1MainForm->PlayNextSong();

    ASSERT_TRUE(WaitFor([&] { return !Dialogs.Messages.isEmpty(); }));
    EXPECT_TRUE(Dialogs.Messages.first().contains(song));
    EXPECT_EQ(State(), "b playing -+");
}

TEST_F(Transport, TheRestoredHighPriorityCheckDrivesThePlayer)
{
    for (const bool high : {false, true}) {
        // The program must be down before the file is replaced, since it leaves its own settings
        // behind, and Start then reads the new ones. The round with True comes last, because the
        // click after the loop has to switch the priority off.
        TearDown();
        MakeFile(".config/quor/Quor.ini", QByteArray("[File Associations]\r\nCheckBox4_Checked=True\r\n[Main]\r\n")
                                              + "HighPriority1_Checked=" + (high ? "True" : "False") + "\r\n");
        Start();
        EXPECT_EQ(Q1MainForm->HighPriority1->Checked(), high);
        EXPECT_EQ(Q1MainForm->MPlayer->GetPlayerPriority(), high ? TMPEGPlayer::Highest : TMPEGPlayer::Normal);
    }
    Q1MainForm->HighPriority1->Click();
    EXPECT_EQ(Q1MainForm->MPlayer->GetPlayerPriority(), TMPEGPlayer::Normal);
}
