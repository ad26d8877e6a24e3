/*
 * Supplies a form with size limits whenever it signals that it wants them. Setting the parent
 * makes the connection, and Narrow then overwrites the limits whose options are set, leaving the
 * others as they came.
 */
#include "controls/MinMax.h"

#include "toolkit/widgets/Form.h"

namespace {

int Limited(int value)
{
    // Clamped here and not in the setters, so a property reads back as it was written.
    return std::clamp(value, -TControl::MaxExtent, TControl::MaxExtent);
}

template <typename T>
T ValueOf(const TMinMaxPoint& point)
{
    return {Limited(point.X()), Limited(point.Y())};
}

} // namespace

void TMinMaxPoint::Assign(const TPersistent* source)
{
    FPoint = As<const TMinMaxPoint>(source)->FPoint;
}

void TMinMax::SetParent(TWinControl* parent)
{
    TCustomControl::SetParent(parent);
    // The former form must be let go first, or it would go on being limited from here.
    disconnect(FHook);
    if (const auto* form = qobject_cast<TForm*>(parent))
        FHook = connect(form, &TForm::SizeLimitsWanted, this, &TMinMax::Narrow);
}

void TMinMax::Loaded()
{
    if (!IsDesigning())
        Hide();
    TCustomControl::Loaded();
}

void TMinMax::Narrow(TSizeLimits& limits) const
{
    if (FOptions.testFlag(opMaxSize))
        limits.MaxSize = ValueOf<QSize>(FMaxSize);
    if (FOptions.testFlag(opMaxPosition))
        limits.MaxPosition = ValueOf<QPoint>(FMaxPosition);
    if (FOptions.testFlag(opMinTrackSize))
        limits.MinTrackSize = ValueOf<QSize>(FMinTrackSize);
    if (FOptions.testFlag(opMaxTrackSize))
        limits.MaxTrackSize = ValueOf<QSize>(FMaxTrackSize);
    // Comes last because it replaces both track sizes: equal limits pin the form to its present
    // size.
    if (!FOptions.testFlag(opAllowResize)) {
        limits.CanResize = false;
        limits.MinTrackSize = limits.MaxTrackSize = Parent()->Bounds().size();
    }
}
