#include "morph/designer/DesignedControls.h"

#include "morph/designer/FormDsg.h"
#include "morph/designer/HitTest.h"

namespace {

bool IsDesigned(const TControl* control)
{
    return control->Parent() && control->Owner() == control->ParentForm() && control->Tag() != DesignerWindowTag;
}

} // namespace

QRect ScreenBounds(const TControl* control)
{
    return {control->ClientToScreen({}), control->Bounds().size()};
}

QList<TControl*> ControlsAt(const TForm* form, QPoint position, TWinControl* pressed)
{
    QList<TControl*> controls = ComponentsOf<TControl>(form);
    controls.removeIf(std::not_fn(IsDesigned));
    QList<TLayoutItem> layout;
    for (const TControl* control : std::as_const(controls))
        layout.append({ScreenBounds(control), controls.indexOf(control->Parent())});

    const bool inContainer = controls.contains(pressed) && std::ranges::any_of(pressed->Controls(), IsDesigned);
    QList<TControl*> hits;
    for (const qsizetype hit :
         FindHitsAt(layout, position, inContainer ? controls.indexOf(pressed) : TLayoutItem::Root))
        hits.append(controls[hit]);
    if (hits.isEmpty() && inContainer)
        hits.append(pressed);
    return hits;
}

TControl* FindTopAt(const TForm* form, QPoint position)
{
    const QList<TControl*> hits = ControlsAt(form, position);
    return hits.isEmpty() ? nullptr : hits.last();
}

TControl* NextSibling(TControl* control)
{
    if (!control->Parent())
        return control;
    QList<TControl*> siblings = control->Parent()->Controls();
    siblings.removeIf([control](const TControl* sibling) {
        return sibling != control && !(sibling->Visible() && IsDesigned(sibling));
    });
    return NextPick(siblings, control);
}
