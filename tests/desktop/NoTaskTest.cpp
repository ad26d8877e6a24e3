/*
 * Checks a component that decides about the application's taskbar button when its form is shown.
 * One test reads it from component text, changes it and frees it; the other tries owners that the
 * constructor must refuse.
 */
#include "desktop/NoTask.h"
#include "support/Support.h"
#include "toolkit/component/Classes.h"
#include "toolkit/component/Reader.h"
#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Form.h"

TEST(NoTask, AppliesItsChoiceAtEveryShowingForAsLongAsItLives)
{
    // The reader creates the component from its class name, so the class has to be registered
    // first.
    RegisterClasses<TNoTask>();
    const auto form = MakeOwned<TForm>();
    Application().SetTaskbarButton(false);
    ReadComponentText(form.get(), u"object Form: TForm\n object NoTask1: TNoTask\n end\nend");
    EXPECT_TRUE(Application().WantsTaskbarButton());

    auto* noTask = As<TNoTask>(form->FindComponent(u"NoTask1"));
    noTask->SetHideForm(false);
    EXPECT_FALSE(Application().WantsTaskbarButton());

    const auto buttonAfterShowing = [&] {
        form->Hide();
        // The button is switched on while the form is hidden, so a false after Show can only come
        // from the component.
        Application().SetTaskbarButton(true);
        form->Show();
        return Application().WantsTaskbarButton();
    };
    EXPECT_FALSE(buttonAfterShowing());
    noTask->Free();
    EXPECT_TRUE(buttonAfterShowing());
}

TEST(NoTask, RefusesAWrongPlace)
{
    TComponent plain;
    EXPECT_EQ(ErrorOf([&] { new TNoTask(&plain); }), "Invalid class typecast");
    plain.SetDesigning(true);
    EXPECT_EQ(ErrorOf([&] { new TNoTask(&plain); }), "The owner of TNoTask Component is not a TForm");

    const auto form = MakeOwned<TForm>();
    form->SetDesigning(true);
    new TNoTask(form.get());
    EXPECT_EQ(ErrorOf([&] { new TNoTask(form.get()); }), "There is already a TNoTask component on this Form");
    // The refused component must not stay behind among the form's components.
    EXPECT_EQ(form->Components().size(), 1);
}
