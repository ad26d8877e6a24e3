#pragma once

#include "toolkit/graphics/Font.h"

#include <QPainter>

/// Draws on a widget or an image in whole logical pixels. Lines are filled rectangles and images are scaled without
/// smoothing, so on a scaled screen shapes that touch still touch.
class TCanvas {
public:
    explicit TCanvas(QPaintDevice* device);

    /// For all that the operations below do not cover.
    QPainter& Painter() { return FPainter; }

    void FillRect(const QRect& rect, TColor color);
    /// A frame of `width` rings inside the rectangle; the bottom colour has the three corners that it touches.
    /// Gives the rectangle that is left within.
    QRect Frame3D(const QRect& rect, TColor topLeft, TColor bottomRight, int width = 1);
    QRect FrameRect(const QRect& rect, TColor color, int width = 1) { return Frame3D(rect, color, color, width); }
    /// Inverts every other pixel of the rectangle's outermost ring.
    void DrawFocusRect(const QRect& rect);

    void Draw(QPoint position, const QImage& image) { Draw(position, image, image.rect()); }
    void Draw(QPoint position, const QImage& image, const QRect& source);
    void StretchDraw(const QRect& target, const QImage& image);

    /// The face and the colour of the text that follows.
    void SetFont(const TFont& font);
    void SetTextColor(TColor color);
    /// `flags` are Qt's alignment and text flags. CR, LF and CR LF each break a line.
    void DrawText(const QRect& rect, int flags, const QString& text);

private:
    QPainter FPainter;
};

/// The size that DrawText needs; `width` is where Qt::TextWordWrap breaks lines.
QSize TextExtent(const TFont& font, const QString& text, int flags = Qt::TextSingleLine, int width = 0);

/// The rectangle less `amount` on every side, and never less than empty.
QRect Inset(const QRect& rect, int amount);
