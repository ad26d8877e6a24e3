// The main window's life cycle.

#include "app/main/MainForm.h"

#include "app/associations/FileAssociationsForm.h"
#include "app/playlist/PlaylistForm.h"
#include "app/songs/SongStream.h"
#include "controls/ExtProgressBar.h"
#include "controls/LCDLabel.h"
#include "controls/MinMax.h"
#include "controls/PxfLabel.h"
#include "controls/QCoolForm.h"
#include "controls/Slider.h"
#include "controls/TransparentButton.h"
#include "controls/URLLabel.h"
#include "desktop/MainInstance.h"
#include "desktop/NoTask.h"
#include "desktop/Recentlist.h"
#include "desktop/ShellLink.h"
#include "engine/MPEGPlayer.h"
#include "engine/Vumeter.h"
#include "inspector/Inspector.h"
#include "morph/AutoPropertiesStore.h"
#include "morph/FormStorage.h"
#include "morph/designer/FormDsg.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "toolkit/component/Classes.h"
#include "toolkit/component/StrHolder.h"
#include "toolkit/widgets/AppEvents.h"
#include "toolkit/widgets/Buttons.h"
#include "toolkit/widgets/Dialogs.h"
#include "toolkit/widgets/MessageBoxes.h"
#include "toolkit/widgets/Timer.h"
#include "toolkit/widgets/TrayIcon.h"

namespace {

TFileAssociationsForm* EnsureFileAssociationsForm()
{
    if (!FileAssociationsForm)
        Application().CreateForm<TFileAssociationsForm>();
    return FileAssociationsForm;
}

} // namespace

TQ1MainForm::TQ1MainForm(TComponent* owner)
    : TGradientForm(owner)
{
    Q1MainForm = this;
    RegisterClasses<TAppEvents, TMenuItem, TOpenDialog, TPopupMenu, TShadowLabel, TTimer, TTrayIcon>();
    RegisterClasses<TInspector, TMPEGPlayer, TVumeter>();
    RegisterClasses<TExtProgressBar, TLCDLabel, TlkURLLabel, TMinMax, TPxfFont, TPxfLabel, TQCoolForm, TSlider,
                    TTransparentButton>();
    RegisterClasses<TMainInstance, TNoTask, TRecentlist, TShellLink>();
    RegisterClasses<TColorDialog, TFormDsg>();
    RegisterClasses<TAutoPropertiesStore, TFormStorage, TSaveDialog, TStrHolder>();
    ReadDescription("MainForm");
    HookColourGrabber();
}

TQ1MainForm::~TQ1MainForm() = default;

void TQ1MainForm::FormCreate(TObject*)
{
    CurrentTag.SetMarker("NOT");
    LocateDecoderLibrary();
    OnDropFiles = {this, &TQ1MainForm::WMDropFiles};
    MPlayer->LoadDLL();
    ReadVolumesUpdate();
    MarkPicturesUnchanged();
}

/// Never in the current directory: opening a song in a downloaded folder would run whatever code lies there.
void TQ1MainForm::LocateDecoderLibrary()
{
    for (const QString& directory : {SystemDirectory(), ProgramDirectory()}) {
        MPlayer->SetPathToDLL(directory + u'/');
        if (FileExists(MPlayer->PathToDLL() + Mpeg::LibraryName))
            return;
    }
    ShowMessage(
        QString("Could not find mpegdll.dll in the\rcurrent or WINDOWS\\SYSTEM\rDirectory.\rLooked in %1 and %2.")
            .arg(SystemDirectory(), ProgramDirectory()));
    Application().Terminate(EXIT_FAILURE);
}

void TQ1MainForm::FormActivate(TObject*)
{
    KeepMaxPosition();
    ApplyAlwaysOnTop(this);
    // The start-up may show windows of its own, after which this one is activated again.
    if (!std::exchange(FStartupBegun, true))
        StartUp();
}

/// A step that fails is reported and costs only itself.
void TQ1MainForm::StartUp()
{
    // These two come before anything that can show a message, since the tray's commands work meanwhile.
    Application().CreateForm<TQ4PlaylistForm>();
    ConnectSongStream();

    // No slider wears its focus rectangle before the user has asked for it.
    SetFocus();
    Vumeter1->OpenMixer();
    UpdateMorphAboutBtn();
    ShowBalance();
    Application().Guarded([this] { ApplyPriority(); });
    Application().Guarded([this] { CheckAssociation(); });
    // The user may have left the program instead of answering.
    if (Application().IsTerminated())
        return;
    HandleEntries(TApplication::Arguments());
    PlayNextSong();
    StartupDone = true;

    MainInstance1->OnPassCommandLine = {this, &TQ1MainForm::WMPassCommandLine};
    MainInstance1->BeginDelivery();
}

void TQ1MainForm::CheckAssociation()
{
    // Building the window takes milliseconds, for which the first song would wait.
    if (!FileAssociationsForm && TFileAssociationsForm::IsSwitchedOff())
        return;
    TFileAssociationsForm* form = EnsureFileAssociationsForm();
    form->FormStorage1->RestorePlacement();
    if (form->CheckBox4->Checked() || form->AllRegistered())
        form->Hide();
    else if (form->Visible())
        form->Show();
    else
        form->ShowModal();
}

void TQ1MainForm::FormClose(TObject*, TCloseAction&)
{
    MPlayer->UnloadDLL();
}

void TQ1MainForm::FormDestroy(TObject*)
{
    Vumeter1->CloseMixer();
}

void TQ1MainForm::AppEvents1Idle(TObject*, bool&)
{
    // In edit mode, the pressed look is the morph author's to set.
    if (!EditMode2->Checked())
        UpdateButtonsDown();
    if (!TApplication::Active())
        ReadVolumesUpdate();
}

void TQ1MainForm::ExitQuor1Click(TObject*)
{
    Close();
}

void TQ1MainForm::PlayLists1Click(TObject*)
{
    Q4PlaylistForm->Show();
}

void TQ1MainForm::FileAssociations1Click(TObject*)
{
    EnsureFileAssociationsForm()->Show();
}

TTransparentButton* TQ1MainForm::ButtonNamed(const QString& name) const
{
    return As<TTransparentButton>(FindComponent(name));
}
