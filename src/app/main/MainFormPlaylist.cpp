// The main window's walk through the playlist. An entry's check means that it is still to be played, and the
// selection marks the current song's entry.

#include "app/main/MainForm.h"
#include "app/playlist/PlaylistForm.h"
#include "platform/Files.h"
#include "toolkit/widgets/CheckListBox.h"

namespace {

TCheckListBox* Names()
{
    return Q4PlaylistForm->CheckListBox1;
}

const TCheckListBox* Paths()
{
    return Q4PlaylistForm->CheckListBox2;
}

std::optional<int> FirstToPlay(int from)
{
    for (int index = from; index < Names()->Count(); ++index) {
        if (Names()->Checked(index))
            return index;
    }
    return std::nullopt;
}

/// The nearest entry before `index` that can be played. A song that was missing when it was handed in has a disabled
/// entry, which must stay unchecked; one that has gone since is passed over too.
std::optional<int> PlayableBefore(int index)
{
    for (int previous = index - 1; previous >= 0; --previous) {
        if (Names()->ItemEnabled(previous) && FileExists(Paths()->ItemText(previous)))
            return previous;
    }
    return std::nullopt;
}

} // namespace

bool TQ1MainForm::PlayNextSong()
{
    if (Paths()->Count() == 0)
        return false;
    LeaveCurrentSong(Paths()->Count());
    const std::optional<int> next = FirstToPlay(0);
    if (next)
        OpenEntry(*next);
    return next.has_value();
}

/// Begins with the entries from `first` on, which have just been handed in. None of them counts as played, not even
/// one for the current song.
bool TQ1MainForm::PlayEntries(int first)
{
    const std::optional<int> next = FirstToPlay(first);
    if (!next)
        return false;
    LeaveCurrentSong(first);
    OpenEntry(*next);
    return true;
}

bool TQ1MainForm::PlayPrevSong()
{
    SelectCurrentEntry(Paths()->Count());
    const std::optional<int> previous = PlayableBefore(Names()->ItemIndex());
    if (!previous)
        return false;
    Names()->SetChecked(*previous, true);
    OpenEntry(*previous);
    return true;
}

/// Whether the playlist has gone on from the song that ended.
bool TQ1MainForm::AdvanceAfterSong()
{
    // The user may have selected another row in the playlist editor meanwhile.
    if (FSongIsFromPlaylist)
        SelectCurrentEntry(Paths()->Count());
    if (Names()->ItemIndex() < 0 && Names()->Count() > 0)
        Names()->SetItemIndex(0);
    return IsCurrentEntrySelected() && PlayNextSong();
}

/// A song that is not among the first `entryCount` entries goes to the recent list instead.
void TQ1MainForm::LeaveCurrentSong(int entryCount)
{
    SelectCurrentEntry(entryCount);
    if (IsCurrentEntrySelected() && Names()->ItemIndex() < entryCount)
        Names()->SetChecked(Names()->ItemIndex(), false);
    else
        RememberCurrentSong();
}

/// The current song's first entry that is still to be played, or the last entry if that is the song's.
void TQ1MainForm::SelectCurrentEntry(int entryCount)
{
    const QString song = CurrentSong();
    for (int index = 0; index < entryCount; ++index) {
        if ((Names()->Checked(index) || index == entryCount - 1) && Paths()->ItemText(index) == song)
            return Names()->SetItemIndex(index);
    }
}

bool TQ1MainForm::IsCurrentEntrySelected() const
{
    return Names()->ItemIndex() >= 0 && Paths()->ItemText(Names()->ItemIndex()) == CurrentSong();
}

void TQ1MainForm::OpenEntry(int index)
{
    Names()->SetItemIndex(index);
    FSongIsFromPlaylist = true;
    OpenSong(Paths()->ItemText(index));
}
