#include "toolkit/widgets/WinControl.h"

#include "toolkit/widgets/Form.h"
#include "toolkit/widgets/Screen.h"

#include <QScopedValueRollback>
#include <QWidget>

namespace {

bool IsWindowed(const TControl* control)
{
    return qobject_cast<const TWinControl*>(control) != nullptr;
}

/// Controls of one alignment keep their order: the one nearest to the edge is placed first.
int DistanceToEdge(const TControl* control)
{
    switch (control->Align()) {
    case TControl::alTop:
        return control->Top();
    case TControl::alBottom:
        return -control->Bounds().bottom();
    case TControl::alLeft:
        return control->Left();
    default:
        return -control->Bounds().right();
    }
}

/// Gives the control's place in the free area, and takes it out of that area.
QRect TakePlace(const TControl* control, QRect& free)
{
    QRect place = free;
    switch (control->Align()) {
    case TControl::alTop:
        place.setHeight(control->Height());
        free.setTop(place.bottom() + 1);
        break;
    case TControl::alBottom:
        place.setTop(free.bottom() + 1 - control->Height());
        free.setBottom(place.top() - 1);
        break;
    case TControl::alLeft:
        place.setWidth(control->Width());
        free.setLeft(place.right() + 1);
        break;
    case TControl::alRight:
        place.setLeft(free.right() + 1 - control->Width());
        free.setRight(place.left() - 1);
        break;
    default:
        break;
    }
    return place;
}

} // namespace

TWinControl::~TWinControl()
{
    DestroyComponents();
    GiveUpFocus();
    TWinControl::DestroyWidget();
    for (TControl* control : std::as_const(FControls))
        control->FParent = nullptr;
}

QList<TComponent*> TWinControl::ChildComponents() const
{
    return {FControls.begin(), FControls.end()};
}

bool TWinControl::CanFocus() const
{
    if (!Parent())
        return ParentForm() != nullptr;
    return Visible() && Enabled() && Parent()->CanFocus();
}

bool TWinControl::Focused() const
{
    const TForm* form = Screen().ActiveForm();
    return form && form->ActiveControl() == this;
}

void TWinControl::SetFocus()
{
    if (CanFocus())
        ParentForm()->SetActiveControl(Parent() ? this : nullptr);
}

void TWinControl::AlignControls()
{
    if (FAligning || IsLoading() || IsDestroying())
        return;
    const QScopedValueRollback aligning(FAligning, true);

    QList<TControl*> aligned = FControls;
    aligned.removeIf([](const TControl* control) { return control->Align() == alNone || !control->Visible(); });
    std::ranges::stable_sort(
        aligned, {}, [](const TControl* control) { return std::pair(control->Align(), DistanceToEdge(control)); });
    QRect free = AlignmentArea();
    for (TControl* control : std::as_const(aligned))
        control->SetBounds(TakePlace(control, free));
}

void TWinControl::Loaded()
{
    TControl::Loaded();
    AlignControls();
}

void TWinControl::BeforeDestruction()
{
    // The children go with their parent, unless their owner is about to free them anyway.
    for (const QPointer<TControl>& control : QList<QPointer<TControl>>(FControls.begin(), FControls.end())) {
        if (control && control->Owner() && !control->IsDestroying())
            control->Free();
    }
}

void TWinControl::WidgetCreated()
{
    for (TControl* control : std::as_const(FControls)) {
        if (control->Visible())
            control->EnsureWidget();
    }
}

void TWinControl::DestroyWidget()
{
    for (TControl* control : std::as_const(FControls))
        control->DestroyWidget();
    TControl::DestroyWidget();
}

void TWinControl::PassOnToChildren()
{
    for (TControl* control : std::as_const(FControls))
        control->FollowParent();
}

void TWinControl::InsertControl(TControl* control)
{
    if (auto* windowed = qobject_cast<TWinControl*>(control))
        windowed->FTabOrder = int(std::ranges::count_if(FControls, IsWindowed));
    MoveToFront(control);
    if (control->Align() != alNone)
        AlignControls();
}

void TWinControl::RemoveControl(TControl* control)
{
    FControls.removeOne(control);
    if (control->Align() != alNone)
        AlignControls();
}

void TWinControl::MoveToFront(TControl* control)
{
    FControls.removeOne(control);
    const auto place = IsWindowed(control) ? FControls.end() : std::ranges::find_if(FControls, IsWindowed);
    FControls.insert(place, control);
    Restack(control);
}

void TWinControl::Restack(TControl* from)
{
    for (const TControl* control : FControls.sliced(FControls.indexOf(from))) {
        if (QWidget* widget = control->Widget())
            widget->raise();
    }
}

void TWinControl::CollectTabStops(QList<TWinControl*>& stops, const TWinControl* always) const
{
    QList<TWinControl*> children;
    for (TControl* control : FControls) {
        if (IsWindowed(control) && control->Visible() && control->Enabled())
            children.append(static_cast<TWinControl*>(control));
    }
    std::ranges::stable_sort(children, {}, &TWinControl::FTabOrder);
    for (TWinControl* child : std::as_const(children)) {
        if (child->FTabStop || child == always)
            stops.append(child);
        child->CollectTabStops(stops, always);
    }
}
