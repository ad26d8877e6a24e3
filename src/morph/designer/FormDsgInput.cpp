#include "morph/designer/FormDsg.h"

#include "morph/designer/DesignedControls.h"
#include "morph/designer/HitTest.h"

namespace {

using TKind = TInputMessage::TKind;

/// The form whose designer is asked about the input, if any.
const TForm* MessageForm(const TInputMessage& message)
{
    const TForm* form = message.Window ? message.Window->ParentForm() : nullptr;
    if (!form || message.IsKey())
        return form;
    const bool isFormsOwn = message.Window == form || message.Window->Owner() == form;
    return isFormsOwn && form->Tag() != DesignerWindowTag ? form : nullptr;
}

TFormDsg* FindDesigner(const TForm* form)
{
    const QList<TFormDsg*> designers = form ? ComponentsOf<TFormDsg>(form) : QList<TFormDsg*>();
    return designers.isEmpty() ? nullptr : designers.last();
}

} // namespace

void TFormDsg::AppMessageHook(const TInputMessage& message, bool& handled)
{
    handled = false;
    TFormDsg* designer = FindDesigner(MessageForm(message));
    if (!designer || !designer->FEditMode)
        return;
    if (designer->IsHooked())
        handled = message.IsKey() ? designer->FilterKey(message) : designer->FilterMouse(message);
    else if (designer->FInert && !message.IsKey())
        designer->Free();
}

bool TFormDsg::FilterMouse(const TInputMessage& message)
{
    const bool isPress = message.Kind == TKind::MouseDown || message.Kind == TKind::DoubleClick;
    if (isPress && message.Button == mbRight) {
        RightPress(message.ScreenPos);
        return true;
    }
    if (message.Button != mbLeft)
        return false;

    switch (message.Kind) {
    case TKind::MouseDown:
        return Press(message);
    case TKind::DoubleClick:
        DoublePress(message.ScreenPos);
        return true;
    case TKind::MouseMove:
        return Drag(message);
    case TKind::MouseUp:
        return Release(message);
    default:
        return false;
    }
}

bool TFormDsg::Press(const TInputMessage& message)
{
    const QPoint position = message.ScreenPos;
    if (IsOnMarker(position)) {
        ClearSelection();
        return true;
    }
    const QList<TControl*> hits = ControlsAt(FForm, position, message.Window);
    if (hits.isEmpty()) {
        // The background stays the form's, which may let the user drag the window by it.
        SetDesignState(dsIdle);
        return false;
    }

    TControl* pick = NextPick(hits, FLastPick);
    const bool isRepeated = std::exchange(FLastPick, pick) == pick;
    const bool wasSelected = FSelectedControls.contains(pick);
    if (!wasSelected) {
        if (!message.Shift.testFlag(ssShift))
            ClearSelection();
        AddToSelection(pick);
    }
    FCurrentControl = pick;
    pick->BringToFront();
    FForm->SetFocus();
    BeginDrag(wasSelected ? dsMoving : dsPressed, position);

    // A repeated press may be the first half of a double click.
    if (!isRepeated || !OnDblClick)
        OnSelectObject(this, pick, position.x(), position.y());
    return true;
}

void TFormDsg::DoublePress(QPoint position)
{
    // It picks nothing. But a user who selects a control and at once drags it should not find it stuck.
    if (!OnDblClick && ControlsAt(FForm, position).contains(FCurrentControl))
        BeginDrag(dsMoving, position);
    OnDblClick(this, FindTopAt(FForm, position), position.x(), position.y());
}

void TFormDsg::RightPress(QPoint position)
{
    SetDesignState(dsIdle);
    if (FPopUpMenu)
        FPopUpMenu->Popup(position);
    else
        OnRightClick(this, FindTopAt(FForm, position), position.x(), position.y());
}

void TFormDsg::BeginDrag(TDesignState state, QPoint origin)
{
    FDrag = TGridDrag(origin, FGrid);
    SetDesignState(state);
}

bool TFormDsg::Drag(const TInputMessage& message)
{
    if (!message.Shift.testFlag(ssLeft)) {
        // A drag that is still open has lost its release to a dialog or a menu.
        if (FDesignState == dsPressed)
            ClearSelection();
        else if (FDesignState != dsIdle)
            SetDesignState(dsIdle);
    }
    if (!IsMoving())
        return false;

    FDrag.MoveTo(message.ScreenPos);
    PlaceHandles();
    OnMovingObject(this, FCurrentControl, message.ScreenPos.x(), message.ScreenPos.y());
    return true;
}

bool TFormDsg::Release(const TInputMessage& message)
{
    if (!IsMoving())
        return false;

    SetDesignState(dsIdle);
    for (TControl* control : QList(FSelectedControls))
        control->Move(control->Bounds().topLeft() + FDrag.Distance());
    OnSelectMouseUp(this, FCurrentControl, message.ScreenPos.x(), message.ScreenPos.y());
    return true;
}

void TFormDsg::HandleMouseDown(Qt::Edges handle, QPoint position)
{
    FHeldHandle = handle;
    BeginDrag(dsResizing, position);
}

void TFormDsg::HandleMouseMove(QPoint position)
{
    FDrag.MoveTo(position);
    PlaceHandles();
}

void TFormDsg::HandleMouseUp(QPoint position)
{
    if (FDesignState != dsResizing)
        return;
    TControl* control = FSelectedControls.first();
    const QRect bounds = DraggedBounds(control->Bounds());
    SetDesignState(dsIdle);
    control->SetBounds(bounds);
    OnSelectMouseUp(this, FCurrentControl, position.x(), position.y());
}

bool TFormDsg::FilterKey(const TInputMessage& message)
{
    if (message.Kind != TKind::KeyDown)
        return false;
    if (message.Key == Qt::Key_Tab) {
        SelectNext();
        return true;
    }
    if (message.Key == Qt::Key_Delete && FCurrentControl) {
        DeleteSelection(message.ScreenPos);
        return true;
    }
    return false;
}

void TFormDsg::SelectNext()
{
    if (!FCurrentControl)
        return;
    TControl* next = NextSibling(FCurrentControl);
    ClearSelection();
    AddToSelection(next);
    FCurrentControl = next;
    PlaceHandles();
    if (auto* windowed = qobject_cast<TWinControl*>(next))
        windowed->SetFocus();
    OnSelectObject(this, next, 0, 0);
}

void TFormDsg::DeleteSelection(QPoint position)
{
    bool canDelete = !OnDeleteObject;
    OnDeleteObject(this, FCurrentControl, position.x(), position.y(), canDelete);
    // Each leaves the selection as it goes, and takes the controls inside it along.
    while (canDelete && !FSelectedControls.isEmpty())
        FSelectedControls.first()->Free();
}
