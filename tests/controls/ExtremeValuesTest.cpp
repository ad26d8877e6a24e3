/*
 * Throws extreme values at the published properties of five skin components and passes if nothing
 * crashes or hangs. CollectWrites walks a component's properties and turns them into a list of
 * writes without running them. The test then goes through that list twice, shuffled anew; after a
 * write it moves the control back into view, drags on it, presses a key, resizes the form and
 * paints it. ErrorOf takes the refusals, so a rejected value doesn't end the run.
 */
#include "controls/ExtProgressBar.h"
#include "controls/MinMax.h"
#include "controls/QCoolForm.h"
#include "controls/Slider.h"
#include "controls/TransparentButton.h"
#include "support/Windows.h"
#include "toolkit/component/Property.h"

#include <climits>
#include <random>

namespace {

using TWrites = std::vector<std::function<void()>>;

/// One write for each awkward value of each published property, those of held objects included.
void CollectWrites(TPersistent* object, TWrites& writes)
{
    for (const TProperty& property : PropertiesOf(object)) {
        if (!property.IsWritable())
            continue;
        if (property.Kind() == TPropertyKind::Enumeration) {
            for (const TProperty::TEnumerator& value : property.Enumerators())
                writes.push_back([=] { property.SetOrdinal(object, value.Ordinal); });
        } else if (property.IsOrdinal()) {
            for (const int value : {INT_MIN, -1, 0, 1, 2, 5, 13, 255, INT_MAX})
                writes.push_back([=] { property.SetOrdinal(object, value); });
        } else if (property.Kind() == TPropertyKind::LongString) {
            // The last text has 600,000 characters, with line breaks, blanks and ampersands.
            for (const QString& value : {QString(), QString("&"), QString("w\r\n &&").repeated(100'000)})
                writes.push_back([=] { property.SetString(object, value); });
        } else if (property.Kind() == TPropertyKind::Class && !property.IsReference()) {
            // References are left out above, so the walk stays with held objects. The pointer is
            // read once, now; the writes that use it run later and need the held object to stay
            // alive.
            TPersistent* held = property.GetObject(object);
            CollectWrites(held, writes);
            writes.push_back([=] { property.SetObject(object, nullptr); });
            writes.push_back([=] { property.SetObject(object, held); });
            for (const QSize size : {QSize(0, 9), QSize(1, 1), QSize(3, 400), QSize(400, 3)}) {
                writes.push_back([=] {
                    TBitmap bitmap;
                    bitmap.SetSize(size);
                    held->Assign(&bitmap);
                });
            }
        }
    }
}

template <typename T>
class ExtremeValues : public testing::Test {};

using TSkinComponents = testing::Types<TTransparentButton, TSlider, TExtProgressBar, TMinMax, TQCoolForm>;
TYPED_TEST_SUITE(ExtremeValues, TSkinComponents);

} // namespace

// A morph can write anything, in any combination. A refusal is fine; a crash, a hang or an overflow is not.
TYPED_TEST(ExtremeValues, NeitherCrashNorHang)
{
    const auto form = MakeOwned<TForm>();
    TComponent* component = new TypeParam(form.get());
    // Null for a component that isn't a control; then only the form gets input.
    auto* control = qobject_cast<TControl*>(component);
    if (control)
        control->SetParent(form.get());
    ShowAndWait(form.get());

    TWrites writes;
    CollectWrites(component, writes);
    // The generator has its default seed, so a failing order comes back on the next run.
    std::mt19937 random;
    for (int round = 0; round < 2; ++round) {
        std::ranges::shuffle(writes, random);
        for (const auto& write : writes) {
            ErrorOf(write);
            if (control) {
                // Out of sight, nothing would be painted or pressed.
                control->Move({0, 0});
                control->SetVisible(true);
                DragMouse(control, {8, 8}, {12, 12});
            }
            PressKey(form.get(), Qt::Key_Right);
            form->SetWindowState(TForm::wsMaximized);
            form->SetWindowState(TForm::wsNormal);
            Grab(form.get());
        }
    }
}
