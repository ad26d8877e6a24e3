#pragma once

#include <QColor>
#include <QObject>

namespace Colors {
Q_NAMESPACE
Q_CLASSINFO("NamedIntegers", "")

/// Red in the low byte, then green, then blue; or, with the top bit set, the number of a system colour.
/// Every 32-bit value is a colour: settings and morphs store these numbers.
enum TColor : qint32 {
    clBlack = 0x000000,
    clMaroon = 0x000080,
    clGreen = 0x008000,
    clOlive = 0x008080,
    clNavy = 0x800000,
    clPurple = 0x800080,
    clTeal = 0x808000,
    clGray = 0x808080,
    clSilver = 0xC0C0C0,
    clRed = 0x0000FF,
    clLime = 0x00FF00,
    clYellow = 0x00FFFF,
    clBlue = 0xFF0000,
    clFuchsia = 0xFF00FF,
    clAqua = 0xFFFF00,
    clWhite = 0xFFFFFF,

    clScrollBar = INT32_MIN,
    clBackground,
    clActiveCaption,
    clInactiveCaption,
    clMenu,
    clWindow,
    clWindowFrame,
    clMenuText,
    clWindowText,
    clCaptionText,
    clActiveBorder,
    clInactiveBorder,
    clAppWorkSpace,
    clHighlight,
    clHighlightText,
    clBtnFace,
    clBtnShadow,
    clGrayText,
    clBtnText,
    clInactiveCaptionText,
    clBtnHighlight,
    cl3DDkShadow,
    cl3DLight,
    clInfoText,
    clInfoBk,
};
Q_ENUM_NS(TColor)

} // namespace Colors

using Colors::TColor;
using enum Colors::TColor;

constexpr TColor Rgb(int red, int green, int blue)
{
    return TColor((red & 0xFF) | (green & 0xFF) << 8 | (blue & 0xFF) << 16);
}

/// A system colour gives its present value in the application's palette.
QColor ToQColor(TColor color);

inline TColor ToColor(const QColor& color)
{
    return Rgb(color.red(), color.green(), color.blue());
}
