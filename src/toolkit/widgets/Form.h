#pragma once

#include "toolkit/graphics/Picture.h"
#include "toolkit/widgets/ModalResult.h"
#include "toolkit/widgets/PaintedControls.h"

#include <QRegion>

class QEventLoop;
class TFormWindow;
struct TCaptionLayout;

/// What the user may do to a window's size through its frame and its window menu.
struct TSizeLimits {
    /// The window when maximised.
    QPoint MaxPosition;
    QSize MaxSize;
    /// How far a border can be dragged.
    QSize MinTrackSize;
    QSize MaxTrackSize;
    /// False takes away the sizing borders and greys the menu's Size.
    bool CanResize = true;
    bool CanMaximize = true;
};

/// A top-level window with a frame of its own.
///
/// The form's state changes at once; the real window follows when control is back in the event loop. So a form that
/// is hidden and shown again within one handler never flashes, and any number of changes cost one update.
///
/// A descendant declares its components as TFields and its handlers as slots, and ends its constructor with
/// RegisterClasses and ReadDescription.
class TForm : public TCustomControl {
    Q_OBJECT
    Q_PROPERTY(TWinControl* ActiveControl READ ActiveControl WRITE SetActiveControl)
    Q_PROPERTY(TBorderIcons BorderIcons READ BorderIcons WRITE SetBorderIcons)
    Q_PROPERTY(TFormBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(int ClientHeight READ ClientHeight WRITE SetClientHeight)
    Q_PROPERTY(int ClientWidth READ ClientWidth WRITE SetClientWidth)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(TFont* Font READ Font WRITE SetFont)
    Q_PROPERTY(TFormStyle FormStyle READ FormStyle WRITE SetFormStyle)
    /// While this is empty, the application's icon serves.
    Q_PROPERTY(TPicture* Icon READ Icon WRITE SetIcon)
    Q_PROPERTY(TPopupMenu* PopupMenu READ PopupMenu WRITE SetPopupMenu)
    Q_PROPERTY(TPosition Position READ Position WRITE SetPosition)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(TWindowState WindowState READ WindowState WRITE SetWindowState)
    Q_PROPERTY(TNotifyEvent OnActivate MEMBER OnActivate)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(TCloseEvent OnClose MEMBER OnClose)
    Q_PROPERTY(TCloseQueryEvent OnCloseQuery MEMBER OnCloseQuery)
    Q_PROPERTY(TNotifyEvent OnCreate MEMBER OnCreate)
    Q_PROPERTY(TNotifyEvent OnDblClick MEMBER OnDblClick)
    Q_PROPERTY(TNotifyEvent OnDestroy MEMBER OnDestroy)
    Q_PROPERTY(TNotifyEvent OnHide MEMBER OnHide)
    Q_PROPERTY(TKeyEvent OnKeyDown MEMBER OnKeyDown)
    Q_PROPERTY(TMouseEvent OnMouseDown MEMBER OnMouseDown)
    Q_PROPERTY(TMouseMoveEvent OnMouseMove MEMBER OnMouseMove)
    Q_PROPERTY(TMouseEvent OnMouseUp MEMBER OnMouseUp)
    Q_PROPERTY(TNotifyEvent OnPaint MEMBER OnPaint)
    Q_PROPERTY(TNotifyEvent OnResize MEMBER OnResize)
    Q_PROPERTY(TNotifyEvent OnShow MEMBER OnShow)
    Q_CLASSINFO("Defaults", "BorderIcons=[biSystemMenu,biMinimize,biMaximize] BorderStyle=bsSizeable Color=clBtnFace "
                            "FormStyle=fsNormal Position=poDesigned ShowHint=False Visible=False WindowState=wsNormal")

public:
    /// Morphs store these numbers.
    enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };
    Q_ENUM(TFormBorderStyle)
    enum TBorderIcon { biSystemMenu = 1, biMinimize = 2, biMaximize = 4, biHelp = 8 };
    Q_DECLARE_FLAGS(TBorderIcons, TBorderIcon)
    Q_FLAG(TBorderIcons)
    enum TFormStyle { fsNormal, fsStayOnTop };
    Q_ENUM(TFormStyle)
    /// Where the form stands when it is first shown. Only poScreenCenter moves it.
    enum TPosition { poDesigned, poDefault, poScreenCenter };
    Q_ENUM(TPosition)
    enum TWindowState { wsNormal, wsMinimized, wsMaximized };
    Q_ENUM(TWindowState)
    enum TCloseAction { caNone, caHide, caFree };

    /// Sender, and what is to become of the form: caHide unless the handler says otherwise.
    using TCloseEvent = TEvent<TObject*, TCloseAction&>;
    /// Sender, and whether the form may close: true unless the handler says otherwise.
    using TCloseQueryEvent = TEvent<TObject*, bool&>;

    explicit TForm(TComponent* owner = nullptr);
    ~TForm() override;

    /// Raises OnShow or OnHide. While the description is read it only notes whether to show the form at the end.
    void SetVisible(bool visible) override;
    /// Also brings a visible form to the front and makes it the active one.
    void Show();
    /// Shows a form that the program has hidden for a moment. This is no new showing, so OnShow is raised only if
    /// the form has never been shown.
    void Reappear();
    /// Shows the form and keeps input from all others until it has a modal result and may close.
    TModalResult ShowModal();
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult result);
    /// Asks OnCloseQuery, then OnClose. The main form's closing ends the application.
    void Close();
    bool CloseQuery();
    /// Frees the form once the handler that is running has returned.
    void Release();

    void SetBounds(const QRect& bounds) override;
    void SetClientSize(QSize size);
    void SetClientWidth(int width);
    void SetClientHeight(int height);
    /// The bounds that the form has while it is not maximised.
    QRect NormalBounds() const { return FNormalBounds.value_or(Bounds()); }
    /// The whole of the screen that the form is on.
    QRect ScreenRect() const;
    TSizeLimits SizeLimits();

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    /// The outer size stays, so the client area takes the difference.
    void SetBorderStyle(TFormBorderStyle style);
    TBorderIcons BorderIcons() const { return FBorderIcons; }
    void SetBorderIcons(TBorderIcons icons);
    TFormStyle FormStyle() const { return FFormStyle; }
    void SetFormStyle(TFormStyle style);
    bool IsTopmost() const { return FFormStyle == fsStayOnTop; }
    void SetTopmost(bool topmost) { SetFormStyle(topmost ? fsStayOnTop : fsNormal); }
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition position) { FPosition = position; }
    TWindowState WindowState() const;
    /// wsNormal takes a minimised form back to the state that it had.
    void SetWindowState(TWindowState state);
    TPicture* Icon() { return &FIcon; }
    void SetIcon(const TPicture* icon) { FIcon.Assign(icon); }

    /// The window's shape, in window coordinates; an empty region is the whole rectangle.
    QRegion Region() const { return FRegion; }
    void SetRegion(const QRegion& region);

    TWinControl* ActiveControl() const { return FActiveControl; }
    /// Raises OnExit and OnEnter. With none, the form itself gets the keys. Refuses a control that cannot be focused.
    void SetActiveControl(TWinControl* control);
    /// What Tab and Shift+Tab do.
    void SelectNext(bool forward);

    /// The client area's canvas while OnPaint is raised; null at other times.
    TCanvas* Canvas() const { return FCanvas; }
    /// The colour that the client area shows at a point, controls included.
    TColor PixelAt(QPoint point);

    TNotifyEvent OnCreate;
    TNotifyEvent OnShow;
    /// The form has become the active one among the program's forms.
    TNotifyEvent OnActivate;
    TNotifyEvent OnResize;
    TNotifyEvent OnPaint;
    TCloseQueryEvent OnCloseQuery;
    TCloseEvent OnClose;
    TNotifyEvent OnHide;
    TNotifyEvent OnDestroy;
    /// A form with a handler takes files that are dropped on it; these are their paths.
    TEvent<const QStringList&> OnDropFiles;

Q_SIGNALS:
    /// The form is being shown, by whatever means, Reappear included.
    void Showing();
    /// Lets components narrow the limits, each time that they are needed.
    void SizeLimitsWanted(TSizeLimits& limits);

protected:
    /// Reads ":/forms/<name>.form" and raises OnCreate, an error of which is reported and ends only that handler.
    void ReadDescription(const QString& name);

    /// The user drags these edges, and the form is about to get these bounds.
    virtual void Sizing(Qt::Edges, QRect&) {}
    virtual void SystemColorsChanged() {}
    virtual void SystemFontChanged() {}

    /// Whether the window has the keyboard focus of the whole desktop.
    bool IsFormActive() const;
    /// In window coordinates; empty for a form without border.
    QRect GetCaptionRect() const;
    TCaptionLayout CaptionLayout() const;
    void InvalidateFrame();
    /// Draws the caption, whose top-left corner is the canvas's origin, out of the parts that follow.
    virtual void DrawCaption(TCanvas& canvas, bool active);
    void FillCaptionSolid(TCanvas& canvas, bool active);
    void DrawCaptionIcon(TCanvas& canvas);
    void DrawCaptionButtons(TCanvas& canvas);
    /// In the canvas's font.
    void DrawCaptionText(TCanvas& canvas, const QRect& rect);
    static QFont SystemCaptionFont();

    void Paint(TCanvas& canvas) override;
    void CaptionChanged() override;
    void Resized() override;
    void BeforeDestruction() override;

private:
    friend class TApplication;
    friend class TFormWindow;

    QMargins FrameMargins() const override;
    QWidget* HostWidget() override;
    void PlaceWidget() override { RequestUpdate(); }

    void SetShown(bool announce);
    TCloseAction AskToClose();
    void RequestUpdate();
    void UpdateWindow();
    /// When a form that came over this one goes.
    void TakeFocusBack();
    void ApplyFocus();
    bool OfferKey(const TWinControl* parent, int key, QChar character);

    QPointer<TFormWindow> FWindow;
    QPointer<TWinControl> FActiveControl;
    TCanvas* FCanvas = nullptr;
    QEventLoop* FModalLoop = nullptr;
    TPicture FIcon;
    QRegion FRegion;
    /// Has a value while the form is maximised.
    std::optional<QRect> FNormalBounds;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TBorderIcons FBorderIcons{biSystemMenu, biMinimize, biMaximize};
    TFormStyle FFormStyle = fsNormal;
    TPosition FPosition = poDesigned;
    TModalResult FModalResult = mrNone;
    bool FMinimized = false;
    bool FGoneWithMainForm = false;
    bool FCreating = false;
    bool FShowWhenCreated = false;
    bool FHasBeenShown = false;
    bool FUpdatePending = false;
    /// The size, the frame or the shape has changed since the window last followed the form, if only to come back.
    bool FReshaped = false;
    bool FActivationPending = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TForm::TBorderIcons)

using TCloseAction = TForm::TCloseAction;
