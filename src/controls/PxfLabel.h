#pragma once

#include "controls/PxfFont.h"
#include "controls/PxfPal.h"
#include "toolkit/widgets/PaintedControls.h"

/// Shows its caption in a pixel font. Without a font it draws nothing at all.
class TPxfLabel : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(TAlignment AlignmentX READ AlignmentX WRITE SetAlignmentX)
    Q_PROPERTY(TAlignmentY AlignmentY READ AlignmentY WRITE SetAlignmentY)
    /// Takes the size of the caption on one line, with a row for the underline.
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TCursor DragCursor READ DragCursor WRITE SetDragCursor)
    Q_PROPERTY(TDragMode DragMode READ DragMode WRITE SetDragMode)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(TPxfFont* Font READ Font WRITE SetFont)
    /// Writing one of the two mono modes also resets PaletteMonoColor, to white or to black.
    Q_PROPERTY(TLabelPal PaletteType READ PaletteType WRITE SetPaletteType)
    Q_PROPERTY(TColor PaletteFrom READ PaletteFrom WRITE SetPaletteFrom)
    Q_PROPERTY(TColor PaletteTo READ PaletteTo WRITE SetPaletteTo)
    Q_PROPERTY(TColor PaletteMonoColor READ PaletteMonoColor WRITE SetPaletteMonoColor)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(TPxfPal* PxfPal READ PxfPal WRITE SetPxfPal)
    /// A line's underline lies as far below the line's top as the label is high, so mostly only the first is seen.
    Q_PROPERTY(bool Underline READ Underline WRITE SetUnderline)
    Q_PROPERTY(TColor UnderlineColor READ UnderlineColor WRITE SetUnderlineColor)
    /// Moves the underline up. It is kept as a negative number, whatever sign it is written with.
    Q_PROPERTY(qint8 UnderlineY READ UnderlineY WRITE SetUnderlineY)
    /// Only switches the drawing off: the label keeps its place and still takes the mouse.
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(TNotifyEvent OnDblClick MEMBER OnDblClick)
    Q_PROPERTY(TDragDropEvent OnDragDrop MEMBER OnDragDrop)
    Q_PROPERTY(TDragOverEvent OnDragOver MEMBER OnDragOver)
    Q_PROPERTY(TDragDropEvent OnEndDrag MEMBER OnEndDrag)
    Q_PROPERTY(TMouseEvent OnMouseDown MEMBER OnMouseDown)
    Q_PROPERTY(TNotifyEvent OnMouseEnter MEMBER OnMouseEnter)
    Q_PROPERTY(TNotifyEvent OnMouseLeave MEMBER OnMouseLeave)
    Q_PROPERTY(TMouseMoveEvent OnMouseMove MEMBER OnMouseMove)
    Q_PROPERTY(TMouseEvent OnMouseUp MEMBER OnMouseUp)
    Q_CLASSINFO("Defaults",
                "AutoSize=True Transparent=True Underline=False UnderlineColor=clRed UnderlineY=0 WordWrap=False")

public:
    enum TAlignmentY { taTopJustify, taBottomJustify, taCenterY };
    Q_ENUM(TAlignmentY)

    enum TLabelPal {
        lpOriginal,   ///< The font's own palette.
        lpPxfPalette, ///< That of PxfPal, where one is set.
        lpMonoWhite,  ///< From black to PaletteMonoColor.
        lpMonoBlack,  ///< From white to PaletteMonoColor.
        lpFromTo,     ///< From PaletteFrom to PaletteTo.
    };
    Q_ENUM(TLabelPal)

    explicit TPxfLabel(TComponent* owner = nullptr);

    TAlignment AlignmentX() const { return FAlignmentX; }
    void SetAlignmentX(TAlignment alignment) { ChangeLook(FAlignmentX, alignment); }
    TAlignmentY AlignmentY() const { return FAlignmentY; }
    void SetAlignmentY(TAlignmentY alignment) { ChangeLook(FAlignmentY, alignment); }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize);
    TPxfFont* Font() const { return FFont; }
    void SetFont(TPxfFont* font);
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent) { ChangeLook(FTransparent, transparent); }
    bool Visible() const { return FDrawn; }
    void SetVisible(bool visible) override { ChangeLook(FDrawn, visible); }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wrap) { ChangeLook(FWordWrap, wrap); }

    TLabelPal PaletteType() const { return FPaletteType; }
    void SetPaletteType(TLabelPal type);
    TColor PaletteFrom() const { return FPaletteFrom; }
    void SetPaletteFrom(TColor color) { ChangeLook(FPaletteFrom, color); }
    TColor PaletteTo() const { return FPaletteTo; }
    void SetPaletteTo(TColor color) { ChangeLook(FPaletteTo, color); }
    TColor PaletteMonoColor() const { return FPaletteMonoColor; }
    void SetPaletteMonoColor(TColor color) { ChangeLook(FPaletteMonoColor, color); }
    TPxfPal* PxfPal() const { return FPxfPal; }
    void SetPxfPal(TPxfPal* palette);

    bool Underline() const { return FUnderline; }
    void SetUnderline(bool underline) { ChangeLook(FUnderline, underline); }
    TColor UnderlineColor() const { return FUnderlineColor; }
    void SetUnderlineColor(TColor color) { ChangeLook(FUnderlineColor, color); }
    qint8 UnderlineY() const { return FUnderlineY; }
    void SetUnderlineY(qint8 rows) { ChangeLook(FUnderlineY, qint8(-std::abs(rows))); }

    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseLeave;

protected:
    void Paint(TCanvas& canvas) override;
    void CaptionChanged() override;
    void MouseEnter() override { OnMouseEnter(this); }
    void MouseLeave() override { OnMouseLeave(this); }

private:
    void AdjustSize();
    TPxfPalette Palette() const;
    int LineLeft(int lineWidth) const;
    int BlockTop(int blockHeight) const;
    QImage DrawText(const QRect& area) const;

    QPointer<TPxfFont> FFont;
    QPointer<TPxfPal> FPxfPal;
    TLabelPal FPaletteType = lpOriginal;
    TColor FPaletteMonoColor = clBlack;
    TColor FPaletteFrom = clBlack;
    TColor FPaletteTo = clBlack;
    TColor FUnderlineColor = clRed;
    TAlignment FAlignmentX = taLeftJustify;
    TAlignmentY FAlignmentY = taTopJustify;
    qint8 FUnderlineY = 0;
    bool FAutoSize = true;
    bool FDrawn = true;
    bool FTransparent = true;
    bool FUnderline = false;
    bool FWordWrap = false;
};
