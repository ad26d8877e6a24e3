/*
 * Lets the user fill, load, save and reorder the playlist, kept as two lists with common indexes:
 * CheckListBox1 shows names and checks, CheckListBox2 holds the paths. Adding, moving or removing
 * an entry must touch both, or a name would stand for another song's path. Songs from the buttons
 * and from playlist files end in AddEntry, while the spin button and dragging share
 * MoveSelectedEntry. Q1MainForm supplies the current song and resolves shortcuts, and
 * PostListSetPlayerState brings its controls in line with the list.
 */
#include "app/playlist/PlaylistForm.h"

#include "app/main/MainForm.h"
#include "app/songs/PlaylistFile.h"
#include "app/songs/SongText.h"
#include "controls/TransparentButton.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "toolkit/component/Classes.h"
#include "toolkit/widgets/Buttons.h"
#include "toolkit/widgets/Panel.h"
#include "toolkit/widgets/SpinButton.h"
#include "toolkit/widgets/TrayIcon.h"

#include <QScopedValueRollback>

namespace {

/// A tray keeps its icons in the order of their arrival, so all four arrive anew.
void LineUpTrayIcons(bool canSkip)
{
    const std::array<std::pair<TTrayIcon*, bool>, 4> icons = {{{Q1MainForm->TrayIcon1, true},
                                                               {Q1MainForm->BackTrackTrayIcon, canSkip},
                                                               {Q1MainForm->PlayStopTrayIcon, true},
                                                               {Q1MainForm->NextTrackTrayIcon, canSkip}}};
    for (const auto& [icon, wanted] : icons)
        icon->SetActive(false);
    for (const auto& [icon, wanted] : icons)
        icon->SetActive(wanted);
}

} // namespace

TQ4PlaylistForm::TQ4PlaylistForm(TComponent* owner)
    : TGradientForm(owner)
{
    Q4PlaylistForm = this;
    RegisterClasses<TButton, TCheckListBox, TLabel, TOpenDialog, TPanel, TSaveDialog, TSpinButton>();
    ReadDescription("PlaylistForm");
}

bool TQ4PlaylistForm::AddFileToPlayList(const QString& fileName)
{
    return AddEntry(fileName, std::nullopt);
}

/// The caller who has just looked whether the file is there says so, which spares a second look at the disk.
bool TQ4PlaylistForm::AddEntry(const QString& fileName, std::optional<bool> exists)
{
    // ResolveShortcut can leave a message open, during which another call may arrive. That call is
    // turned away before it touches either list.
    if (FAdding)
        return false;
    const QScopedValueRollback adding(FAdding, true);
    QString song = fileName;
    if (IsShortcutName(fileName)) {
        song = Q1MainForm->ResolveShortcut(ExpandFileName(fileName));
        // What the caller knew was about the shortcut's own file, so the target has to be looked
        // up anew.
        exists.reset();
    }
    // A shortcut without a target adds nothing but still counts as handled; false is kept for a
    // call that came while another was running.
    if (song.isEmpty())
        return true;

    const bool isThere = exists ? *exists : FileExists(song);
    CheckListBox2->Add(isThere ? ExpandFileName(song) : song);
    CheckListBox1->Add(DisplayName(song), isThere, isThere);
    return true;
}

void TQ4PlaylistForm::LoadPlayListFromFile(const QString& fileName, bool append)
{
    // GetLongFileName turns a path that does not exist into an empty text. The question below
    // looks at the parameter instead, so only a caller who gave no name brings up the dialog.
    OpenDialogF1->SetFileName(GetLongFileName(ExpandFileName(fileName)));
    if (fileName.isEmpty() && !OpenDialogF1->Execute())
        return;
    if (!append)
        ClearListBtnClick(this);
    for (const TPlaylistSong& song : ReadPlaylist(OpenDialogF1->FileName()))
        AddEntry(song.Path, song.Exists);
}

void TQ4PlaylistForm::PostListSetPlayerState()
{
    const int count = CheckListBox2->Count();
    Q1MainForm->NextBtn->SetEnabled(count > 0);
    Q1MainForm->PrevBtn->SetEnabled(count > 0);
    if (count == 0) {
        Q1MainForm->BackTrackTrayIcon->SetActive(false);
        Q1MainForm->NextTrackTrayIcon->SetActive(false);
        return;
    }
    // Skipping by tray icon needs a second song, whereas the main window's two buttons are enabled
    // from the first one on.
    LineUpTrayIcons(count > 1);
    // Unlike FormActivate, this also passes on the negative index of a current song that is not in
    // the list.
    CheckListBox1->SetItemIndex(CurrentSongEntry());
}

void TQ4PlaylistForm::FormCreate(TObject*)
{
    OnDropFiles = {this, [](const QStringList& paths) {
                       for (const QString& path : paths)
                           Q1MainForm->HandleEntry(path);
                   }};
}

void TQ4PlaylistForm::FormActivate(TObject*)
{
    Q1MainForm->ApplyAlwaysOnTop(this);
    // If the current song is not in the list, the user's own selection stays.
    if (const int entry = CurrentSongEntry(); entry >= 0)
        CheckListBox1->SetItemIndex(entry);
}

void TQ4PlaylistForm::FormClose(TObject*, TCloseAction&)
{
    // The editing handlers of this form leave the main window's previous and next controls as they
    // are; closing the form brings them up to date.
    PostListSetPlayerState();
}

void TQ4PlaylistForm::CloseBtnClick(TObject*)
{
    Close();
}

void TQ4PlaylistForm::AddSongBtnClick(TObject*)
{
    if (!OpenDialog2->Execute())
        return;
    for (const QString& song : OpenDialog2->Files())
        AddFileToPlayList(song);
}

void TQ4PlaylistForm::AddListBtnClick(TObject*)
{
    if (OpenDialogF1->Execute())
        AppendChosenPlaylists();
}

void TQ4PlaylistForm::LoadListBtnClick(TObject* sender)
{
    // The question comes before the clearing, so that cancelling keeps the present list.
    if (!OpenDialogF1->Execute())
        return;
    ClearListBtnClick(sender);
    AppendChosenPlaylists();
}

void TQ4PlaylistForm::SaveListBtnClick(TObject*)
{
    if (CheckListBox2->Count() > 0 && SaveDialog1->Execute())
        WritePlaylist(SaveDialog1->FileName(), CheckListBox2->ItemTexts());
}

void TQ4PlaylistForm::ViewID3BtnClick(TObject*)
{
    if (const int entry = CheckListBox1->ItemIndex(); entry >= 0)
        Q1MainForm->EditSongTag(CheckListBox2->ItemText(entry));
}

void TQ4PlaylistForm::RemoveSongBtnClick(TObject*)
{
    const int entry = CheckListBox1->ItemIndex();
    if (entry < 0)
        return;
    CheckListBox2->Delete(entry);
    CheckListBox1->Delete(entry);
    // The selection goes to the entry above: removing entry 3 selects 2, and removing entry 0
    // selects the one that takes its place.
    CheckListBox1->SetItemIndex(std::max(entry - 1, 0));
}

void TQ4PlaylistForm::ClearListBtnClick(TObject*)
{
    CheckListBox2->Clear();
    CheckListBox1->Clear();
}

void TQ4PlaylistForm::SpinButton1UpClick(TObject*)
{
    // On the first entry this asks for place -1, which MoveSelectedEntry ignores, so the handler
    // needs no check of its own.
    MoveSelectedEntry(CheckListBox1->ItemIndex() - 1);
}

void TQ4PlaylistForm::SpinButton1DownClick(TObject*)
{
    MoveSelectedEntry(CheckListBox1->ItemIndex() + 1);
}

void TQ4PlaylistForm::SpinButton1Enter(TObject*)
{
    OrdAdjustLabel->SetVisible(true);
}

void TQ4PlaylistForm::SpinButton1Exit(TObject*)
{
    OrdAdjustLabel->Hide();
}

void TQ4PlaylistForm::CheckListBox1DragOver(TObject*, TObject*, int, int, TDragState, bool& accept)
{
    accept = true;
}

void TQ4PlaylistForm::CheckListBox1DragDrop(TObject*, TObject*, int, int y)
{
    // Only the height counts, so that a drop on the frame or the scroll bar does not pass for one below the last entry.
    const int target = CheckListBox1->ItemAtHeight(y);
    // A drop below the last entry finds none at that height and moves the selected entry to the
    // end.
    MoveSelectedEntry(target >= 0 ? target : CheckListBox1->Count() - 1);
}

void TQ4PlaylistForm::CheckListBox1KeyUp(TObject* sender, int& key, TShiftState)
{
    if (key == Qt::Key_Insert)
        AddSongBtnClick(sender);
    else if (key == Qt::Key_Delete)
        RemoveSongBtnClick(sender);
}

void TQ4PlaylistForm::AppendChosenPlaylists()
{
    for (const QString& playlist : OpenDialogF1->Files())
        LoadPlayListFromFile(playlist, true);
}

void TQ4PlaylistForm::MoveSelectedEntry(int to)
{
    // Both indexes are checked before either list changes, so a refused move cannot leave the
    // lists out of step. Without a selection, the down button asks for place 0, and the test of
    // the source index stops it.
    const int from = CheckListBox1->ItemIndex();
    if (from < 0 || to < 0 || to >= CheckListBox1->Count())
        return;
    CheckListBox2->MoveItem(from, to);
    CheckListBox1->MoveItem(from, to);
}

int TQ4PlaylistForm::CurrentSongEntry() const
{
    return CheckListBox2->IndexOf(Q1MainForm->CurrentSong());
}
