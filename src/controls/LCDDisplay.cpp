/*
 * Draws any part of a dot-matrix display and converts between its size in pixels and its counts of
 * cells. Across and Down pack the settings of each direction into a TLCDAxis, which does the
 * arithmetic for sizing and drawing alike. Draw lays down the background, then the border, then
 * the dots, so gaps and margins keep the background.
 */
#include "controls/LCDDisplay.h"

#include "controls/DotTable.h"
#include "toolkit/graphics/Canvas.h"

#include <vector>

namespace {

QColor MakeDarkColor(const QColor& color)
{
    return {color.red() / 2, color.green() / 2, color.blue() / 2};
}

/// Whether a pixel of a square lies in its circle. The circle is a little small, so that one of 3 has no corners.
bool IsInCircle(int x, int y, int diameter)
{
    // Distances from the centre are doubled to stay whole. For a diameter of 3 a corner gives 4 +
    // 4 = 8, over the limit of 7, while the middle of an edge gives 4 and is inside.
    const int across = 2 * x + 1 - diameter;
    const int down = 2 * y + 1 - diameter;
    return across * across + down * down <= diameter * diameter - 2;
}

} // namespace

QSize TLCDDisplay::SizeFromCounts() const
{
    return {Across().Length(), Down().Length()};
}

void TLCDDisplay::FitToSize(QSize size)
{
    // CellsIn does not use the old counts, so the order of these two lines does not matter.
    NoOfChars = Across().CellsIn(size.width());
    TextLines = Down().CellsIn(size.height());
}

QImage TLCDDisplay::Draw(QByteArrayView codes, QSize size, const QRect& area) const
{
    QImage image(area.size(), QImage::Format_RGB32);
    image.fill(ToQColor(BackGround));
    // The outline is placed relative to the part being drawn: for an area that begins at (10, 4)
    // it starts at (-10, -4).
    DrawBorder(image, QRect(-area.topLeft(), size));
    DrawCells(image, codes, area);
    return image;
}

TLCDAxis TLCDDisplay::Across() const
{
    return {BorderSpace, NoOfChars, CharSpacing, TDotTable::Of(DotMatrix).Size().width(), DotSize(), PixelSpacing};
}

TLCDAxis TLCDDisplay::Down() const
{
    return {BorderSpace, TextLines, LineSpacing, TDotTable::Of(DotMatrix).Size().height(), DotSize(), PixelSpacing};
}

void TLCDDisplay::DrawBorder(QImage& image, const QRect& outline) const
{
    TCanvas canvas(&image);
    switch (BorderStyle) {
    case LCD::Raised:
        canvas.Frame3D(outline, clBtnHighlight, clBtnShadow);
        canvas.FillRect({outline.topRight(), QSize(1, 1)}, clBtnHighlight);
        break;
    case LCD::Lowered:
        canvas.Frame3D(outline, clBtnShadow, clBtnHighlight);
        canvas.FillRect({outline.topRight(), QSize(1, 1)}, clBtnShadow);
        break;
    case LCD::Single:
        canvas.FrameRect(outline, BorderColor);
        break;
    case LCD::None:
        // TLCDAxis reserves the border pixel in every style, so it is painted here too.
        canvas.FrameRect(outline, clBtnFace);
        break;
    }
}

void TLCDDisplay::DrawCells(QImage& image, QByteArrayView codes, const QRect& area) const
{
    const TDotTable& table = TDotTable::Of(DotMatrix);
    const QImage onDot = DrawDot(true);
    const QImage offDot = DrawDot(false);
    const TLCDAxis across = Across();
    const TLCDAxis down = Down();

    // The columns are the same for each row of pixels, so they are located once.
    std::vector<std::optional<TLCDAxis::TPlace>> columns;
    for (int x = area.left(); x <= area.right(); ++x)
        columns.push_back(across.Locate(x));

    for (int y = 0; y < area.height(); ++y) {
        const auto row = down.Locate(area.top() + y);
        for (int x = 0; row && x < area.width(); ++x) {
            if (const auto& column = columns[x]) {
                // The codes run on from line to line: with 8 characters to a line, the third cell
                // of the second line shows code 1 * 8 + 2 = 10. Cells beyond the last code show
                // unlit dots.
                const qint64 cell = qint64(row->Cell) * NoOfChars + column->Cell;
                const bool on = cell < codes.size() && table.IsOn(codes[cell], column->Dot, row->Dot);
                image.setPixel(x, y, (on ? onDot : offDot).pixel(column->Pixel, row->Pixel));
            }
        }
    }
}

QImage TLCDDisplay::DrawDot(bool on) const
{
    const QColor color = ToQColor(on ? PixelOn : PixelOff);
    QColor corners = color;
    // For square dots the corners keep the dot's own colour, so the circle test below makes no
    // difference.
    if (PixelShape == LCD::Round)
        corners = ToQColor(BackGround);
    else if (PixelShape == LCD::Shaped && on)
        corners = MakeDarkColor(color);

    QImage dot(DotSize(), DotSize(), QImage::Format_RGB32);
    for (int y = 0; y < dot.height(); ++y) {
        for (int x = 0; x < dot.width(); ++x)
            dot.setPixelColor(x, y, IsInCircle(x, y, DotSize()) ? color : corners);
    }
    return dot;
}
