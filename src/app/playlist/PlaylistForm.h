#pragma once

#include "app/GradientForm.h"
#include "toolkit/widgets/CheckListBox.h"
#include "toolkit/widgets/Dialogs.h"
#include "toolkit/widgets/Label.h"

#include <optional>

/// The playlist editor, whose two lists are the playlist itself.
class TQ4PlaylistForm : public TGradientForm {
    Q_OBJECT

public:
    explicit TQ4PlaylistForm(TComponent* owner = nullptr);

    /// Appends a song, or a shortcut's target. A missing file's entry is unchecked and disabled.
    /// False, and nothing is added, while another call is waiting for a shortcut's message to be closed.
    bool AddFileToPlayList(const QString& fileName);
    /// An empty name asks the user for one.
    void LoadPlayListFromFile(const QString& fileName, bool append);
    /// Brings the main window's previous and next controls, and the selection, in line with the list.
    void PostListSetPlayerState();

    /// The names. A check means that the song is still to be played; the selection marks the current song.
    TField<TCheckListBox> CheckListBox1{this, "CheckListBox1"};
    /// The paths, at the same indexes. This list is never shown.
    TField<TCheckListBox> CheckListBox2{this, "CheckListBox2"};

public Q_SLOTS:
    void ClearListBtnClick(TObject* sender);

private Q_SLOTS:
    void FormCreate(TObject* sender);
    void FormActivate(TObject* sender);
    void FormClose(TObject* sender, TCloseAction& action);
    void CloseBtnClick(TObject* sender);
    void AddSongBtnClick(TObject* sender);
    void AddListBtnClick(TObject* sender);
    void LoadListBtnClick(TObject* sender);
    void SaveListBtnClick(TObject* sender);
    void ViewID3BtnClick(TObject* sender);
    void RemoveSongBtnClick(TObject* sender);
    void SpinButton1UpClick(TObject* sender);
    void SpinButton1DownClick(TObject* sender);
    void SpinButton1Enter(TObject* sender);
    void SpinButton1Exit(TObject* sender);
    void CheckListBox1DragOver(TObject* sender, TObject* source, int x, int y, TDragState state, bool& accept);
    void CheckListBox1DragDrop(TObject* sender, TObject* source, int x, int y);
    void CheckListBox1KeyUp(TObject* sender, int& key, TShiftState shift);

private:
    bool AddEntry(const QString& fileName, std::optional<bool> exists);
    void AppendChosenPlaylists();
    void MoveSelectedEntry(int to);
    int CurrentSongEntry() const;

    TField<TLabel> OrdAdjustLabel{this, "OrdAdjustLabel"};
    TField<TOpenDialog> OpenDialogF1{this, "OpenDialogF1"};
    TField<TOpenDialog> OpenDialog2{this, "OpenDialog2"};
    TField<TSaveDialog> SaveDialog1{this, "SaveDialog1"};

    bool FAdding = false;
};

inline QPointer<TQ4PlaylistForm> Q4PlaylistForm;
