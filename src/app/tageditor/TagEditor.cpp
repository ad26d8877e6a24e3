/*
 * Edits a working copy of an ID3 tag in a modal form and hands it back if it was changed. EditTag
 * stores the copy in TagData, FormShow has RefreshTag copy it into the boxes, and the change
 * handlers write each box back into TagData. They end in NoteChange, which turns the button's
 * caption to "Save". That caption is also the record of whether anything was touched, so
 * RefreshTag resets it only after the last box is filled.
 */
#include "app/tageditor/TagEditor.h"

#include "app/main/MainForm.h"
#include "app/songs/SongText.h"
#include "app/tageditor/LegendComboBox.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "toolkit/component/Classes.h"
#include "toolkit/widgets/Label.h"
#include "toolkit/widgets/MaskEdit.h"
#include "toolkit/widgets/MessageBoxes.h"
#include "toolkit/widgets/Panel.h"

namespace {

constexpr auto UnchangedCaption = "Ok";
constexpr auto ChangedCaption = "Save";

} // namespace

TQ3ID3Editor::TQ3ID3Editor(TComponent* owner)
    : TGradientForm(owner)
{
    // The global pointer follows the latest instance and, being a QPointer, turns null when that
    // form is destroyed.
    Q3ID3Editor = this;
    // Registered first, so that the classes are known by the time the description is read.
    RegisterClasses<TButton, TEdit, TLegendComboBox, TMaskEdit, TPanel, TShadowLabel>();
    ReadDescription("TagEditor");
}

std::optional<TID3Tag> TQ3ID3Editor::EditTag(const TID3Tag& tag, const QString& path)
{
    // A second request must not replace the edit that is under way.
    if (Visible())
        return std::nullopt;
    TagData = tag;
    // Only the part before the first dot is kept: "Song.live.mp3" shows as "Song".
    FileNameView->SetText(ExtractFileName(path).section(u'.', 0, 0));
    // The caption tells whether a box was touched at all. The comparison with the tag passed in is
    // for edits that ended where they began.
    if (ShowModal() != mrOk || Button1->Caption() == UnchangedCaption || TagsEqual(TagData, tag))
        return std::nullopt;
    return TagData;
}

void TQ3ID3Editor::FormCreate(TObject*)
{
    // The number travels behind the name so that it survives the sort. A "Rock" at 17 is sorted as
    // "Rock,17" and then split into the item "Rock" and the key "17". The split is at the last
    // comma, because a name may contain commas itself.
    QStringList genres;
    for (std::size_t number = 1; number < GenreNames.size(); ++number)
        genres.append(GenreNames[number] + (u',' + QString::number(number)));
    genres.sort(Qt::CaseInsensitive);
    for (const QString& genre : genres) {
        const qsizetype comma = genre.lastIndexOf(u',');
        LegendComboBox1->Items()->Add(genre.first(comma));
        LegendComboBox1->ItemKeys()->Add(genre.sliced(comma + 1));
    }
}

void TQ3ID3Editor::FormShow(TObject*)
{
    // The editor wears its own colours, whatever was made of them meanwhile.
    SetGradientStartColor(clBlack);
    SetGradientStopColor(clPurple);
    SetActiveControl(nullptr);
    FileNameView->Select(0, 0);
    if (TagData.IsTag())
        return RefreshTag();

    // The blank record carries no marker. NoteChange adds it with the user's first change.
    TID3Tag blank;
    blank.Genre = TID3Tag::NoGenre;
    TagData = blank;
    RefreshTag();
    // The boxes that were emptied have marked the record as a tag.
    TagData = blank;
}

void TQ3ID3Editor::FormActivate(TObject*)
{
    Q1MainForm->ApplyAlwaysOnTop(this);
}

void TQ3ID3Editor::RefreshTag()
{
    TitleEdit->SetText(TrimRight(TagData.Title.Text()));
    ArtistEdit->SetText(TrimRight(TagData.Artist.Text()));
    AlbumEdit->SetText(TrimRight(TagData.Album.Text()));
    YearEdit->SetText(Trim(TagData.Year.Text()));
    // Items and ItemKeys were filled in step, so the position of the key "17" is also the position
    // of its name.
    LegendComboBox1->SetItemIndex(LegendComboBox1->ItemKeys()->IndexOf(QString::number(TagData.Genre)));
    CommentEdit->SetText(TrimRight(TagData.Comment.Text()));
    Button1->SetCaption(UnchangedCaption);
}

void TQ3ID3Editor::TitleEditChange(TObject*)
{
    TagData.Title.SetText(TitleEdit->Text());
    NoteChange();
}

void TQ3ID3Editor::ArtistEditChange(TObject*)
{
    TagData.Artist.SetText(ArtistEdit->Text());
    NoteChange();
}

void TQ3ID3Editor::AlbumEditChange(TObject*)
{
    TagData.Album.SetText(AlbumEdit->Text());
    NoteChange();
}

void TQ3ID3Editor::YearEditChange(TObject*)
{
    // Emptied first, so that nothing of a longer entry can remain behind a shorter one.
    TagData.Year = {};
    TagData.Year.SetText(YearEdit->Text());
    NoteChange();
}

void TQ3ID3Editor::CommentEditChange(TObject*)
{
    TagData.Comment.SetText(CommentEdit->Text());
    NoteChange();
}

void TQ3ID3Editor::LegendComboBox1Change(TObject*)
{
    // The list is sorted by name, so the position says nothing about the genre; its key gives the
    // number.
    TagData.Genre = quint8(LegendComboBox1->ItemKeys()->At(LegendComboBox1->ItemIndex()).toInt());
    NoteChange();
}

void TQ3ID3Editor::NoteChange()
{
    TagData.SetMarker("TAG");
    Button1->SetCaption(ChangedCaption);
}

void TQ3ID3Editor::Panel1DblClick(TObject*)
{
    CopySelection(TitleEdit);
}

void TQ3ID3Editor::Panel2DblClick(TObject*)
{
    CopySelection(ArtistEdit);
}

void TQ3ID3Editor::Panel3DblClick(TObject*)
{
    CopySelection(AlbumEdit);
}

void TQ3ID3Editor::Panel4DblClick(TObject*)
{
    CopySelection(YearEdit, YearEdit->MaxLength());
}

void TQ3ID3Editor::Panel5DblClick(TObject*)
{
    CopySelection(CommentEdit);
}

void TQ3ID3Editor::CopySelection(TEdit* box, std::optional<int> maxLength)
{
    const QString selection = FileNameView->SelText();
    // The length is measured before trimming: with a limit of 4, "2001 " is refused although its
    // trimmed text would fit. A refused or empty selection leaves the box as it was.
    if (!selection.isEmpty() && (!maxLength || selection.size() <= *maxLength))
        box->SetText(Trim(selection));
    FileNameView->SetFocus();
}

void TQ3ID3Editor::QuorGuessPanelDblClick(TObject* sender)
{
    QString artist;
    QString title;
    QString version;
    GuessInfoFromFileName(NameWithoutExtension(FileNameView->Text()), artist, title, version);
    ArtistEdit->SetText(artist);
    TitleEdit->SetText(title);
    CommentEdit->SetText(version);
    // A guess counts as a change even where the boxes held it already.
    ArtistEditChange(sender);
    TitleEditChange(sender);
    CommentEditChange(sender);
    // Cancelling works because the guess went only into TagData, while the caller's tag stayed
    // untouched.
    ShowMessage("Quor has guessed at the ID3 Tag\rYou can hit cancel to restore the old data.");
}
