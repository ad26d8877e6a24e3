// The ways by which songs reach the main window.

#include "app/main/MainForm.h"
#include "app/playlist/PlaylistForm.h"
#include "app/songs/PlaylistFile.h"
#include "controls/TransparentButton.h"
#include "desktop/Recentlist.h"
#include "desktop/ShellLink.h"
#include "engine/MPEGPlayer.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "toolkit/widgets/CheckListBox.h"
#include "toolkit/widgets/Dialogs.h"
#include "toolkit/widgets/MessageBoxes.h"

// The shortcut is resolved before the kind of file is judged, so a shortcut to a playlist adds
// that playlist's songs and not the playlist file itself.
void TQ1MainForm::HandleEntry(const QString& name)
{
    QString path = ExpandFileName(name);
    if (IsShortcutName(path))
        path = ResolveShortcut(path);
    if (IsPlaylistName(path))
        Q4PlaylistForm->LoadPlayListFromFile(path, true);
    else
        Q4PlaylistForm->AddFileToPlayList(path);
    Q4PlaylistForm->PostListSetPlayerState();
}

void TQ1MainForm::HandleEntries(const QStringList& names)
{
    // Each name has its own guard, so one that fails does not keep the rest from being added.
    for (const QString& name : names)
        Application().Guarded([&] { HandleEntry(name); });
}

QString TQ1MainForm::ResolveShortcut(const QString& path)
{
    // One ShellLink1 serves every shortcut, so it is cleared before it takes the next path.
    ShellLink1->Clear();
    ShellLink1->SetPath(path);
    return ShellLink1->Target();
}

void TQ1MainForm::WMDropFiles(const QStringList& names)
{
    Q4PlaylistForm->ClearListBtnClick(this);
    HandleEntries(names);
    Q4PlaylistForm->PostListSetPlayerState();
    PlayEntries(0);
}

// Unlike a drop, this keeps the playlist and lets a playing song go on.
void TQ1MainForm::WMPassCommandLine(const QStringList& names)
{
    // Taken before the new entries arrive, the count is the index of the first of them: with 5
    // entries present, playback tries from index 5. If nothing can be played from there,
    // PlayNextSong looks for any entry still to play.
    const int firstNew = Q4PlaylistForm->CheckListBox2->Count();
    HandleEntries(names);
    if (!MPlayer->Playing() && !PlayEntries(firstNew))
        PlayNextSong();
}

void TQ1MainForm::OpenBtnClick(TObject*)
{
    if (!OpenDialog1->Execute())
        return;
    // The dialog's name is the current song's. The player knows which that is now: songs go on behind the dialog.
    OpenDialog1->SetFileName(MPlayer->StreamName());

    Q4PlaylistForm->ClearListBtnClick(this);
    HandleEntries(OpenDialog1->Files());
    // Must precede PlayEntries, after which CurrentSong would name the newly opened song.
    RememberCurrentSong();
    PlayEntries(0);
}

void TQ1MainForm::OpenBtnMouseUp(TObject*, TMouseButton button, TShiftState, int x, int y)
{
    // The mouse position counts from the button's corner, so the corners of window and button are
    // added to it.
    if (button == mbRight)
        PopupMenu1->Popup(Bounds().topLeft() + OpenBtn->Bounds().topLeft() + QPoint(x, y));
}

void TQ1MainForm::PopupMenu1Popup(TObject*)
{
    // The copies from the previous popup go first, or the entries would pile up. The pointers turn
    // null if an item has been deleted elsewhere.
    for (const QPointer<TMenuItem>& item : std::exchange(RecentItems, {})) {
        if (item)
            item->Free();
    }
    for (const TMenuItem* entry : Crap1->Items()) {
        auto* copy = new TMenuItem(this);
        copy->SetCaption(entry->Caption());
        copy->OnClick = entry->OnClick;
        PopupMenu1->Items()->Add(copy);
        RecentItems.append(copy);
    }
}

void TQ1MainForm::Recentlist1Click(TObject*)
{
    const QString path = Recentlist1->FileName();
    if (!FileExists(path))
        return ShowMessage("File Moved!");
    RememberCurrentSong();
    // This song is opened directly, without a playlist entry of its own.
    FSongIsFromPlaylist = false;
    OpenSong(path);
}

void TQ1MainForm::RememberCurrentSong()
{
    if (!CurrentSong().isEmpty())
        Recentlist1->AddFile(CurrentSong());
}
