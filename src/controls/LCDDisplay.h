#pragma once

#include "controls/LCDAxis.h"
#include "controls/LCDTypes.h"
#include "toolkit/graphics/Color.h"

#include <QImage>

/// All that decides how an LCD looks, its text aside.
struct TLCDDisplay {
    LCD::TDotMatrix DotMatrix = LCD::mat5x7;
    LCD::TPixelSize PixelSize = LCD::pix2x2;
    LCD::TPixelShape PixelShape = LCD::Square;
    LCD::TMyBorder BorderStyle = LCD::Lowered;
    int PixelSpacing = 1;
    int CharSpacing = 2;
    int LineSpacing = 2;
    int BorderSpace = 5;
    int TextLines = 1;
    int NoOfChars = 8;
    TColor BackGround = clSilver;
    TColor BorderColor = clBlack;
    TColor PixelOn = clBlack;
    TColor PixelOff = TColor(0xAAAAAA);

    QSize SizeFromCounts() const;
    /// Sets the two counts to as many whole cells as that size holds.
    void FitToSize(QSize size);

    /// The part `area` of a display that has the given size. Its cost follows the area, whatever the counts.
    QImage Draw(QByteArrayView codes, QSize size, const QRect& area) const;

private:
    TLCDAxis Across() const;
    TLCDAxis Down() const;
    int DotSize() const { return PixelSize + 2; }

    void DrawBorder(QImage& image, const QRect& outline) const;
    void DrawCells(QImage& image, QByteArrayView codes, const QRect& area) const;
    QImage DrawDot(bool on) const;
};
