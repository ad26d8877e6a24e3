/*
 * Wraps a QPainter for filled rectangles, bevelled frames, images and text. Frames are built from
 * FillRect and Inset, ring by ring. DrawText and TextExtent convert line breaks in the same way,
 * so that measured and drawn text agree.
 */
#include "toolkit/graphics/Canvas.h"

#include <QFontMetrics>

namespace {

QString WithLineFeeds(QString text)
{
    // CR LF must go first; otherwise it would turn into two line breaks.
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
}

QImage Checkerboard()
{
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::black);
    image.setPixelColor(0, 0, Qt::white);
    image.setPixelColor(1, 1, Qt::white);
    return image;
}

} // namespace

TCanvas::TCanvas(QPaintDevice* device)
    : FPainter(device)
{
}

void TCanvas::FillRect(const QRect& rect, TColor color)
{
    if (!rect.isEmpty())
        FPainter.fillRect(rect, ToQColor(color));
}

QRect TCanvas::Frame3D(const QRect& rect, TColor topLeft, TColor bottomRight, int width)
{
    QRect ring = rect;
    // Each round paints one ring and moves inwards, stopping early once nothing is left.
    for (; width > 0 && !ring.isEmpty(); --width, ring = Inset(ring, 1)) {
        // In a 10 by 5 ring the first colour gets 4 pixels down and 9 across, the second the full
        // 5 and 10. A single pixel gets only the second colour.
        FillRect({ring.left(), ring.top(), 1, ring.height() - 1}, topLeft);
        FillRect({ring.left(), ring.top(), ring.width() - 1, 1}, topLeft);
        FillRect({ring.right(), ring.top(), 1, ring.height()}, bottomRight);
        FillRect({ring.left(), ring.bottom(), ring.width(), 1}, bottomRight);
    }
    return ring;
}

void TCanvas::DrawFocusRect(const QRect& rect)
{
    const QBrush dots(Checkerboard());
    FPainter.save();
    // Difference with white inverts a pixel and with black leaves it, so on an opaque surface
    // drawing the same rectangle again removes it.
    FPainter.setCompositionMode(QPainter::CompositionMode_Difference);
    // The region's rectangles do not overlap; a corner painted twice would be inverted back.
    for (const QRect& side : QRegion(rect) - QRegion(Inset(rect, 1)))
        FPainter.fillRect(side, dots);
    FPainter.restore();
}

void TCanvas::Draw(QPoint position, const QImage& image, const QRect& source)
{
    if (!source.isEmpty())
        FPainter.drawImage(QRect(position, source.size()), image, source);
}

void TCanvas::StretchDraw(const QRect& target, const QImage& image)
{
    if (!target.isEmpty())
        FPainter.drawImage(target, image, image.rect());
}

void TCanvas::SetFont(const TFont& font)
{
    FPainter.setFont(font.ToQFont());
    SetTextColor(font.Color());
}

void TCanvas::SetTextColor(TColor color)
{
    FPainter.setPen(ToQColor(color));
}

void TCanvas::DrawText(const QRect& rect, int flags, const QString& text)
{
    FPainter.drawText(rect, flags, WithLineFeeds(text));
}

QSize TextExtent(const TFont& font, const QString& text, int flags, int width)
{
    const QFontMetrics metrics(font.ToQFont());
    // An empty text still takes the height of a line.
    if (text.isEmpty())
        return {0, metrics.height()};
    return metrics.boundingRect(QRect(0, 0, width, 0), flags | Qt::TextDontClip, WithLineFeeds(text)).size();
}

QRect Inset(const QRect& rect, int amount)
{
    // The limit is enough to empty any rectangle, and keeps a huge amount from overflowing when it
    // is doubled below.
    const int limit = std::max({rect.width(), rect.height(), 0});
    amount = std::min(amount, limit);
    // A 10 by 4 rectangle inset by 3 would be 4 by -2, and becomes 4 by 0.
    return {rect.topLeft() + QPoint(amount, amount), (rect.size() - 2 * QSize(amount, amount)).expandedTo({0, 0})};
}
