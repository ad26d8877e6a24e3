#include "morph/designer/FormDsg.h"

#include "morph/designer/DesignOverlay.h"
#include "morph/designer/DesignedControls.h"
#include "toolkit/widgets/Application.h"

namespace {

constexpr int MaxDesignersPerForm = 2;

/// All designers share one hook on the application, which is there for as long as any of them is.
int HookedDesigners = 0;
TMessageEvent SavedAppOnMessage;

} // namespace

TFormDsg::TFormDsg(TComponent* owner)
    : TComponent(owner)
    , FForm(As<TForm>(owner))
{
    FInert = ComponentsOf<TFormDsg>(FForm).size() > MaxDesignersPerForm;
    if (IsHooked())
        InstallHooks();
    else if (!FInert)
        FFileName = FForm->Name();
}

TFormDsg::~TFormDsg()
{
    if (IsHooked())
        RemoveHooks();
}

void TFormDsg::InstallHooks()
{
    if (HookedDesigners++ == 0)
        SavedAppOnMessage = std::exchange(Application().OnMessage, &TFormDsg::AppMessageHook);
    FSavedOnCreate = std::exchange(FForm->OnCreate, {this, &TFormDsg::FormCreateHook});
    FSavedOnDestroy = std::exchange(FForm->OnDestroy, {this, &TFormDsg::FormDestroyHook});
    FSavedOnResize = std::exchange(FForm->OnResize, {this, &TFormDsg::FormResizeHook});
}

void TFormDsg::RemoveHooks()
{
    if (--HookedDesigners == 0)
        Application().OnMessage = std::exchange(SavedAppOnMessage, nullptr);
    FForm->OnCreate = FSavedOnCreate;
    FForm->OnDestroy = FSavedOnDestroy;
    FForm->OnResize = FSavedOnResize;
}

void TFormDsg::FormResizeHook(TObject* sender)
{
    PlaceHandles();
    FSavedOnResize(sender);
}

void TFormDsg::SetEditMode(bool editMode)
{
    FEditMode = editMode;
    SetDesignState(dsIdle);
}

void TFormDsg::ClearSelection()
{
    for (const TControl* control : std::exchange(FSelectedControls, {}))
        control->disconnect(this);
    FCurrentControl = nullptr;
    SetDesignState(dsIdle);
}

void TFormDsg::AddToSelection(TControl* control)
{
    FSelectedControls.append(control);
    connect(control, &TControl::BoundsChanged, this, &TFormDsg::PlaceHandles);
}

void TFormDsg::Notification(TComponent* removed)
{
    if (removed == FLastPick)
        FLastPick = nullptr;
    if (removed == FCurrentControl)
        FCurrentControl = nullptr;
    if (FSelectedControls.removeOne(removed))
        SetDesignState(dsIdle);
}

void TFormDsg::SetDesignState(TDesignState state)
{
    FDesignState = state;
    PlaceHandles();
}

/// Where the drag in progress would put a control.
QRect TFormDsg::DraggedBounds(const QRect& bounds) const
{
    if (FDesignState == dsResizing)
        return WithEdgesMoved(bounds, FHeldHandle, FDrag.Distance());
    return bounds.translated(FDrag.Distance());
}

/// Brings all marks in line with the selection and the state.
void TFormDsg::PlaceHandles()
{
    const bool shown = FEditMode && !FSelectedControls.isEmpty() && !IsDestroying();
    if (!shown && !FOverlay)
        return;
    if (!shown)
        return FOverlay->SetMarks({});

    TDesignMarks marks;
    const bool single = FSelectedControls.size() == 1;
    for (const TControl* control : std::as_const(FSelectedControls)) {
        const QRect bounds = ScreenBounds(control).translated(-FForm->Bounds().topLeft());
        if (FDesignState != dsIdle)
            marks.Frames += DragFrame(DraggedBounds(bounds));
        if (single && !IsMoving())
            marks.Sized = bounds;
        else if (FDesignState == dsIdle)
            marks.Markers += MultiDots(bounds);
    }
    if (!FOverlay)
        CreateHandles();
    FOverlay->SetMarks(marks);
}

void TFormDsg::CreateHandles()
{
    FOverlay = std::make_unique<TDesignOverlay>(FForm->EnsureWidget()->window());
    FOverlay->OnHandleDown = {this, &TFormDsg::HandleMouseDown};
    FOverlay->OnHandleMove = {this, &TFormDsg::HandleMouseMove};
    FOverlay->OnHandleUp = {this, &TFormDsg::HandleMouseUp};
}

bool TFormDsg::IsOnMarker(QPoint position) const
{
    return FOverlay && FOverlay->Marks().Markers.contains(position - FForm->Bounds().topLeft());
}
