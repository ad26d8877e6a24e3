// The open song: the stream that the player reads, its tag and its text.

#include "app/main/MainForm.h"
#include "app/songs/SongStream.h"
#include "app/songs/SongText.h"
#include "app/tageditor/TagEditor.h"
#include "controls/PxfLabel.h"
#include "controls/TransparentButton.h"
#include "engine/MPEGPlayer.h"
#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Label.h"
#include "toolkit/widgets/TrayIcon.h"

namespace {

// The context is the pointer that MPlayerOpenStream handed out. FSongStream owns the object, so
// the pointer is good only until MPlayerCloseStream.
TSongStream& StreamOf(void* context)
{
    return *static_cast<TSongStream*>(context);
}

} // namespace

// A timer error goes to the same PlaybackFailed that Drive uses, so both kinds of failure close
// the player and show it as stopped.
void TQ1MainForm::ConnectSongStream()
{
    MPlayer->OnOpenStream = {this, &TQ1MainForm::MPlayerOpenStream};
    MPlayer->OnCloseStream = {this, &TQ1MainForm::MPlayerCloseStream};
    MPlayer->OnRestartStream = {this, &TQ1MainForm::MPlayerRestartStream};
    MPlayer->OnGetStreamSize = {this, &TQ1MainForm::MPlayerGetStreamSize};
    MPlayer->OnSeekStream = {this, &TQ1MainForm::MPlayerSeekStream};
    MPlayer->OnReadStream = {this, &TQ1MainForm::MPlayerReadStream};
    MPlayer->OnTimerError = {this, &TQ1MainForm::PlaybackFailed};
}

// CurrentTag is a copy that the user may edit, while the stream keeps the tag as it was read.
// MPlayerCloseStream compares the two to see whether anything needs writing.
void TQ1MainForm::MPlayerOpenStream(bool& nonseekable, void*& context)
{
    FSongStreamPath = MPlayer->StreamName();
    FSongStream = std::make_unique<TSongStream>(FSongStreamPath);
    CurrentTag = FSongStream->Tag();
    context = FSongStream.get();
    nonseekable = false;
}

void TQ1MainForm::MPlayerCloseStream(void*)
{
    // Both members are emptied before SaveTag can throw, so a failed write leaves no old stream or
    // tag behind for the next song.
    const std::unique_ptr<TSongStream> stream = std::move(FSongStream);
    const TID3Tag tag = std::exchange(CurrentTag, {});
    // Against the tag as it was read, so that only the user's own edit is ever written.
    if (stream && tag.IsTag() && !TagsEqual(tag, stream->Tag()))
        SaveTag(FSongStreamPath, tag);
}

void TQ1MainForm::MPlayerRestartStream(void* context, bool& succeeded)
{
    // Success means that the seek really arrived at position 0.
    succeeded = StreamOf(context).Seek(0, 0) == 0;
}

void TQ1MainForm::MPlayerReadStream(void* context, void* buffer, int count, int& read, bool& succeeded)
{
    read = StreamOf(context).Read(buffer, count);
    // Set whatever the count was, so a short read shows in `read` alone.
    succeeded = true;
}

void TQ1MainForm::MPlayerSeekStream(void* context, int offset, int moveMethod, int& position)
{
    position = StreamOf(context).Seek(offset, moveMethod);
}

void TQ1MainForm::MPlayerGetStreamSize(void* context, int& size)
{
    size = StreamOf(context).Size();
}

QString TQ1MainForm::GetSongCaption() const
{
    return SongCaption(CurrentTag, CurrentSong());
}

void TQ1MainForm::ShowSongText()
{
    const QString text = GetSongCaption();
    SongAndArtist->SetCaption(text);
    InternationalSongAndArtist->SetCaption(text);
    Application().SetTitle("Quor: " + text);
    TrayIcon1->SetHint(Application().Title());
}

void TQ1MainForm::ID3InfoBtnClick(TObject*)
{
    // SetTransportState leaves at least one of the two enabled in each of its states, so the click
    // is ignored only while neither has been enabled.
    if (PlayBtn->Enabled() || StopBtn->Enabled())
        EditSongTag(CurrentSong());
}

// An edit to the open song only replaces CurrentTag and reaches the file when the stream is
// closed; for another song it is written at once.
void TQ1MainForm::EditSongTag(const QString& path)
{
    // Asked twice, because songs go on behind the editor.
    const auto isOpen = [&] { return FSongStream && FSongStreamPath == path; };

    // The open song's tag comes from memory, because it may hold an earlier edit that is not in
    // the file yet.
    const TID3Tag shown = isOpen() ? CurrentTag : ReadTag(path);
    const std::optional<TID3Tag> edited = Q3ID3Editor->EditTag(shown, path);
    if (!edited || !edited->IsTag() || TagsEqual(*edited, shown))
        return;
    // If the song was closed while the editor was up, no later close would write this edit, so it
    // is saved here.
    if (!isOpen())
        return SaveTag(path, *edited);
    CurrentTag = *edited;
    ShowSongText();
}
