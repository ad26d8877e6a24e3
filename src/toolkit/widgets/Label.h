#pragma once

#include "toolkit/widgets/PaintedControls.h"

/// What all text labels share. With AutoSize a label takes the size of its text whenever the text or the font
/// changes; a description gives the first size, so that no font is loaded before it is drawn.
class TCustomLabel : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(TAlignment Alignment READ Alignment WRITE SetAlignment)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(TPopupMenu* PopupMenu READ PopupMenu WRITE SetPopupMenu)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(TNotifyEvent OnDblClick MEMBER OnDblClick)
    Q_PROPERTY(TMouseEvent OnMouseDown MEMBER OnMouseDown)
    Q_PROPERTY(TMouseMoveEvent OnMouseMove MEMBER OnMouseMove)
    Q_PROPERTY(TMouseEvent OnMouseUp MEMBER OnMouseUp)
    Q_CLASSINFO(
        "Defaults",
        "Alignment=taLeftJustify AutoSize=True Layout=tlTop ShowAccelChar=True Transparent=False WordWrap=False")

public:
    enum TTextLayout { tlTop, tlCenter, tlBottom };
    Q_ENUM(TTextLayout)

    explicit TCustomLabel(TComponent* owner = nullptr);

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment) { ChangeLook(FAlignment, alignment); }
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize) { ChangeLook(FAutoSize, autoSize); }
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout layout) { ChangeLook(FLayout, layout); }
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool show) { ChangeLook(FShowAccelChar, show); }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent) { ChangeLook(FTransparent, transparent); }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wrap) { ChangeLook(FWordWrap, wrap); }
    /// The control that the caption's accelerator focuses.
    TWinControl* FocusControl() const { return FFocusControl; }
    void SetFocusControl(TWinControl* control);

protected:
    void Paint(TCanvas& canvas) override;
    /// Draws the caption into the rectangle with these flags, in the canvas's font.
    virtual void DrawCaption(TCanvas& canvas, const QRect& rect, int flags);
    /// What the label needs beside the text itself.
    virtual QSize Padding() const { return {0, 0}; }

    bool DialogChar(QChar character) override;
    void CaptionChanged() override { LookChanged(); }
    void FontChanged() override { LookChanged(); }
    void LookChanged() override;

private:
    int TextFlags() const;

    QPointer<TWinControl> FFocusControl;
    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlTop;
    bool FAutoSize = true;
    bool FShowAccelChar = true;
    bool FTransparent = false;
    bool FWordWrap = false;
};

class TLabel : public TCustomLabel {
    Q_OBJECT
    Q_PROPERTY(TWinControl* FocusControl READ FocusControl WRITE SetFocusControl)
    Q_PROPERTY(TFont* Font READ Font WRITE SetFont)
    Q_PROPERTY(TTextLayout Layout READ Layout WRITE SetLayout)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(bool ShowAccelChar READ ShowAccelChar WRITE SetShowAccelChar)

public:
    using TCustomLabel::TCustomLabel;
};

/// A label whose text has a shadow.
class TShadowLabel : public TLabel {
    Q_OBJECT
    Q_PROPERTY(TColor ShadowColor READ ShadowColor WRITE SetShadowColor)
    Q_PROPERTY(TShadowPosition ShadowPos READ ShadowPos WRITE SetShadowPos)
    /// How far the shadow lies from the text; 0 is none.
    Q_PROPERTY(quint8 ShadowSize READ ShadowSize WRITE SetShadowSize)
    /// Draws a focus rectangle while FocusControl has the focus.
    Q_PROPERTY(bool ShowFocus READ ShowFocus WRITE SetShowFocus)
    Q_CLASSINFO("Defaults", "ShadowColor=clBtnHighlight ShadowPos=spLeftTop ShadowSize=1 ShowFocus=False")

public:
    enum TShadowPosition { spLeftTop, spLeftBottom, spRightBottom, spRightTop };
    Q_ENUM(TShadowPosition)

    using TLabel::TLabel;

    TColor ShadowColor() const { return FShadowColor; }
    void SetShadowColor(TColor color) { ChangeLook(FShadowColor, color); }
    TShadowPosition ShadowPos() const { return FShadowPos; }
    void SetShadowPos(TShadowPosition position) { ChangeLook(FShadowPos, position); }
    quint8 ShadowSize() const { return FShadowSize; }
    void SetShadowSize(quint8 size) { ChangeLook(FShadowSize, size); }
    bool ShowFocus() const { return FShowFocus; }
    void SetShowFocus(bool show) { ChangeLook(FShowFocus, show); }

protected:
    void DrawCaption(TCanvas& canvas, const QRect& rect, int flags) override;
    QSize Padding() const override { return {FShadowSize, FShadowSize}; }

private:
    TColor FShadowColor = clBtnHighlight;
    TShadowPosition FShadowPos = spLeftTop;
    quint8 FShadowSize = 1;
    bool FShowFocus = false;
};
