/*
 * Keeps a control's place, look and state, and passes changes on to its widget, its parent and its
 * children. Most setters store the value first and stop if it is not new, then act on the change.
 * Colour, font and hint display flow down the tree: a parent calls PassOnToChildren, and
 * FollowParent copies the parent's values into a control that still follows them. FFollowingParent
 * tells such a copy from a value given to the control itself.
 */
#include "toolkit/widgets/Control.h"

#include "toolkit/widgets/Form.h"

#include <QScopedValueRollback>
#include <QWidget>

namespace {

QPoint Limited(QPoint position)
{
    // A coordinate of 20000 becomes 16383, and -20000 becomes -16383.
    const auto limit = [](int value) { return std::clamp(value, -TControl::MaxExtent, TControl::MaxExtent); };
    return {limit(position.x()), limit(position.y())};
}

QSize Limited(QSize size)
{
    // A negative extent becomes 0.
    return size.expandedTo({0, 0}).boundedTo({TControl::MaxExtent, TControl::MaxExtent});
}

} // namespace

TControl::TControl(TComponent* owner)
    : TComponent(owner)
{
    FFont.OnChange = [this](TObject*) {
        // The control goes on following its parent only if this change came from FollowParent; a
        // font set directly ends it.
        FParentFont = FParentFont && FFollowingParent;
        FontChanged();
        PassOnToChildren();
    };
}

TControl::~TControl()
{
    // Named with its class because the derived parts are already gone and their overrides can no
    // longer run.
    TControl::DestroyWidget();
    if (FParent)
        FParent->RemoveControl(this);
}

void TControl::SetParent(TWinControl* parent)
{
    if (parent == FParent)
        return;
    // The search starts at the new parent itself, so it also refuses the control as its own
    // parent. It comes before any change, so the error leaves the control where it was.
    for (const TControl* ancestor = parent; ancestor; ancestor = ancestor->FParent) {
        if (ancestor == this)
            throw EInvalidOperation("A control cannot have itself as its parent");
    }

    // This needs the old FParent, through which the form and its active control are found.
    GiveUpFocus();
    DestroyWidget();
    // FParent already holds the new parent when the old one removes the control.
    if (TWinControl* oldParent = std::exchange(FParent, parent))
        oldParent->RemoveControl(this);
    if (!parent)
        return;
    parent->InsertControl(this);
    FollowParent();
    // A parent without a widget has not been shown yet, so this control needs none either.
    if (FVisible && parent->Widget())
        EnsureWidget();
}

TForm* TControl::ParentForm() const
{
    // Climbs to the topmost control; if that is not a form, the result is null.
    return FParent ? FParent->ParentForm() : qobject_cast<TForm*>(const_cast<TControl*>(this));
}

TComponent* TControl::ParentComponent() const
{
    return FParent;
}

void TControl::SetParentComponent(TComponent* parent)
{
    // A component that is not a TWinControl casts to null, which takes the control off its parent.
    SetParent(qobject_cast<TWinControl*>(parent));
}

void TControl::BringToFront()
{
    if (FParent)
        FParent->MoveToFront(this);
}

void TControl::SetBounds(const QRect& bounds)
{
    const QSize oldSize = FBounds.size();
    // Limits come before the comparison, so writing a left of 20000 twice counts as one change.
    if (!StoreIfChanged(FBounds, QRect(Limited(bounds.topLeft()), Limited(bounds.size()))))
        return;
    PlaceWidget();
    if (FBounds.size() != oldSize)
        Resized();
    // An aligned control shares the parent's space with its siblings, so they have to be laid out
    // again.
    if (FParent && FAlign != alNone)
        FParent->AlignControls();
    Q_EMIT BoundsChanged();
}

void TControl::Move(QPoint position)
{
    SetBounds({Limited(position), FBounds.size()});
}

void TControl::SetSize(QSize size)
{
    SetBounds({FBounds.topLeft(), Limited(size)});
}

void TControl::SetAlign(TAlign align)
{
    if (StoreIfChanged(FAlign, align) && FParent)
        FParent->AlignControls();
}

QRect TControl::ClientRect() const
{
    // A control smaller than its frame gets an empty client area, not a negative one.
    return {QPoint(), FBounds.size().shrunkBy(FrameMargins()).expandedTo({0, 0})};
}

QRect TControl::VisibleRect() const
{
    // The parent's visible part is shifted into this control's coordinates. If the parent shows 0
    // to 99 across and this control starts at 50, at most its own 0 to 49 is visible.
    return FParent ? ClientRect() & FParent->VisibleRect().translated(-FBounds.topLeft()) : ClientRect();
}

QPoint TControl::ClientToScreen(QPoint point) const
{
    const QMargins frame = FrameMargins();
    // Each level adds its own position and frame until the topmost control is reached.
    // ScreenToClient subtracts the result for the origin.
    point += FBounds.topLeft() + QPoint(frame.left(), frame.top());
    return FParent ? FParent->ClientToScreen(point) : point;
}

void TControl::SetVisible(bool visible)
{
    if (!StoreIfChanged(FVisible, visible))
        return;
    if (!visible)
        GiveUpFocus();
    if (FParent && FAlign != alNone)
        FParent->AlignControls();
    if (FWidget)
        FWidget->setVisible(FVisible);
    else if (FVisible && FParent && FParent->Widget())
        EnsureWidget();
}

void TControl::SetEnabled(bool enabled)
{
    if (!StoreIfChanged(FEnabled, enabled))
        return;
    if (!enabled)
        GiveUpFocus();
    if (FWidget)
        FWidget->setEnabled(FEnabled);
    EnabledChanged();
}

void TControl::SetCaption(const QString& caption)
{
    if (StoreIfChanged(FCaption, caption))
        CaptionChanged();
}

void TControl::SetCursor(TCursor cursor)
{
    if (StoreIfChanged(FCursor, cursor) && FWidget)
        ApplyCursor();
}

void TControl::SetColor(TColor color)
{
    if (!StoreIfChanged(FColor, color))
        return;
    FParentColor = FParentColor && FFollowingParent;
    ColorChanged();
    PassOnToChildren();
}

void TControl::SetParentColor(bool follow)
{
    // Turning this on takes the parent's values at once; turning it off keeps the present ones.
    if (StoreIfChanged(FParentColor, follow))
        FollowParent();
}

void TControl::SetParentFont(bool follow)
{
    if (StoreIfChanged(FParentFont, follow))
        FollowParent();
}

void TControl::SetShowHint(bool show)
{
    if (!StoreIfChanged(FShowHint, show))
        return;
    FParentShowHint = FParentShowHint && FFollowingParent;
    PassOnToChildren();
}

void TControl::SetParentShowHint(bool follow)
{
    if (StoreIfChanged(FParentShowHint, follow))
        FollowParent();
}

bool TControl::IsStored(QStringView property) const
{
    const bool inherited = (property == u"Color" && FParentColor) || (property == u"Font" && FParentFont)
                           || (property == u"ShowHint" && FParentShowHint);
    // An inherited value need not be stored, as the parent supplies it again. Without a parent
    // there is nothing to take it from, so it is stored.
    return !inherited || !FParent;
}

void TControl::Click()
{
    OnClick(this);
}

void TControl::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    OnMouseDown(this, button, shift, x, y);
}

void TControl::MouseMove(TShiftState shift, int x, int y)
{
    OnMouseMove(this, shift, x, y);
}

void TControl::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    OnMouseUp(this, button, shift, x, y);
}

bool TControl::DialogKey(int)
{
    return false;
}

bool TControl::DialogChar(QChar)
{
    return false;
}

void TControl::FollowParent()
{
    if (!FParent)
        return;
    // The setters below read this flag to keep the following switched on. The rollback restores it
    // on leaving, even by an exception.
    const QScopedValueRollback following(FFollowingParent, true);
    if (FParentColor)
        SetColor(FParent->Color());
    if (FParentFont)
        SetFont(FParent->Font());
    if (FParentShowHint)
        SetShowHint(FParent->ShowHint());
}

void TControl::GiveUpFocus()
{
    TForm* form = ParentForm();
    // A form does not take the focus from the controls on it.
    if (!form || form == this)
        return;
    // The active control may lie deep inside this one, so its ancestors are searched too.
    for (const TControl* control = form->ActiveControl(); control; control = control->FParent) {
        if (control == this)
            return form->SetActiveControl(nullptr);
    }
}

// Skips "&&" as a pair, which stands for a plain ampersand: in "Save && E&xit" the accelerator is
// x. Only the first single "&" counts, and one at the very end is ignored.
bool IsAccelerator(QChar character, QStringView caption)
{
    for (qsizetype index = 0; index + 1 < caption.size(); ++index) {
        if (caption[index] == u'&' && caption[++index] != u'&')
            return caption[index].toUpper() == character.toUpper();
    }
    return false;
}

Qt::AlignmentFlag ToQtAlignment(TControl::TAlignment alignment)
{
    if (alignment == TControl::taCenter)
        return Qt::AlignHCenter;
    return alignment == TControl::taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
}
