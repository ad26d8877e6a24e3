/*
 * Paints a window's caption as a colour gradient. CalculateColors keeps two ready-made rows of
 * pixels, one for the inactive and one for the active caption, and DrawCaption spreads one of them
 * over the caption. Setters that affect the rows rebuild them, while the others only have the
 * frame drawn again.
 */
#include "app/GradientForm.h"

#include "toolkit/widgets/Frame.h"

#include <cmath>

namespace {

constexpr int MinGradientColors = 8;
constexpr int MaxGradientColors = 512;

/// `index` steps of `distance` / `steps`. The step has 40 significant bits, which decides the values that would
/// otherwise fall exactly between two integers.
int Stepped(int distance, int steps, int index)
{
    constexpr int significantBits = 40;
    int exponent = 0;
    // The fraction lies between 0.5 and 1, so scaling it by 2^40 and rounding keeps 40 bits. For
    // distance 1 in 10 steps, the step comes out slightly above 0.1. Index 5 then gives just over
    // 0.5 and rounds to 1, where an exact half would round to the even 0.
    const long double fraction = std::frexp(static_cast<long double>(distance) / steps, &exponent);
    const long double step = std::ldexp(std::round(std::ldexp(fraction, significantBits)), exponent - significantBits);
    return int(std::lrint(index * step));
}

} // namespace

QImage GradientRow(const QColor& start, const QColor& stop, int count)
{
    QImage row(count, 1, QImage::Format_RGB32);
    for (int index = 0; index < count; ++index) {
        // There is one step fewer than there are pixels, so that the last pixel gets the stop
        // colour. From 0 to 255 in 64 pixels, index 1 gives 4 and index 63 gives 255. A count
        // below 2 would leave no step to divide by.
        const auto channel = [&](int from, int to) { return from + Stepped(to - from, count - 1, index); };
        row.setPixel(index, 0,
                     qRgb(channel(start.red(), stop.red()), channel(start.green(), stop.green()),
                          channel(start.blue(), stop.blue())));
    }
    return row;
}

TGradientForm::TGradientForm(TComponent* owner)
    : TForm(owner)
{
    CalculateColors();
    CreateCaptionFont();
}

void TGradientForm::SetGradientColors(int count)
{
    // The range is checked first, because StoreIfChanged already stores the value.
    if (count >= MinGradientColors && count <= MaxGradientColors && StoreIfChanged(FGradientColors, count))
        CalculateColors();
}

void TGradientForm::SetCaptionTextColor(TColor color)
{
    if (StoreIfChanged(FCaptionTextColor, color))
        InvalidateFrame();
}

void TGradientForm::SetGradientStartColor(TColor color)
{
    FGradientStartColor = color;
    CalculateColors();
}

void TGradientForm::SetGradientStopColor(TColor color)
{
    FGradientStopColor = color;
    CalculateColors();
}

void TGradientForm::SetPaintGradient(TGFPaintWhen when)
{
    if (StoreIfChanged(FPaintGradient, when))
        InvalidateFrame();
}

void TGradientForm::CalculateColors()
{
    // The order matters: DrawCaption's `active` flag is the index, false for the first row and
    // true for the second. System colours are resolved here, so a change of them needs a new
    // calculation.
    FColors = {GradientRow(Qt::black, ToQColor(clInactiveCaption), FGradientColors),
               GradientRow(ToQColor(FGradientStartColor), ToQColor(FGradientStopColor), FGradientColors)};
    InvalidateFrame();
}

void TGradientForm::DrawCaption(TCanvas& canvas, bool active)
{
    constexpr int paletteDepth = 8;
    if (FPaintGradient == gfpNever || (FPaintGradient == gfpActive && !active))
        FillCaptionSolid(canvas, active);
    else if (canvas.Painter().device()->depth() <= paletteDepth)
        FillGradientBands(canvas, active);
    else
        FillGradientStretched(canvas, active);
    DrawCaptionIcon(canvas);
    DrawCaptionButtons(canvas);

    QRect textRect = CaptionLayout().Text;
    canvas.Painter().setFont(FCaptionFont);
    OnCaptionPaint(this, canvas, textRect);
    // The handler may have left another font on the canvas, so the caption's font is set again.
    canvas.Painter().setFont(FCaptionFont);
    canvas.SetTextColor(FCaptionTextColor);
    DrawCaptionText(canvas, textRect);
}

void TGradientForm::FillGradientStretched(TCanvas& canvas, bool active)
{
    canvas.StretchDraw({QPoint(), GetCaptionRect().size()}, FColors.at(active));
}

void TGradientForm::FillGradientBands(TCanvas& canvas, bool active)
{
    const QSize size = GetCaptionRect().size();
    // Neighbouring bands take their common edge from the same calculation, so they neither overlap
    // nor leave a gap. A width of 289 in 64 bands gives the edges 0, 5 and 9, so bands of 5 and 4
    // pixels.
    const auto edge = [&](int band) { return Stepped(size.width(), FGradientColors, band); };
    for (int band = 0; band < FGradientColors; ++band) {
        canvas.FillRect({edge(band), 0, edge(band + 1) - edge(band), size.height()},
                        ToColor(FColors.at(active).pixelColor(band, 0)));
    }
}
