/*
 * Sets a stock control's focus and click traits, and pushes its font and colours into the Qt
 * widget as one complete palette.
 */
#include "toolkit/widgets/StockControl.h"

#include <QScrollBar>

TStockControl::TStockControl(TComponent* owner)
    : TWinControl(owner)
{
    SetTabStop(true);
    SetControlStyle(csDoubleClicks);
}

void TStockControl::UpdateWidget()
{
    // From the application's palette, so that no role is taken over from a stock parent.
    QPalette palette = QPalette();
    // The default mask has no role set, so its complement marks them all as chosen here; Qt fills
    // unmarked roles from the parent.
    palette.setResolveMask(~QPalette::ResolveMask());
    // Done before the control's colours go in, so that scroll bars keep the application's look.
    for (QScrollBar* bar : Widget()->findChildren<QScrollBar*>())
        bar->setPalette(palette);
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        palette.setColor(role, ToQColor(Color()));
    // The disabled group is left out, so that disabled text keeps the application's colour.
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
            palette.setColor(group, role, ToQColor(Font()->Color()));
    }
    Widget()->setPalette(palette);
    Widget()->setFont(Font()->ToQFont());
}
