// Entering and leaving edit mode, the windows that help with it, and what the designer reports.

#include "app/about/AboutForm.h"
#include "app/main/MainForm.h"
#include "controls/QCoolForm.h"
#include "inspector/Inspector.h"
#include "inspector/InspectorWindow.h"
#include "morph/designer/FormDsg.h"
#include "toolkit/widgets/MessageBoxes.h"

void TQ1MainForm::EditMode2Click(TObject*)
{
    SetEditMode(!EditMode2->Checked());
}

void TQ1MainForm::EditMode1Click(TObject*)
{
    SetEditMode(false);
}

void TQ1MainForm::SetEditMode(bool on)
{
    EditMode2->SetChecked(on);
    FormDsg1->SetEditMode(on);
    RestoreCursor();
}

void TQ1MainForm::RestoreCursor()
{
    SetCursor(FormDsg1->EditMode() ? crHandPoint : crDefault);
}

void TQ1MainForm::PropertiesEditor1Click(TObject*)
{
    ApplyAlwaysOnTop(Inspector1->InspectorWindow());
    Inspector1->ShowInspector();
}

void TQ1MainForm::EditMorphCredits1Click(TObject*)
{
    Q2AboutForm->EditCredits();
}

/// A stray click on the close button must not cost the user a layout that is not saved yet.
void TQ1MainForm::FormCloseQuery(TObject*, bool& canClose)
{
    if (!EditMode2->Checked())
        return;
    canClose = false;
    SetEditMode(false);
    ShowMessage("Exited Edit Mode.");
}

void TQ1MainForm::FormDsg1SelectObject(TObject*, TComponent* component, int, int)
{
    if (component == MaskForm.Get())
        FormDsg1->ClearSelection();
    else
        Inspector1->RevealComponent(component);
}

/// The program needs all of its controls, so Delete hides one, and shows one that is hidden.
void TQ1MainForm::FormDsg1DeleteObject(TObject*, TComponent* component, int, int, bool& canDelete)
{
    canDelete = false;
    auto* control = As<TControl>(component);
    control->SetVisible(!control->Visible());
}
