/*
 * Drives the tag editor as a user would and checks what it shows, what it returns and what reaches
 * the song's file. EditTag and the playlist's button do not return until the editor is closed, so
 * the steps are queued beforehand with WhenShown and run while that call waits. Edit goes straight
 * to the window and gives back the edited tag, or nothing if there was no change or the edit was
 * cancelled. The tests that write to a file go through the playlist's selected row instead.
 */
#include "app/tageditor/TagEditor.h"

#include "app/QuorFixture.h"
#include "app/playlist/PlaylistForm.h"
#include "app/tageditor/LegendComboBox.h"
#include "platform/Files.h"

#include <QFile>

namespace {

class TagEditor : public QuorFixture {
protected:
    template <typename T = TEdit>
    static T* Find(const QString& name)
    {
        return As<T>(Q3ID3Editor->FindComponent(name));
    }

    /// Has the user's steps run once the editor is up, and then that button clicked.
    static void WhenShown(const std::function<void()>& steps, const QString& button = "Button1")
    {
        // Captures by value, because it runs after WhenShown has returned. The click at its end
        // closes the editor; without it the waiting call would never come back.
        const auto work = [=] {
            ShowAndWait(Q3ID3Editor);
            steps();
            Find<TButton>(button)->Click();
        };
        QMetaObject::invokeMethod(Q3ID3Editor, work, Qt::QueuedConnection);
    }

    static std::optional<TID3Tag> Edit(const TID3Tag& tag, const std::function<void()>& steps,
                                       const QString& button = "Button1")
    {
        WhenShown(steps, button);
        return Q3ID3Editor->EditTag(tag, "/a.b/(Ada) Night of 1999 and all the days after (dub).old.mp3");
    }

    static void Type(const QString& box, const QByteArray& text)
    {
        ClickMouse(Find(box));
        TypeText(Q3ID3Editor, text);
    }

    /// All that the window shows, from top to bottom.
    static QString Shown()
    {
        auto* genres = Find<TLegendComboBox>("LegendComboBox1");
        // With no genre chosen the index lies outside the list, and value() then gives an empty
        // text instead of failing.
        return QStringList({Find("TitleEdit")->Text(), Find("ArtistEdit")->Text(), Find("AlbumEdit")->Text(),
                            Find("YearEdit")->Text(), genres->Items()->Lines().value(genres->ItemIndex()),
                            Find("CommentEdit")->Text(), Find<TButton>("Button1")->Caption()})
            .join(u'|');
    }

    static TID3Tag PaddedTag(quint8 genre = 17)
    {
        // Padded with spaces instead of zeros, and with a year of " 87 ". The boxes show these
        // texts trimmed, yet that difference must not count as a change.
        const QByteArray fields = QByteArray("Day").leftJustified(30) + QByteArray("Bo").leftJustified(30)
                                  + QByteArray("Hits").leftJustified(30) + " 87 "
                                  + QByteArray("Good").leftJustified(30);
        return ReadTag(MakeFile("tag", "TAG" + fields + char(genre)));
    }
};

TEST_F(TagEditor, ConfirmingWithoutAChangeGivesNothing)
{
    const std::pair<quint8, QString> genres[] = {
        {17, "Rock"}, {78, "Rock & Roll"}, {125, "Dance Hall"}, {0, ""}, {126, ""}};
    for (const auto& genre : genres) {
        EXPECT_FALSE(
            Edit(PaddedTag(genre.first), [&] { EXPECT_EQ(Shown(), "Day|Bo|Hits|87|" + genre.second + "|Good|Ok"); }));
    }
    // Without the "TAG" marker the fields do not count, so the boxes stay empty although the bytes
    // are still there. The red set below must give way to purple when the editor opens.
    TID3Tag sound = PaddedTag();
    sound.SetMarker("mp3");
    Q3ID3Editor->SetGradientStopColor(clRed);
    EXPECT_FALSE(Edit(sound, [] {
        EXPECT_EQ(Shown(), "||||||Ok");
        EXPECT_EQ(Q3ID3Editor->GradientStopColor(), clPurple);
    }));
}

TEST_F(TagEditor, EachBoxFillsItsOwnFieldOfASongThatIsNotOpen)
{
    const QByteArray sound(200, 'm');
    const QString song = MakeFile("a.mp3", sound);
    Q4PlaylistForm->AddFileToPlayList(song);
    Q4PlaylistForm->CheckListBox1->SetItemIndex(0);

    WhenShown([] {
        Type("TitleEdit", "T");
        Type("ArtistEdit", QByteArray(35, 'a'));
        Type("AlbumEdit", "L");
        Type("YearEdit", "8x7");
        Type("CommentEdit", "C");
    });
    As<TButton>(Q4PlaylistForm->FindComponent(u"ViewID3Btn"))->Click();

    const auto field = [](const QByteArray& text, int width) { return text.leftJustified(width, '\0'); };
    // Of 35 typed letters 30 are kept, the x is dropped from "8x7", and a genre that was never
    // picked is written as 255.
    EXPECT_EQ(ReadFile(song), sound + "TAG" + field("T", 30) + QByteArray(30, 'a') + field("L", 30) + field("87", 4)
                                  + field("C", 30) + '\xFF');
}

TEST_F(TagEditor, AnEditThatCannotReachItsSongIsReported)
{
    const QString song = MakeFile("a.mp3", "sound");
    Q4PlaylistForm->AddFileToPlayList(song);
    Q4PlaylistForm->CheckListBox1->SetItemIndex(0);

    WhenShown([&] {
        Type("TitleEdit", "T");
        // The song disappears while the editor is open, so the write after the click on the button
        // must fail and must not create the file anew.
        QFile::remove(song);
    });
    const QString error = ErrorOf([] { As<TButton>(Q4PlaylistForm->FindComponent(u"ViewID3Btn"))->Click(); });
    EXPECT_EQ(error, "Unable to write the ID3 tag to " + song);
    EXPECT_FALSE(FileExists(song));
}

TEST_F(TagEditor, PickingAGenreIsAChange)
{
    const auto pickTheLast = [] {
        auto* genres = Find<TLegendComboBox>("LegendComboBox1");
        EXPECT_EQ(genres->Items()->Count(), 125);
        genres->SetFocus();
        PressKey(Q3ID3Editor, Qt::Key_End);
    };
    // The last row is "Vocal", while the genre numbered 125 is "Dance Hall": a row's index is not
    // its genre number.
    EXPECT_EQ(GenreName(Edit(PaddedTag(), pickTheLast).value().Genre), "Vocal");
    EXPECT_FALSE(Edit(PaddedTag(), pickTheLast, "Button2"));
}

TEST_F(TagEditor, ADoubleClickOnALabelCopiesTheSelection)
{
    const auto copy = [](int start, int length, const QString& panel) {
        Find("FileNameView")->Select(start, length);
        DoubleClickMouse(Find<TControl>(panel));
    };
    const std::optional<TID3Tag> tag = Edit(PaddedTag(), [&] {
        DoubleClickMouse(Find<TControl>("Panel2"));
        // Takes " 1999" with the space before it, five characters, and the year must stay 87.
        // Further down, the four from position 15 are accepted.
        copy(14, 5, "Panel4");
        EXPECT_EQ(Shown(), "Day|Bo|Hits|87|Rock|Good|Ok");
        // Covers positions 5 to 42, the title with a space at either end, which the box then
        // lacks.
        copy(5, 38, "Panel1");
        copy(1, 3, "Panel2");
        copy(6, 5, "Panel3");
        copy(15, 4, "Panel4");
        copy(44, 99, "Panel5");
        EXPECT_EQ(Shown(), "Night of 1999 and all the days after|Ada|Night|1999|Rock|dub)|Save");
    });
    // The box held 36 characters, but the field ends after 30, which is just behind "days".
    EXPECT_EQ(tag.value().Title.Text(), "Night of 1999 and all the days");
}

TEST_F(TagEditor, AGuessOutlastsItsMessageAndAnotherActivation)
{
    const std::optional<TID3Tag> tag = Edit(PaddedTag(), [] {
        DoubleClickMouse(Find<TControl>("QuorGuessPanel"));
        // Activation comes again when a message over the editor closes; it must not load the old
        // tag over the guess. Album and year stay, since the file name offers nothing for them.
        Q3ID3Editor->OnActivate(Q3ID3Editor);
        EXPECT_EQ(Shown(), "Night of 1999 and all the days after|Ada|Hits|87|Rock|dub|Save");
    });
    EXPECT_EQ(Dialogs.Messages,
              QStringList("Quor has guessed at the ID3 Tag\nYou can hit cancel to restore the old data."));
    EXPECT_EQ(tag.value().Comment.Text(), "dub");
}

} // namespace
