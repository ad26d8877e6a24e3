#pragma once

#include "toolkit/widgets/Form.h"

#include <array>

/// The base of the player's windows: a form whose caption is a colour gradient.
class TGradientForm : public TForm {
    Q_OBJECT
    /// The number of steps; a value outside 8 to 512 is ignored.
    Q_PROPERTY(int GradientColors READ GradientColors WRITE SetGradientColors)
    Q_PROPERTY(TColor CaptionTextColor READ CaptionTextColor WRITE SetCaptionTextColor)
    /// The two colours are the active caption's. The inactive one runs from black to the system's colour.
    Q_PROPERTY(TColor GradientStartColor READ GradientStartColor WRITE SetGradientStartColor)
    Q_PROPERTY(TColor GradientStopColor READ GradientStopColor WRITE SetGradientStopColor)
    Q_PROPERTY(TGFPaintWhen PaintGradient READ PaintGradient WRITE SetPaintGradient)
    Q_PROPERTY(TGFOnCaptionPaint OnCaptionPaint MEMBER OnCaptionPaint)
    Q_CLASSINFO("Defaults", "GradientColors=64 CaptionTextColor=clWhite GradientStartColor=clBlack "
                            "GradientStopColor=clActiveCaption PaintGradient=gfpAlways")

public:
    enum TGFPaintWhen { gfpAlways, gfpActive, gfpNever };
    Q_ENUM(TGFPaintWhen)
    /// Raised before the text is drawn, with the caption's canvas and the text's rectangle, which it may change.
    using TGFOnCaptionPaint = TEvent<TObject*, TCanvas&, QRect&>;

    explicit TGradientForm(TComponent* owner = nullptr);

    int GradientColors() const { return FGradientColors; }
    void SetGradientColors(int count);
    TColor CaptionTextColor() const { return FCaptionTextColor; }
    void SetCaptionTextColor(TColor color);
    TColor GradientStartColor() const { return FGradientStartColor; }
    void SetGradientStartColor(TColor color);
    TColor GradientStopColor() const { return FGradientStopColor; }
    void SetGradientStopColor(TColor color);
    TGFPaintWhen PaintGradient() const { return FPaintGradient; }
    void SetPaintGradient(TGFPaintWhen when);

    TGFOnCaptionPaint OnCaptionPaint;

protected:
    void DrawCaption(TCanvas& canvas, bool active) override;
    void SystemColorsChanged() override { CalculateColors(); }
    void SystemFontChanged() override { CreateCaptionFont(); }

private:
    void CalculateColors();
    void CreateCaptionFont() { FCaptionFont = SystemCaptionFont(); }
    void FillGradientStretched(TCanvas& canvas, bool active);
    void FillGradientBands(TCanvas& canvas, bool active);

    /// The inactive and the active gradient, each one pixel high.
    std::array<QImage, 2> FColors;
    QFont FCaptionFont;
    int FGradientColors = 64;
    TColor FCaptionTextColor = clWhite;
    TColor FGradientStartColor = clBlack;
    TColor FGradientStopColor = clActiveCaption;
    TGFPaintWhen FPaintGradient = gfpAlways;
};

/// `count` pixels in a row, the first of the start colour and the last of the stop colour.
QImage GradientRow(const QColor& start, const QColor& stop, int count);
