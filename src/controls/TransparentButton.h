#pragma once

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/widgets/PaintedControls.h"

/// A push button made of a frame, a glyph and a caption, through which the window's picture can show.
class TTransparentButton : public TGraphicControl {
    Q_OBJECT
    /// With fsExplorer, shows the glyph in grey while the pointer is elsewhere.
    Q_PROPERTY(bool AutoGray READ AutoGray WRITE SetAutoGray)
    Q_PROPERTY(quint32 BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    /// Latches the button in its pressed look.
    Q_PROPERTY(bool Down READ Down WRITE SetDown)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(TFont* Font READ Font WRITE SetFont)
    Q_PROPERTY(TFrameStyle FrameStyle READ FrameStyle WRITE SetFrameStyle)
    /// Cells side by side: normal, disabled and pressed. A row of up to four square cells sets NumGlyphs.
    Q_PROPERTY(TBitmap* Glyph READ Glyph WRITE SetGlyph)
    /// From 1 to 4. The glyph is cut into this many cells when it next changes.
    Q_PROPERTY(quint8 NumGlyphs READ NumGlyphs WRITE SetNumGlyphs)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    /// Drops down at a press of any mouse button, which then gives no click.
    Q_PROPERTY(TPopupMenu* PopUpMenu READ PopUpMenu WRITE SetPopUpMenu)
    Q_PROPERTY(bool ShowPressed READ ShowPressed WRITE SetShowPressed)
    Q_PROPERTY(int Spacing READ Spacing WRITE SetSpacing)
    /// Where the caption goes; the glyph goes to the opposite edge.
    Q_PROPERTY(TTextAlign TextAlign READ TextAlign WRITE SetTextAlign)
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool WordWrap READ WordWrap WRITE SetWordWrap)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(TMouseEvent OnMouseDown MEMBER OnMouseDown)
    Q_PROPERTY(TMouseMoveEvent OnMouseMove MEMBER OnMouseMove)
    Q_PROPERTY(TMouseEvent OnMouseUp MEMBER OnMouseUp)
    Q_PROPERTY(TNotifyEvent OnMouseEnter MEMBER OnMouseEnter)
    Q_PROPERTY(TNotifyEvent OnMouseExit MEMBER OnMouseExit)
    /// Lets the user drag the button around its parent.
    Q_PROPERTY(bool Movable READ Movable WRITE SetMovable)
    Q_CLASSINFO("Defaults", "AutoGray=True BorderWidth=1 Down=False FrameStyle=fsExplorer Movable=False NumGlyphs=1 "
                            "ShowPressed=True Spacing=2 TextAlign=ttaCenter Transparent=True WordWrap=False")

public:
    enum TFrameStyle { fsRegular, fsIndent, fsExplorer, fsNone, fsLight, fsDark, fsMono };
    Q_ENUM(TFrameStyle)
    enum TTextAlign {
        ttaTopLeft,
        ttaTop,
        ttaTopRight,
        ttaRight,
        ttaBottomRight,
        ttaBottom,
        ttaBottomLeft,
        ttaLeft,
        ttaCenter,
    };
    Q_ENUM(TTextAlign)

    explicit TTransparentButton(TComponent* owner = nullptr);

    bool AutoGray() const { return FAutoGray; }
    void SetAutoGray(bool autoGray) { FAutoGray = autoGray; }
    quint32 BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(quint32 width) { ChangeLook(FBorderWidth, width); }
    bool Down() const { return FDown; }
    void SetDown(bool down);
    TFrameStyle FrameStyle() const { return FFrameStyle; }
    void SetFrameStyle(TFrameStyle style) { ChangeLook(FFrameStyle, style); }
    TBitmap* Glyph() { return &FGlyph; }
    void SetGlyph(const TBitmap* glyph) { FGlyph.Assign(glyph); }
    quint8 NumGlyphs() const { return FNumGlyphs; }
    void SetNumGlyphs(quint8 count);
    TPopupMenu* PopUpMenu() const { return FPopUpMenu; }
    void SetPopUpMenu(TPopupMenu* menu) { FPopUpMenu = menu; }
    bool ShowPressed() const { return FShowPressed; }
    void SetShowPressed(bool show) { FShowPressed = show; }
    int Spacing() const { return FSpacing; }
    void SetSpacing(int spacing) { ChangeLook(FSpacing, spacing); }
    TTextAlign TextAlign() const { return FTextAlign; }
    void SetTextAlign(TTextAlign align) { ChangeLook(FTextAlign, align); }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent) { ChangeLook(FTransparent, transparent); }
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool wrap) { ChangeLook(FWordWrap, wrap); }
    bool Movable() const { return FMovable; }
    void SetMovable(bool movable) { FMovable = movable; }

    TNotifyEvent OnMouseEnter;
    TNotifyEvent OnMouseExit;

protected:
    void Paint(TCanvas& canvas) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseEnter() override { Hover(true); }
    void MouseLeave() override { Hover(false); }
    bool DialogChar(QChar character) override;
    void EnabledChanged() override;

private:
    void GlyphChanged(TObject*);
    bool PointInButton(int x, int y) const { return ClientRect().contains(x, y); }
    void Track(bool tracking);
    void Hover(bool inside);

    int FrameWidth() const;
    int Gap() const;
    void DrawBaseFrame(TCanvas& canvas) const;
    void DrawStateFrame(TCanvas& canvas) const;
    void DrawContent(TCanvas& canvas) const;
    QRect GlyphRect() const;
    const QImage& CurrentImage() const;
    void DrawGlyph(TCanvas& canvas, QPoint position) const;
    void DrawCaption(TCanvas& canvas, QPoint shift) const;

    TBitmap FGlyph;
    QList<QImage> FImageList;
    QPointer<TPopupMenu> FPopUpMenu;
    /// Where a movable button is held.
    QPoint FAnchor;
    quint32 FBorderWidth = 1;
    int FSpacing = 2;
    TFrameStyle FFrameStyle = fsExplorer;
    TTextAlign FTextAlign = ttaCenter;
    quint8 FNumGlyphs = 1;
    bool FAutoGray = true;
    bool FDown = false;
    bool FMovable = false;
    bool FShowPressed = true;
    bool FTransparent = true;
    bool FWordWrap = false;

    bool FMouseHeld = false;
    bool FMouseInside = false;
    /// Whether the pressed look follows a held pointer in and out of the button.
    bool FTracking = false;
    bool FDrawPressed = false;
};
