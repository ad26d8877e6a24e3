/*
 * Checks that the visible controls of the main window fit its client area: those that touch it
 * must lie wholly inside, must not overlap one another, and must have a hint if they are
 * transparent buttons or sliders.
 */
#include "app/QuorFixture.h"
#include "controls/Slider.h"
#include "controls/TransparentButton.h"

namespace {

using MainLook = QuorFixture;

TEST_F(MainLook, FitsItsWindowWithoutOverlapsAndExplainsEveryButton)
{
    const QRect client = Q1MainForm->ClientRect();
    EXPECT_EQ(client.size(), QSize(278, 138));

    QList<const TControl*> shown;
    int explained = 0;
    for (const TComponent* component : Q1MainForm->Components()) {
        const auto* control = qobject_cast<const TControl*>(component);
        // Some controls wait outside the window for a morph that wants them.
        if (!control || control->Parent() != Q1MainForm || !control->Visible() || !control->Bounds().intersects(client))
            continue;
        EXPECT_TRUE(client.contains(control->Bounds())) << qPrintable(control->Name());
        // Comparing with the controls accepted so far covers each pair once, because a control
        // joins the list after its own check.
        for (const TControl* other : shown) {
            EXPECT_FALSE(control->Bounds().intersects(other->Bounds()))
                << qPrintable(control->Name() + " and " + other->Name());
        }
        shown.append(control);
        if (qobject_cast<const TTransparentButton*>(control) || qobject_cast<const TSlider*>(control)) {
            EXPECT_FALSE(control->Hint().isEmpty()) << qPrintable(control->Name());
            ++explained;
        }
    }
    // Without this count the hint check would also pass if the casts above matched nothing.
    EXPECT_EQ(explained, 12);
}

} // namespace
