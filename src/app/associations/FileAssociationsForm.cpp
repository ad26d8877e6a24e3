/*
 * Offers a box for each file type and registers the ticked ones for this program. FileTypes ties
 * each box to its shell component and description, and the other methods loop over that table.
 * CheckEnables brings the boxes in line with the desktop's current state, both when the window is
 * activated and after a registration.
 */
#include "app/associations/FileAssociationsForm.h"

#include "app/associations/ThemeIcon.h"
#include "app/main/MainForm.h"
#include "app/playlist/PlaylistForm.h"
#include "desktop/FTShell.h"
#include "morph/FormStorage.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "toolkit/component/Classes.h"
#include "toolkit/widgets/Buttons.h"
#include "toolkit/widgets/GroupBox.h"
#include "toolkit/widgets/Label.h"

TFileAssociationsForm::TFileAssociationsForm(TComponent* owner)
    : TGradientForm(owner)
{
    FileAssociationsForm = this;
    RegisterClasses<TButton, TCheckBox, TFormStorage, TFTShell, TGroupBox, TShadowLabel>();
    ReadDescription("FileAssociationsForm");
}

bool TFileAssociationsForm::IsSwitchedOff()
{
    return SameText(TIniFile("Quor.ini").ReadString("File Associations", "CheckBox4_Checked"), u"True");
}

bool TFileAssociationsForm::AllRegistered() const
{
    return std::ranges::all_of(FileTypes(), &TFileType::IsRegistered);
}

void TFileAssociationsForm::CheckEnables()
{
    bool anyLeft = false;
    for (const TFileType& type : FileTypes()) {
        // Boxes of types that are not registered stay as they are, so the user's choice survives a
        // new activation.
        if (type.IsRegistered()) {
            type.Box->SetEnabled(false);
            type.Box->SetChecked(true);
        }
        // This is read after the box may have been disabled, so with all three types registered
        // the button is disabled too.
        anyLeft |= type.Box->Enabled();
    }
    Button1->SetEnabled(anyLeft);
}

void TFileAssociationsForm::FormActivate(TObject*)
{
    Q1MainForm->ApplyAlwaysOnTop(this);
    CheckEnables();
}

void TFileAssociationsForm::FormClose(TObject*, TCloseAction&)
{
    Q4PlaylistForm->PostListSetPlayerState();
}

void TFileAssociationsForm::Button1Click(TObject*)
{
    for (const TFileType& type : FileTypes()) {
        // Registered types have ticked boxes as well, so the check for an enabled box is what
        // leaves them out.
        if (type.Box->Enabled() && type.Box->Checked())
            type.Register();
    }
    // The desktop is asked again here, so a type whose registration did not take effect keeps its
    // box enabled for another try.
    CheckEnables();
}

std::array<TFileAssociationsForm::TFileType, 3> TFileAssociationsForm::FileTypes() const
{
    constexpr const char* song = "Quor file (audio mpeg layer 3)";
    constexpr const char* playlist = "Quor Playlist file (audio mpeg layer 3)";
    return {{{CheckBox1, FTShell1, song}, {CheckBox2, FTShell2, playlist}, {CheckBox3, FTShell3, playlist}}};
}

bool TFileAssociationsForm::TFileType::IsRegistered() const
{
    return Shell->GetAssociatedApp() == ProgramFile();
}

void TFileAssociationsForm::TFileType::Register() const
{
    ProvideThemeIcon();
    Shell->SetIconPath(ProgramFile() + ",1");
    Shell->SetShowInNew(false);
    Shell->SetTypeName(Description);
    Shell->SetPathToApp(ProgramFile());
    // Register comes after the setters, so that it finds all the values in place.
    Shell->Register();
}
