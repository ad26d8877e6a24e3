/*
 * Sets the application's task-bar button from FHideForm: when the property is written, after
 * loading, and each time the owning form raises Showing. At design time the constructor also
 * checks the owner and its other components.
 */
#include "desktop/NoTask.h"

#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Form.h"

TNoTask::TNoTask(TComponent* owner)
    : TComponent(owner)
{
    if (IsDesigning())
        CheckPlacement();
    HookOwner();
}

void TNoTask::SetHideForm(bool shown)
{
    FHideForm = shown;
    UpdateTaskbar();
}

void TNoTask::UpdateTaskbar()
{
    Application().SetTaskbarButton(FHideForm);
}

void TNoTask::Loaded()
{
    TComponent::Loaded();
    if (!IsDesigning())
        UpdateTaskbar();
}

void TNoTask::CheckPlacement() const
{
    if (!qobject_cast<TForm*>(Owner()))
        throw TFormNotOwner("The owner of TNoTask Component is not a TForm");
    for (const TComponent* sibling : Owner()->Components()) {
        // This component may already be in the owner's list, and must not count as its own
        // duplicate.
        if (sibling != this && qobject_cast<const TNoTask*>(sibling))
            throw TDuplicateComponent("There is already a TNoTask component on this Form");
    }
}

void TNoTask::HookOwner()
{
    if (Owner())
        connect(As<TForm>(Owner()), &TForm::Showing, this, &TNoTask::UpdateTaskbar);
}
