/*
 * Turns a colour number into a QColor. System colours are looked up in the palette at each call,
 * so a later call follows a changed palette.
 */
#include "toolkit/graphics/Color.h"

#include <QGuiApplication>
#include <QPalette>

namespace {

QPalette::ColorRole RoleOf(TColor systemColor)
{
    switch (systemColor) {
    case clScrollBar:
    case clMenu:
    case clActiveBorder:
    case clInactiveBorder:
    case clBtnFace:
    case clInactiveCaptionText:
        return QPalette::Button;
    case clActiveCaption:
    case clHighlight:
        return QPalette::Highlight;
    case clCaptionText:
    case clHighlightText:
        return QPalette::HighlightedText;
    case clBackground:
    case clInactiveCaption:
    case clAppWorkSpace:
    case clBtnShadow:
    case clGrayText:
        return QPalette::Dark;
    case clWindow:
        return QPalette::Base;
    case clBtnHighlight:
        return QPalette::Light;
    case cl3DLight:
        return QPalette::Midlight;
    case cl3DDkShadow:
    case clWindowFrame:
        return QPalette::Shadow;
    case clInfoBk:
        return QPalette::ToolTipBase;
    // Takes the remaining text colours, such as clMenuText and clBtnText, and also negative
    // numbers without a name.
    default:
        return QPalette::WindowText;
    }
}

} // namespace

QColor ToQColor(TColor color)
{
    // The top bit marks a system colour and makes the signed number negative.
    if (color < 0)
        return QGuiApplication::palette().color(QPalette::Active, RoleOf(color));
    // 0x0000FF gives (255, 0, 0); bits above the lower 24 are ignored.
    return {color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF};
}
