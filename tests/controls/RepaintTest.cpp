/*
 * Walks through the published properties of six kinds of control and measures what each write
 * makes the screen repaint. Writing back the value a property has must paint nothing; writing
 * another may paint only the control itself. The two helpers turn a property into such a write,
 * which the test hands over to be measured.
 */
#include "controls/ExtProgressBar.h"
#include "controls/LCDLabel.h"
#include "controls/OnForm.h"
#include "controls/PxfLabel.h"
#include "controls/Slider.h"
#include "controls/TransparentButton.h"
#include "controls/URLLabel.h"
#include "support/Windows.h"
#include "toolkit/component/Property.h"

#include <QApplication>
#include <QPaintEvent>
#include <QWidget>

namespace {

QRect OnScreen(const TControl* control)
{
    return {control->ClientToScreen({}), control->Bounds().size()};
}

// The write is returned as a function so that it runs only while painting is being measured. It
// captures by value and so keeps its own copy of the property.
std::function<void()> RewriteOf(const TProperty& property, TControl* control)
{
    if (property.Kind() == TPropertyKind::LongString)
        return [=] { property.SetString(control, property.GetString(control)); };
    return [=] { property.SetOrdinal(control, property.GetOrdinal(control)); };
}

/// Another value of the same property, as close to the one it has as its type allows.
std::function<void()> ChangeOf(const TProperty& property, TControl* control)
{
    if (property.Kind() == TPropertyKind::LongString)
        return [=] { property.SetString(control, property.GetString(control) + "x"); };
    const qint32 value = property.GetOrdinal(control);
    if (property.Kind() == TPropertyKind::Enumeration) {
        const QList<TProperty::TEnumerator> values = property.Enumerators();
        const auto at = std::ranges::find(values, value, &TProperty::TEnumerator::Ordinal);
        // The next declared enumerator is taken, and after the last one the first, because ordinal
        // + 1 might not be a declared value.
        const qint32 next = (at + 1 == values.end() ? values.begin() : at + 1)->Ordinal;
        return [=] { property.SetOrdinal(control, next); };
    }
    if (property.Kind() == TPropertyKind::Set)
        return [=] { property.SetOrdinal(control, value ^ 1); };
    return [=] { property.SetOrdinal(control, value + 1); };
}

template <typename T>
class Repaint : public testing::Test {
protected:
    Repaint()
    {
        Form->SetBounds({100, 100, 400, 300});
        // A pixel font label without a font paints nothing, and the test would then prove nothing
        // for it.
        if constexpr (std::is_same_v<T, TPxfLabel>) {
            auto* font = new TPxfFont(Form.get());
            font->PxfStrukt()->LoadFromResource("AMIGAFONT");
            Control->SetFont(font);
        }
        Control->SetCaption("No Song Loaded");
        Control->SetParent(Form.get());
        Control->Move({20, 20});
        ShowAndWait(Form.get());
    }

    const TDialogAnswers Dialogs;
    TOwned<TForm> Form = MakeOwned<TForm>();
    T* Control = new T(Form.get());
};

using TShownControls = testing::Types<TTransparentButton, TSlider, TExtProgressBar, TPxfLabel, TLCDLabel, TlkURLLabel>;
TYPED_TEST_SUITE(Repaint, TShownControls);

} // namespace

// The main window's timers write the same position, level and time many times a second.
TYPED_TEST(Repaint, NothingForTheValueAPropertyHasAndOnlyItselfForAnother)
{
    // The base class depends on the template parameter, so its member is found only through this.
    TControl* control = this->Control;
    for (const TProperty& property : PropertiesOf(control)) {
        // Only numbers, enumerations, sets and strings can be read and written back here; events
        // and objects are passed over.
        const bool isValue = property.IsOrdinal() || property.Kind() == TPropertyKind::LongString;
        if (!property.IsWritable() || !isValue || property.Name() == "Name")
            continue;

        EXPECT_EQ(PaintedBy(RewriteOf(property, control)), QRect()) << property.Name().toStdString();
        // Moving a control repaints where it was too, and hiding or disabling one may move the focus.
        if (QStringList{"Left", "Top", "Width", "Height", "Align", "Visible", "Enabled"}.contains(property.Name()))
            continue;
        // A change may resize the control, so the area allowed is the place before united with the
        // place after. The changes are not undone: each property is tried on the control as the
        // earlier ones left it.
        const QRect before = OnScreen(control);
        const QRect painted = PaintedBy([&] { ErrorOf(ChangeOf(property, control)); });
        // An empty result needs its own test, as QRect::contains is false for a null rectangle.
        EXPECT_TRUE(painted.isNull() || (before | OnScreen(control)).contains(painted))
            << property.Name().toStdString();
    }
}
