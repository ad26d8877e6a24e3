/*
 * Drives the playlist window with mouse, keys and drops, and compares its content as one line of
 * text. The window keeps names in one list box and paths in another, which have to stay in step
 * through every move and removal; Entries checks this whenever it is called. Choose queues the
 * answer to a file dialog and clicks the button that opens it. The last tests follow the list into
 * the main window, which enables its skip buttons and tray icons by it.
 */
#include "app/playlist/PlaylistForm.h"

#include "app/QuorFixture.h"
#include "controls/TransparentButton.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "toolkit/widgets/TrayIcon.h"

namespace {

class PlaylistForm : public QuorFixture {
protected:
    void SetUp() override
    {
        QuorFixture::SetUp();
        ShowAndWait(Q4PlaylistForm);
    }

    static TCheckListBox* Names() { return Q4PlaylistForm->CheckListBox1; }
    static TControl* Control(const QString& name) { return As<TControl>(Q4PlaylistForm->FindComponent(name)); }
    // A point 8 pixels down in the row. An index past the last entry gives a point in the empty
    // space below.
    static QPoint Row(int index) { return {100, 8 + Names()->ItemHeight() * index}; }

    static void Add(const QStringList& names)
    {
        // The files are really created, so these entries come out enabled and checked.
        for (const QString& name : names)
            Q4PlaylistForm->AddFileToPlayList(MakeFile(name + ".mp3"));
    }

    /// The names, with "-" before an unchecked one, "!" before a disabled one and brackets round the selected one.
    static QString Entries()
    {
        const TCheckListBox* paths = Q4PlaylistForm->CheckListBox2;
        EXPECT_EQ(paths->Count(), Names()->Count());
        QStringList entries;
        for (int index = 0; index < Names()->Count(); ++index) {
            QString name = Names()->ItemText(index);
            EXPECT_EQ(ExtractFileName(paths->ItemText(index)), name + ".mp3");
            // The dash is put in front first, so a missing song reads "!-gone", and "[!-gone]"
            // when it is selected.
            name.prepend(Names()->Checked(index) ? "" : "-").prepend(Names()->ItemEnabled(index) ? "" : "!");
            entries.append(index == Names()->ItemIndex() ? u'[' + name + u']' : name);
        }
        return entries.join(u' ');
    }

    void Choose(const QString& button, const QStringList& files)
    {
        // Replaces the queue, so an answer that an earlier dialog did not take cannot reach this
        // one.
        Dialogs.Files = {files};
        ClickMouse(Control(button));
    }
};

TEST_F(PlaylistForm, AMissingSongSurvivesLoadingAndSaving)
{
    const QString song = MakeFile("a.mp3");
    const QString list = MakeFile("in.m3u", "#EXTM3U\na.mp3\ngone.mp3\nD:\\Old/far.mp3\n");
    Add({"old"});

    Choose("LoadListBtn", {list});
    // Loading has replaced "old". Missing songs stay, disabled and unchecked, under their bare
    // names.
    EXPECT_EQ(Entries(), "a !-gone !-far");
    Choose("SaveListBtn", {TempPath("out.m3u")});
    EXPECT_EQ(ReadLines(TempPath("out.m3u")), QStringList({song, TempPath("gone.mp3"), "D:\\Old/far.mp3"}));

    // The name has no extension. That the next line finds "out.pls" shows that saving adds one.
    Choose("SaveListBtn", {TempPath("out")});
    Choose("AddListBtn", {TempPath("out.pls")});
    EXPECT_EQ(Entries(), "a !-gone !-far a !-gone !-far");
    EXPECT_THAT(Dialogs.Messages, testing::IsEmpty());
}

TEST_F(PlaylistForm, ACancelledDialogChangesNothing)
{
    Add({"a"});
    // With no answer queued, a dialog returns as cancelled.
    for (const char* button : {"LoadListBtn", "AddListBtn", "AddSongBtn", "SaveListBtn"})
        ClickMouse(Control(button));
    Q4PlaylistForm->LoadPlayListFromFile("", false);
    EXPECT_EQ(Entries(), "a");
    EXPECT_THAT(Dialogs.Messages, testing::IsEmpty());
}

TEST_F(PlaylistForm, NeitherAnEmptyListNorANameOfAnotherKindIsWritten)
{
    const QString song = MakeFile("a.mp3", "sound");
    Choose("SaveListBtn", {song});
    // The answer is still in the queue, so no dialog asked for it: an empty list ends the save at
    // once.
    EXPECT_EQ(Dialogs.Files.size(), 1) << "a dialog came up";

    Q4PlaylistForm->AddFileToPlayList(song);
    // The list has an entry now, so the dialog does appear, and the name of a song must be refused
    // before the file is overwritten.
    Choose("SaveListBtn", {song});
    ASSERT_EQ(Dialogs.Messages.size(), 1);
    EXPECT_TRUE(Dialogs.Messages.first().startsWith("Nothing was written to " + song));
    EXPECT_EQ(ReadFile(song), "sound");
}

TEST_F(PlaylistForm, AShortcutAddsItsTargetAndABadOneNothing)
{
    // The folder has the extension of a shortcut, but the song in it must still count as a song.
    const QString song = MakeFile("my.lnk/a.mp3");
    const QByteArray header = QByteArray::fromHex("4c000000 0114020000000000c000000000000046 08000000");
    // The length 7 is given because the text contains a zero byte, at which it would otherwise
    // end.
    const QString link = MakeFile("my.lnk/to a.LNK", header.leftJustified(76, '\0') + QByteArray("\5\0a.mp3", 7));
    std::optional<bool> nested;
    // Tries to add a song while the message about the bad shortcut is up. The call must return
    // false, and the optional stays empty if no message appears at all.
    Dialogs.WhileMessageIsUp = [&] { nested = Q4PlaylistForm->AddFileToPlayList(song); };

    // The result is true for the bad shortcut and the empty name as well, so it does not mean that
    // an entry was added.
    for (const QString& name : {MakeFile("bad.lnk", "no link"), QString(), link, song})
        EXPECT_TRUE(Q4PlaylistForm->AddFileToPlayList(name));

    EXPECT_EQ(nested, false);
    EXPECT_EQ(Entries(), "a a");
}

TEST_F(PlaylistForm, ADraggedEntryTakesItsStateAlong)
{
    // This file is never created, so its entry is disabled and unchecked and can be told apart
    // after a move.
    Q4PlaylistForm->AddFileToPlayList(TempPath("gone.mp3"));
    Add({"a", "b", "c"});

    // The entry ends at the index where it is dropped, here 2, and the ones between move up.
    DragMouse(Names(), Row(0), Row(2));
    EXPECT_EQ(Entries(), "a b [!-gone] c");
    // A drop below the last entry moves to the end.
    DragMouse(Names(), Row(1), Row(9));
    EXPECT_EQ(Entries(), "a !-gone c [b]");
    DragMouse(Names(), Row(2), {0, 0});
    EXPECT_EQ(Entries(), "[c] a !-gone b");
    // A drag that starts on no entry and one that ends outside the list both leave the order
    // alone.
    DragMouse(Names(), Row(9), Row(2));
    DragMouse(Names(), Row(0), {Names()->Width() + 20, Row(2).y()});
    EXPECT_EQ(Entries(), "[c] a !-gone b");
}

TEST_F(PlaylistForm, TheArrowsMoveTheSelectedEntryAsFarAsTheEnds)
{
    Add({"a", "b", "c"});
    TControl* arrows = Control("SpinButton1");
    // The upper and lower halves of one control are the two arrows.
    const QPoint up(10, 5);
    const QPoint down(10, arrows->Height() - 5);

    // Nothing is selected yet, so the click shows a label and moves nothing. Selecting an entry
    // hides the label again.
    ClickMouse(arrows, down);
    EXPECT_EQ(Entries(), "a b c");
    EXPECT_TRUE(Control("OrdAdjustLabel")->Visible());
    ClickMouse(Names(), Row(1));
    EXPECT_FALSE(Control("OrdAdjustLabel")->Visible());

    ClickMouse(arrows, up);
    // The entry is at the top by now, so the second click has no effect.
    ClickMouse(arrows, up);
    EXPECT_EQ(Entries(), "[b] a c");
    ClickMouse(arrows, down);
    PressKey(Q4PlaylistForm, Qt::Key_Down);
    PressKey(Q4PlaylistForm, Qt::Key_Down);
    EXPECT_EQ(Entries(), "a c [b]");
}

TEST_F(PlaylistForm, InsertAddsAndDeleteRemoves)
{
    // One answer with four files, as from a dialog that allows several to be chosen.
    Dialogs.Files = {{MakeFile("a.mp3"), MakeFile("b.mp3"), MakeFile("c.mp3"), MakeFile("d.mp3")}};
    PressKey(Q4PlaylistForm, Qt::Key_Insert);
    ShowAndWait(Q4PlaylistForm);
    // Without a selection there is nothing to delete.
    PressKey(Q4PlaylistForm, Qt::Key_Delete);
    EXPECT_EQ(Entries(), "a b c d");

    ClickMouse(Names(), Row(2));
    // The selection passes to the entry above the deleted one, or to the new first entry when the
    // top one goes, so the key can be pressed repeatedly.
    for (const char* left : {"a [b] d", "[a] d", "[d]", ""}) {
        PressKey(Q4PlaylistForm, Qt::Key_Delete);
        EXPECT_EQ(Entries(), left);
    }
}

TEST_F(PlaylistForm, ThePlayerLearnsOfTheListWhenTheWindowCloses)
{
    const auto skipping = [] {
        return QList{Q1MainForm->PrevBtn->Enabled(), Q1MainForm->NextBtn->Enabled(),
                     Q1MainForm->BackTrackTrayIcon->Active(), Q1MainForm->NextTrackTrayIcon->Active()};
    };
    Add({"a"});
    Names()->SetItemIndex(0);
    ClickMouse(Control("CloseBtn"));
    EXPECT_FALSE(Q4PlaylistForm->Visible());
    // The brackets are gone: closing the window also clears the selection.
    EXPECT_EQ(Entries(), "a");
    // One song enables the two buttons, but the tray icons for skipping need a second one.
    EXPECT_EQ(skipping(), QList({true, true, false, false}));

    Add({"b"});
    Q4PlaylistForm->Close();
    EXPECT_EQ(skipping(), QList({true, true, true, true}));

    ShowAndWait(Q4PlaylistForm);
    ClickMouse(Control("ClearListBtn"));
    Q4PlaylistForm->Close();
    EXPECT_EQ(skipping(), QList({false, false, false, false}));
    // The icon for play and stop does not depend on the list.
    EXPECT_TRUE(Q1MainForm->PlayStopTrayIcon->Active());
}

TEST_F(PlaylistForm, ADropAppendsAndActivationFindsTheCurrentSong)
{
    // Far longer than the names that some systems hand over with a drop.
    const QString deep = QString("%1/%1/%1/%1/%1/%1/").arg(QString(50, u'd'));
    // Six folder names of 50 letters give a path of over 300 characters, while no single name is
    // unusually long.
    Drop({LongSong(deep + "a.mp3")});
    Q4PlaylistForm->OnDropFiles({LongSong(deep + "b.mp3")});
    // The second drop is appended and does not replace the current song.
    EXPECT_EQ(Q1MainForm->CurrentSong(), TempPath(deep + "a.mp3"));

    // The main window has to come to the front first, or the playlist window would not be
    // activated again and "b" would stay selected.
    ShowAndWait(Q1MainForm);
    Names()->SetItemIndex(1);
    ShowAndWait(Q4PlaylistForm);
    EXPECT_EQ(Entries(), "[a] b");
}

} // namespace
