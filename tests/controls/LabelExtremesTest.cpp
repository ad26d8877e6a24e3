/*
 * Writes extreme values to the properties of three kinds of label and paints the form after every
 * write, to show that no value stops the painting. WriteExtremes walks the properties, goes down
 * into held objects and calls back after a write; the callback lets posted events run, grabs the
 * form and checks that the size is still valid. Since values stay in place, later properties are
 * tried on top of earlier ones.
 */
#include "controls/LCDLabel.h"
#include "controls/PxfLabel.h"
#include "controls/URLLabel.h"
#include "support/Windows.h"
#include "toolkit/component/Property.h"

#include <QCoreApplication>

namespace {

/// Writes the extremes of each property in turn, those of held objects included, and leaves the last one standing.
void WriteExtremes(TPersistent* object, const std::function<void()>& afterEach)
{
    for (const TProperty& property : PropertiesOf(object)) {
        if (property.Kind() == TPropertyKind::Integer) {
            for (const int value : {INT32_MIN, INT32_MAX, -128, 127, 0, 50}) {
                property.SetOrdinal(object, value);
                afterEach();
            }
        } else if (property.Kind() == TPropertyKind::Enumeration) {
            for (const TProperty::TEnumerator& value : property.Enumerators()) {
                property.SetOrdinal(object, value.Ordinal);
                afterEach();
            }
        } else if (property.Kind() == TPropertyKind::LongString && property.Name() != "Name") {
            // The length of 9 bytes is given because the text starts with a null character, where
            // a count by terminator would stop.
            for (const QString& text : {QString(), QString(100'000, u'W'), QString::fromUtf8("\0ÿ 🎵\n", 9)}) {
                property.SetString(object, text);
                afterEach();
            }
        } else if (property.Kind() == TPropertyKind::Class && property.GetObject(object)) {
            WriteExtremes(property.GetObject(object), afterEach);
        }
    }
}

} // namespace

TEST(LabelExtremes, NoValueOfAnyPropertyStopsThePainting)
{
    // Takes the message boxes that refused values bring up, so it has to live through the whole
    // run.
    const TDialogAnswers dialogs;
    const auto form = MakeOwned<TForm>();
    form->SetBounds({0, 0, 200, 150});
    ShowAndWait(form.get());
    auto* pixelLabel = new TPxfLabel(form.get());
    pixelLabel->SetFont(new TPxfFont(form.get()));
    pixelLabel->Font()->PxfStrukt()->LoadFromResource("AMIGAFONT");

    for (TControl* label : QList<TControl*>{pixelLabel, new TLCDLabel(form.get()), new TlkURLLabel(form.get())}) {
        label->SetParent(form.get());
        WriteExtremes(label, [&] {
            QCoreApplication::sendPostedEvents();
            Grab(form.get());
            EXPECT_TRUE(label->Bounds().size().isValid());
        });
        label->Free();
    }
}
