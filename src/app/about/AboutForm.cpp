/*
 * Shows the about window's two pages by moving panels in and out of view, and lets the morph's
 * page be edited in place. EditCredits turns on the designer's edit mode and lays out the morph
 * page alone, and FormClose undoes both. The designer's events rely on the main window for its
 * inspector and for the decision about deletions.
 */
#include "app/about/AboutForm.h"

#include "app/main/MainForm.h"
#include "controls/URLLabel.h"
#include "inspector/Inspector.h"
#include "morph/FormStorage.h"
#include "morph/designer/FormDsg.h"
#include "platform/Text.h"
#include "toolkit/component/Classes.h"
#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Buttons.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Panel.h"

namespace {

constexpr QSize NormalSize(289, 234);
/// What the window has beside the morph page while the credits are edited.
constexpr QSize EditingFrame(4, 26);
constexpr QPoint PagePosition(0, 22);
// Parts that are not wanted stand outside the window instead of being hidden.
constexpr QPoint ParkedPage(500, 22);
constexpr QPoint ParkedTabs(0, 500);
constexpr QPoint ParkedButton(0, 275);

} // namespace

TQ2AboutForm::TQ2AboutForm(TComponent* owner)
    : TGradientForm(owner)
{
    Q2AboutForm = this;
    // The classes are registered before the description that names them is read. The fields can be
    // used only after that, so the icon is set last.
    RegisterClasses<TButton, TFormDsg, TFormStorage, TImage, TLabel, TlkURLLabel, TPanel, TShadowLabel>();
    ReadDescription("AboutForm");
    ProgramIcon->Picture()->SetIcon(Application().Icon().pixmap(ProgramIcon->Bounds().size(), 1.0).toImage());
}

bool TQ2AboutForm::HasMorphCredits() const
{
    return Trim(MorphNameLabel->Caption()) != "Morph Name";
}

void TQ2AboutForm::ShowPanel(TPanelKind kind)
{
    // Each call first restores the normal layout, including what ShowMorphPageAlone changed, so
    // the kinds can follow one another in any order.
    AboutMorphPanel->SetCursor(crDefault);
    OKButtonPanel->SetAlign(alBottom);
    TabButtonPanel->SetAlign(alTop);
    SetSize(NormalSize);
    AboutQuorPanel->Move(PagePosition);
    // This puts the morph page just beyond the right edge. ClientWidth depends on the size set
    // above, so that has to come first.
    AboutMorphPanel->Move(PagePosition + QPoint(ClientWidth(), 0));

    if (kind == pkMorph) {
        AboutMorphPanel->Move(PagePosition);
        AboutQuorPanel->Move(ParkedPage);
    } else if (kind == pkCreditsEditing) {
        ShowMorphPageAlone();
    }
}

void TQ2AboutForm::ShowMorphPageAlone()
{
    // The panels give up their alignment before they are moved, so that they can stand at the
    // parked positions.
    TabButtonPanel->SetAlign(alNone);
    TabButtonPanel->Move(ParkedTabs);
    OKButtonPanel->SetAlign(alNone);
    OKButtonPanel->Move(ParkedButton);
    AboutQuorPanel->Move(ParkedPage);
    AboutMorphPanel->SetCursor(crHandPoint);
    AboutMorphPanel->Move({0, 0});
    // The window follows the page's size: a page of 280 x 180 makes a window of 284 x 206.
    SetSize(AboutMorphPanel->Bounds().size() + EditingFrame);
}

void TQ2AboutForm::EditCredits()
{
    AboutFormDsg->SetEditMode(true);
    ShowPanel(pkCreditsEditing);
    SetCursor(crHandPoint);
    Show();
}

void TQ2AboutForm::FormActivate(TObject*)
{
    Q1MainForm->ApplyAlwaysOnTop(this);
    // The colour tells whether a click on the tab will do anything, since MorphAboutButtonClick
    // ignores it without credits.
    MorphTabBtn->Font()->SetColor(HasMorphCredits() ? clLime : clSilver);
}

void TQ2AboutForm::FormClose(TObject*, TCloseAction&)
{
    if (AboutFormDsg->EditMode()) {
        AboutFormDsg->SetEditMode(false);
        SetCursor(crDefault);
        ShowPanel(pkProgram);
    }
    // This runs after any closing, whether or not the credits were being edited.
    Q1MainForm->UpdateMorphAboutBtn();
}

void TQ2AboutForm::MorphAboutButtonClick(TObject*)
{
    if (HasMorphCredits())
        ShowPanel(pkMorph);
}

void TQ2AboutForm::AboutFormDsgSelectObject(TObject*, TComponent* component, int, int)
{
    // The page is the ground of the design: it keeps its place and its size.
    if (component == AboutMorphPanel.Get())
        AboutFormDsg->ClearSelection();
    else
        Q1MainForm->Inspector1->RevealComponent(component);
}

void TQ2AboutForm::AboutFormDsgDeleteObject(TObject* sender, TComponent* component, int x, int y, bool& canDelete)
{
    // `canDelete` is passed on by reference, so the main window's answer goes straight back to the
    // designer.
    Q1MainForm->FormDsg1DeleteObject(sender, component, x, y, canDelete);
}
