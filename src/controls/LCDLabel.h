#pragma once

#include "controls/LCDDisplay.h"
#include "toolkit/widgets/PaintedControls.h"

/// A dot-matrix display. Its size follows from its cells; when it is resized, it takes as many whole cells as fit
/// and snaps to them.
///
/// Size and counts are squared with each other once control is back in the event loop, shown or not. So a store can
/// write them and the spacings one by one, in any order, and gets back what it saved.
class TLCDLabel : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(LCD::TDotMatrix DotMatrix READ DotMatrix WRITE SetDotMatrix)
    Q_PROPERTY(LCD::TPixelSize PixelSize READ PixelSize WRITE SetPixelSize)
    Q_PROPERTY(int PixelSpacing READ PixelSpacing WRITE SetPixelSpacing)
    Q_PROPERTY(LCD::TPixelShape PixelShape READ PixelShape WRITE SetPixelShape)
    Q_PROPERTY(int CharSpacing READ CharSpacing WRITE SetCharSpacing)
    Q_PROPERTY(int LineSpacing READ LineSpacing WRITE SetLineSpacing)
    Q_PROPERTY(int BorderSpace READ BorderSpace WRITE SetBorderSpace)
    Q_PROPERTY(int TextLines READ TextLines WRITE SetTextLines)
    Q_PROPERTY(int NoOfChars READ NoOfChars WRITE SetNoOfChars)
    Q_PROPERTY(TColor BackGround READ BackGround WRITE SetBackGround)
    Q_PROPERTY(LCD::TMyBorder BorderStyle READ BorderStyle WRITE SetBorderStyle)
    /// Of the Single border.
    Q_PROPERTY(TColor BorderColor READ BorderColor WRITE SetBorderColor)
    Q_PROPERTY(TColor PixelOn READ PixelOn WRITE SetPixelOn)
    Q_PROPERTY(TColor PixelOff READ PixelOff WRITE SetPixelOff)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(TNotifyEvent OnDblClick MEMBER OnDblClick)
    Q_PROPERTY(TDragDropEvent OnDragDrop MEMBER OnDragDrop)
    Q_PROPERTY(TDragOverEvent OnDragOver MEMBER OnDragOver)
    Q_PROPERTY(TDragDropEvent OnEndDrag MEMBER OnEndDrag)
    Q_PROPERTY(TMouseEvent OnMouseDown MEMBER OnMouseDown)
    Q_PROPERTY(TMouseMoveEvent OnMouseMove MEMBER OnMouseMove)
    Q_PROPERTY(TMouseEvent OnMouseUp MEMBER OnMouseUp)
    Q_CLASSINFO("Defaults",
                "DotMatrix=mat5x7 PixelSize=pix2x2 PixelSpacing=1 PixelShape=Square CharSpacing=2 LineSpacing=2 "
                "BorderSpace=5 TextLines=1 NoOfChars=8 BackGround=clSilver BorderStyle=Lowered BorderColor=clBlack "
                "PixelOn=clBlack")

public:
    explicit TLCDLabel(TComponent* owner = nullptr);

    /// Keeps the first 255 characters, and paints at once.
    void SetCaption(const QString& caption);

    // These six tell the user of a value that is too small, and keep the one they had.
    int PixelSpacing() const { return FDisplay.PixelSpacing; }
    void SetPixelSpacing(int spacing);
    int CharSpacing() const { return FDisplay.CharSpacing; }
    void SetCharSpacing(int spacing);
    int LineSpacing() const { return FDisplay.LineSpacing; }
    void SetLineSpacing(int spacing);
    int BorderSpace() const { return FDisplay.BorderSpace; }
    void SetBorderSpace(int space);
    int TextLines() const { return FDisplay.TextLines; }
    void SetTextLines(int count);
    int NoOfChars() const { return FDisplay.NoOfChars; }
    void SetNoOfChars(int count);

    LCD::TDotMatrix DotMatrix() const { return FDisplay.DotMatrix; }
    void SetDotMatrix(LCD::TDotMatrix matrix) { ChangeLook(FDisplay.DotMatrix, matrix); }
    LCD::TPixelSize PixelSize() const { return FDisplay.PixelSize; }
    void SetPixelSize(LCD::TPixelSize size) { ChangeLook(FDisplay.PixelSize, size); }
    LCD::TPixelShape PixelShape() const { return FDisplay.PixelShape; }
    void SetPixelShape(LCD::TPixelShape shape) { ChangeLook(FDisplay.PixelShape, shape); }
    LCD::TMyBorder BorderStyle() const { return FDisplay.BorderStyle; }
    void SetBorderStyle(LCD::TMyBorder style) { ChangeLook(FDisplay.BorderStyle, style); }
    TColor BackGround() const { return FDisplay.BackGround; }
    void SetBackGround(TColor color) { ChangeLook(FDisplay.BackGround, color); }
    TColor BorderColor() const { return FDisplay.BorderColor; }
    void SetBorderColor(TColor color) { ChangeLook(FDisplay.BorderColor, color); }
    TColor PixelOn() const { return FDisplay.PixelOn; }
    void SetPixelOn(TColor color) { ChangeLook(FDisplay.PixelOn, color); }
    TColor PixelOff() const { return FDisplay.PixelOff; }
    void SetPixelOff(TColor color) { ChangeLook(FDisplay.PixelOff, color); }

protected:
    void Loaded() override;
    void Paint(TCanvas& canvas) override;
    void CaptionChanged() override;
    void LookChanged() override { SettleLater(); }
    void Resized() override { SettleLater(); }

private:
    void ChangeIfAtLeast(int limit, int& field, int value, const QString& refusal);
    void SettleLater();
    void Settle();

    TLCDDisplay FDisplay;
    /// Any other size than this has come from outside.
    QSize FSettledSize{0, 0};
    bool FUnsettled = true;
};
