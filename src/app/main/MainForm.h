#pragma once

#include "app/GradientForm.h"
#include "app/main/MorphFile.h"
#include "app/songs/ID3Tag.h"

class TColorDialog;
class TExtProgressBar;
class TFormDsg;
class TFormStorage;
class TInspector;
class TLCDLabel;
class TlkURLLabel;
class TMainInstance;
class TMinMax;
class TMPEGPlayer;
class TNoTask;
class TOpenDialog;
class TPxfLabel;
class TQCoolForm;
class TRecentlist;
class TSaveDialog;
class TShadowLabel;
class TShellLink;
class TSlider;
class TSongStream;
class TStrHolder;
class TTimer;
class TTransparentButton;
class TTrayIcon;
class TVumeter;

/// The skin's buttons, in the order in which morphs list their glyphs.
inline constexpr std::array ButtonNames{"OpenBtn", "PlayListBtn", "PlayBtn",    "PrevBtn",      "PauseBtn",
                                        "StopBtn", "NextBtn",     "ID3InfoBtn", "MorphAboutBtn"};

/// The player's main window. Its methods are spread over one file for each concern, which the sections below name.
class TQ1MainForm : public TGradientForm {
    Q_OBJECT

public:
    explicit TQ1MainForm(TComponent* owner);
    ~TQ1MainForm() override;

    TField<TMPEGPlayer> MPlayer{this, "MPlayer"};
    TField<TVumeter> Vumeter1{this, "Vumeter1"};
    TField<TTimer> Timer2{this, "Timer2"};
    TField<TMainInstance> MainInstance1{this, "MainInstance1"};
    TField<TNoTask> NoTask1{this, "NoTask1"};
    TField<TShellLink> ShellLink1{this, "ShellLink1"};
    TField<TRecentlist> Recentlist1{this, "Recentlist1"};
    TField<TOpenDialog> OpenDialog1{this, "OpenDialog1"};
    TField<TInspector> Inspector1{this, "Inspector1"};
    TField<TMinMax> MinMax1{this, "MinMax1"};
    TField<TQCoolForm> MaskForm{this, "MaskForm"};

    TField<TTransparentButton> OpenBtn{this, "OpenBtn"};
    TField<TTransparentButton> PlayBtn{this, "PlayBtn"};
    TField<TTransparentButton> PrevBtn{this, "PrevBtn"};
    TField<TTransparentButton> PauseBtn{this, "PauseBtn"};
    TField<TTransparentButton> StopBtn{this, "StopBtn"};
    TField<TTransparentButton> NextBtn{this, "NextBtn"};
    TField<TTransparentButton> MorphAboutBtn{this, "MorphAboutBtn"};
    TField<TlkURLLabel> URLLabel1{this, "URLLabel1"};
    TField<TPxfLabel> SongAndArtist{this, "SongAndArtist"};
    TField<TShadowLabel> InternationalSongAndArtist{this, "InternationalSongAndArtist"};
    TField<TLCDLabel> PosLabel{this, "PosLabel"};
    TField<TSlider> SongPositionSlider{this, "SongPositionSlider"};
    TField<TSlider> VolumeTrackBar{this, "VolumeTrackBar"};
    TField<TSlider> BalanceTrackBar{this, "BalanceTrackBar"};
    TField<TShadowLabel> BalanceLabel{this, "BalanceLabel"};
    TField<TExtProgressBar> LeftVolumeLevelBar{this, "LeftVolumeLevelBar"};
    TField<TExtProgressBar> RightVolumeLevelBar{this, "RightVolumeLevelBar"};
    TField<TShadowLabel> LeftVolumeLevelNumber{this, "LeftVolumeLevelNumber"};
    TField<TShadowLabel> RightVolumeLevelNumber{this, "RightVolumeLevelNumber"};

    TField<TFormStorage> MorphData{this, "MorphData"};
    /// Names the glyphs and the logo that a morph brings.
    TField<TStrHolder> MorphInfo{this, "MorphInfo"};
    TField<TStrHolder> MorphToLoadNextStart{this, "MorphToLoadNextStart"};
    TField<TTimer> AutoMorphLoaderTimer{this, "AutoMorphLoaderTimer"};
    TField<TOpenDialog> MorphOpenDialog{this, "MorphOpenDialog"};
    TField<TSaveDialog> MorphSaveDialog{this, "MorphSaveDialog"};

    TField<TPopupMenu> PopupMenu1{this, "PopupMenu1"};
    /// Never shown: the recent list keeps its entries here, and PopupMenu1 shows copies of them.
    TField<TMenuItem> Crap1{this, "Crap1"};
    TField<TMenuItem> Stayontop1{this, "Stayontop1"};
    TField<TMenuItem> LoopedCB{this, "LoopedCB"};
    TField<TMenuItem> Iconintrayonly1{this, "Iconintrayonly1"};
    TField<TMenuItem> DontAutoloadLastMorph1{this, "DontAutoloadLastMorph1"};
    TField<TMenuItem> HighPriority1{this, "HighPriority1"};

    TField<TFormDsg> FormDsg1{this, "FormDsg1"};
    TField<TColorDialog> ColorDialog1{this, "ColorDialog1"};
    TField<TMenuItem> EditMode2{this, "EditMode2"};
    TField<TMenuItem> EditMorphCredits1{this, "EditMorphCredits1"};
    TField<TMenuItem> Unmask1{this, "Unmask1"};
    TField<TMenuItem> Remask1{this, "Remask1"};
    TField<TMenuItem> ToggleTitleBar1{this, "ToggleTitleBar1"};
    TField<TMenuItem> WindowStyle1{this, "WindowStyle1"};
    TField<TMenuItem> NormalBorder1{this, "NormalBorder1"};
    TField<TMenuItem> ToolbarBorder1{this, "ToolbarBorder1"};

    TField<TTrayIcon> TrayIcon1{this, "TrayIcon1"};
    TField<TTrayIcon> BackTrackTrayIcon{this, "BackTrackTrayIcon"};
    TField<TTrayIcon> PlayStopTrayIcon{this, "PlayStopTrayIcon"};
    TField<TTrayIcon> NextTrackTrayIcon{this, "NextTrackTrayIcon"};

    /// The first activation has run to its end.
    bool StartupDone = false;
    /// The open song's tag. An edit reaches the file when the song is closed.
    TID3Tag CurrentTag;

    /// The path of the song that was opened last; empty before the first.
    QString CurrentSong() const;
    /// Puts a song, a playlist's songs or a shortcut's target at the end of the playlist. Never starts a song.
    void HandleEntry(const QString& name);
    /// Empty, after a message, when the file is no shortcut.
    QString ResolveShortcut(const QString& path);

    /// Marks the current song's entry as played and opens the first entry still to play. False when there is none.
    bool PlayNextSong();
    /// Opens the entry before the current song's and marks it to be played again. False when there is none.
    bool PlayPrevSong();

    QString GetSongCaption() const;
    /// Shows the tag editor for any song, open or not, and applies what the user saves to that song.
    void EditSongTag(const QString& path);

    void ReadVolumesUpdate();
    void WriteVolumesUpdate();
    /// Stops the level display while the window is rebuilt.
    void SuspendGEUpdates();
    void ResumeGEUpdates();

    /// A morph that cannot be read raises an error and leaves the window as it was.
    void LoadMorph(const QString& fileName);
    /// A failure raises an error and leaves each file either as it was or complete.
    void SaveMorph(const QString& fileName);
    void UpdateMorphAboutBtn();

    /// Offers to register the file types that are not Quor's, unless the user has asked not to be bothered.
    void CheckAssociation();

    /// Gives one of the player's windows the state of "Always On Top".
    void ApplyAlwaysOnTop(TForm* form) const;

public Q_SLOTS:
    // MainForm.cpp
    void FormCreate(TObject*);
    void FormActivate(TObject*);
    void FormClose(TObject*, TCloseAction&);
    void FormDestroy(TObject*);
    void AppEvents1Idle(TObject*, bool&);
    void ExitQuor1Click(TObject*);
    void PlayLists1Click(TObject*);
    void FileAssociations1Click(TObject*);

    // MainFormIntake.cpp
    void OpenBtnClick(TObject*);
    void OpenBtnMouseUp(TObject*, TMouseButton button, TShiftState, int x, int y);
    void PopupMenu1Popup(TObject*);
    void Recentlist1Click(TObject*);

    // MainFormTransport.cpp
    void PlayBtnClick(TObject*);
    void PauseBtnClick(TObject*);
    void StopBtnClick(TObject*);
    void NextBtnClick(TObject*) { PlayNextSong(); }
    void PrevBtnClick(TObject*) { PlayPrevSong(); }
    void NextTrackTrayIconClick(TObject* sender) { NextBtnClick(sender); }
    void BackTrackTrayIconClick(TObject* sender) { PrevBtnClick(sender); }
    void PlayStopTrayIconClick(TObject*);
    void MPlayerPlayEnd(TObject*);
    void MPlayerPosUpdate(int, int);
    void SongPositionSliderChange(TObject*);
    void SongPositionSliderStopTracking(TObject*);
    void PosLabelClick(TObject*);

    // MainFormSong.cpp
    void ID3InfoBtnClick(TObject*);

    // MainFormInspector.cpp
    void Inspector1FilterProperty(TObject*, const QString& propName, bool& isOk);

    // MainFormVolume.cpp
    void BalanceTrackBarChange(TObject*);
    void VolumeTrackBarChange(TObject*);
    void BalanceLabelClick(TObject*);
    void Timer2Timer(TObject*);

    // MainFormMorphs.cpp
    void SaveLayout1Click(TObject*);
    void LoadMorph1Click(TObject*);
    void AutoMorphLoaderTimerTimer(TObject*);
    void MorphAboutBtnClick(TObject*);
    void About1Click(TObject*);
    void TrayIcon1DblClick(TObject* sender) { About1Click(sender); }

    // MainFormWindow.cpp
    void FormMouseDown(TObject*, TMouseButton button, TShiftState, int x, int y);
    void FormMouseMove(TObject*, TShiftState, int x, int y);
    void FormMouseUp(TObject*, TMouseButton, TShiftState, int, int);
    void PlayListBtnClick(TObject* sender) { PlayLists1Click(sender); }
    void Stayontop1Click(TObject*);
    void LoopedCBClick(TObject*);
    void Iconintrayonly1Click(TObject*);
    void DontAutoloadLastMorph1Click(TObject*);
    void HighPriority1Click(TObject*);
    void TrayIcon1Click(TObject*);
    void AppEvents1Activate(TObject*);
    void AppEvents1ActiveFormChange(TObject*);
    void AppEvents1Minimize(TObject*);
    void AppEvents1Restore(TObject*);

    // MainFormEditMode.cpp
    void EditMode2Click(TObject*);
    void EditMode1Click(TObject*);
    void PropertiesEditor1Click(TObject*);
    void EditMorphCredits1Click(TObject*);
    void FormCloseQuery(TObject*, bool& canClose);
    void FormDsg1SelectObject(TObject*, TComponent* component, int, int);
    void FormDsg1DeleteObject(TObject*, TComponent* component, int, int, bool& canDelete);

    // MainFormEditMenu.cpp
    void EditModePopupPopup(TObject*);
    void Unmask1Click(TObject*);
    void Remask1Click(TObject*);
    void ToggleTitleBar1Click(TObject*);
    void NormalBorder1Click(TObject*) { ChangeBorderStyle(bsSizeable); }
    void ToolbarBorder1Click(TObject*) { ChangeBorderStyle(bsSizeToolWin); }
    void LoadPicture1Click(TObject*);
    void LoadMask1Click(TObject*);
    void ClearBackground1Click(TObject*);
    void ClearMask1Click(TObject*);
    void OpenFileButton1Click(TObject*) { RestoreGlyph("OpenBtn"); }
    void PlayListButton1Click(TObject*) { RestoreGlyph("PlayListBtn"); }
    void PlayButton1Click(TObject*) { RestoreGlyph("PlayBtn"); }
    void LastTrackButton1Click(TObject*) { RestoreGlyph("PrevBtn"); }
    void PauseButton1Click(TObject*) { RestoreGlyph("PauseBtn"); }
    void StopButton1Click(TObject*) { RestoreGlyph("StopBtn"); }
    void NextTrackButton1Click(TObject*) { RestoreGlyph("NextBtn"); }
    void ID3TagButton1Click(TObject*) { RestoreGlyph("ID3InfoBtn"); }
    void MorphInfoButton1Click(TObject*) { RestoreGlyph("MorphAboutBtn"); }

    // MainFormColourTools.cpp
    void ColourGrabber1Click(TObject*);
    void ColourCodeFinder1Click(TObject*);

    // Handlers that a form image may name, though the built-in description has no work for them.
    void Label1Click(TObject* sender) { BalanceLabelClick(sender); }
    void SecretPanel1MouseUp(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)
    {
        FormMouseUp(sender, button, shift, x, y);
    }
    void FormKeyDown(TObject*, int&, TShiftState) {}
    void SnapToGrid1MouseDown(TObject*, TMouseButton, TShiftState, int, int) {}
    void VolSliderChange(TObject*) {}
    void PriorityComboChange(TObject*) {}

private:
    enum class TTransportState { Stopped, Playing, Paused };

    // MainForm.cpp
    void LocateDecoderLibrary();
    void StartUp();
    TTransparentButton* ButtonNamed(const QString& name) const;

    // MainFormIntake.cpp
    void WMDropFiles(const QStringList& names);
    void WMPassCommandLine(const QStringList& names);
    void HandleEntries(const QStringList& names);
    void RememberCurrentSong();

    // MainFormPlaylist.cpp
    bool PlayEntries(int first);
    void LeaveCurrentSong(int entryCount);
    void SelectCurrentEntry(int entryCount);
    bool IsCurrentEntrySelected() const;
    bool AdvanceAfterSong();
    void OpenEntry(int index);

    // MainFormTransport.cpp
    void OpenSong(const QString& path);
    void RestartSong();
    void TogglePause();
    bool SongFileIsThere();
    void Drive(const std::function<void()>& operation);
    void PlaybackFailed(const Exception& error);
    void UpdatePlayerDisplay();
    void SetTransportState(TTransportState state);
    void UpdateButtonsDown();

    // MainFormSong.cpp
    void ConnectSongStream();
    void MPlayerOpenStream(bool& nonseekable, void*& context);
    void MPlayerCloseStream(void* context);
    void MPlayerRestartStream(void* context, bool& succeeded);
    void MPlayerReadStream(void* context, void* buffer, int count, int& read, bool& succeeded);
    void MPlayerSeekStream(void* context, int offset, int moveMethod, int& position);
    void MPlayerGetStreamSize(void* context, int& size);
    void ShowSongText();

    // MainFormVolume.cpp
    void ShowBalance();

    // MainFormMorphs.cpp
    TMorphPictures PicturesToSave() const;
    void ResetSkin();
    void MarkPicturesUnchanged();
    void RestoreMorphProperties(TIniFile& morph);

    // MainFormWindow.cpp
    void ApplyPriority();
    void KeepMaxPosition();

    // MainFormEditMode.cpp
    void SetEditMode(bool on);
    void RestoreCursor();

    // MainFormEditMenu.cpp
    void WithoutGEUpdates(const std::function<void()>& change);
    void ChangeBorderStyle(TFormBorderStyle style);
    void CheckWindowStyle();
    void RestoreGlyph(const QString& buttonName);

    // MainFormColourTools.cpp
    void HookColourGrabber();
    bool GrabColour(const TInputMessage& message);

    bool FStartupBegun = false;
    QList<QPointer<TMenuItem>> RecentItems;

    std::unique_ptr<TSongStream> FSongStream;
    QString FSongStreamPath;
    bool FSongIsFromPlaylist = false;
    bool ShowTimeLeft = false;
    bool FUpdatingPos = false;

    /// As last read from the device or written to it.
    int FBalance = 0;
    /// False during a read or a write, whose slider changes must not start another.
    bool VolumeUpdateEnabled = true;

    bool FDragging = false;
    int FDragX = 0;
    int FDragY = 0;
};

inline QPointer<TQ1MainForm> Q1MainForm;
