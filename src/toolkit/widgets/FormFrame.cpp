#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/FormWindow.h"
#include "toolkit/widgets/Frame.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

/// Enough for the caption's icon and buttons.
constexpr int MinTrackWidth = 112;

const QScreen* ScreenOf(const QRect& bounds)
{
    const QScreen* screen = QGuiApplication::screenAt(bounds.center());
    return screen ? screen : QGuiApplication::primaryScreen();
}

/// A window needs a buffer of its whole size, so a form may be larger than the desktop, but not just any size.
QSize MaxWindowSize()
{
    return QGuiApplication::primaryScreen()->virtualSize().expandedTo({4096, 4096});
}

} // namespace

void TForm::SetBounds(const QRect& bounds)
{
    const QSize oldSize = Bounds().size();
    TCustomControl::SetBounds({bounds.topLeft(), bounds.size().boundedTo(MaxWindowSize())});
    FReshaped = FReshaped || Bounds().size() != oldSize;
}

void TForm::SetClientSize(QSize size)
{
    SetSize(size.expandedTo({0, 0}).boundedTo(MaxWindowSize()).grownBy(FrameMargins()));
}

void TForm::SetClientWidth(int width)
{
    SetClientSize({width, ClientHeight()});
}

void TForm::SetClientHeight(int height)
{
    SetClientSize({ClientWidth(), height});
}

void TForm::Resized()
{
    TCustomControl::Resized();
    if (!IsLoading())
        OnResize(this);
}

QRect TForm::ScreenRect() const
{
    return ScreenOf(Bounds())->geometry();
}

TSizeLimits TForm::SizeLimits()
{
    const QRect workArea = ScreenOf(Bounds())->availableGeometry();
    TSizeLimits limits{workArea.topLeft(), workArea.size(), QSize(MinTrackWidth, 0).grownBy(FrameMargins()),
                       MaxWindowSize()};
    Q_EMIT SizeLimitsWanted(limits);
    return limits;
}

void TForm::SetBorderStyle(TFormBorderStyle style)
{
    if (!StoreIfChanged(FBorderStyle, style))
        return;
    FReshaped = true;
    RequestUpdate();
    InvalidateFrame();
    Resized();
}

void TForm::SetBorderIcons(TBorderIcons icons)
{
    if (StoreIfChanged(FBorderIcons, icons))
        InvalidateFrame();
}

void TForm::SetFormStyle(TFormStyle style)
{
    if (StoreIfChanged(FFormStyle, style))
        RequestUpdate();
}

TForm::TWindowState TForm::WindowState() const
{
    if (FMinimized)
        return wsMinimized;
    return FNormalBounds ? wsMaximized : wsNormal;
}

void TForm::SetWindowState(TWindowState state)
{
    const bool wasMinimized = std::exchange(FMinimized, state == wsMinimized);
    if (state == wsMaximized && !FNormalBounds) {
        const TSizeLimits limits = SizeLimits();
        FNormalBounds = Bounds();
        SetBounds({limits.MaxPosition, limits.MaxSize.expandedTo(QSize(0, 0).grownBy(FrameMargins()))});
    } else if (state == wsNormal && FNormalBounds && !wasMinimized) {
        SetBounds(*std::exchange(FNormalBounds, std::nullopt));
    }
    InvalidateFrame();
    RequestUpdate();
    if (FMinimized != wasMinimized && this == Application().MainForm())
        Application().MinimizedChanged();
}

void TForm::SetRegion(const QRegion& region)
{
    if (!StoreIfChanged(FRegion, region))
        return;
    FReshaped = true;
    RequestUpdate();
}

QMargins TForm::FrameMargins() const
{
    return FrameMarginsOf(FBorderStyle);
}

bool TForm::IsFormActive() const
{
    return FWindow && FWindow->isActiveWindow();
}

QRect TForm::GetCaptionRect() const
{
    return CaptionRectOf(FBorderStyle, Bounds().size());
}

TCaptionLayout TForm::CaptionLayout() const
{
    return LayOutCaption(FBorderStyle, FBorderIcons, GetCaptionRect().size());
}

void TForm::InvalidateFrame()
{
    if (FWindow)
        FWindow->update(QRegion(FWindow->rect()) - FWindow->rect().marginsRemoved(FrameMargins()));
}

void TForm::CaptionChanged()
{
    InvalidateFrame();
    RequestUpdate();
}

void TForm::DrawCaption(TCanvas& canvas, bool active)
{
    FillCaptionSolid(canvas, active);
    DrawCaptionIcon(canvas);
    DrawCaptionButtons(canvas);
    canvas.Painter().setFont(SystemCaptionFont());
    canvas.SetTextColor(CaptionTextColor(active));
    DrawCaptionText(canvas, CaptionLayout().Text);
}

void TForm::FillCaptionSolid(TCanvas& canvas, bool active)
{
    canvas.FillRect({QPoint(), GetCaptionRect().size()}, CaptionColor(active));
}

void TForm::DrawCaptionIcon(TCanvas& canvas)
{
    const QRect place = CaptionLayout().Icon;
    if (!FIcon.IsEmpty())
        canvas.StretchDraw(place, FIcon.Image());
    else if (!place.isEmpty())
        Application().Icon().paint(&canvas.Painter(), place);
}

void TForm::DrawCaptionButtons(TCanvas& canvas)
{
    for (const TCaptionLayout::TButton& button : CaptionLayout().Buttons)
        DrawCaptionButton(canvas, button, FWindow && FWindow->IsPressed(button.Kind), FNormalBounds.has_value());
}

void TForm::DrawCaptionText(TCanvas& canvas, const QRect& rect)
{
    ::DrawCaptionText(canvas, rect, Caption());
}

QFont TForm::SystemCaptionFont()
{
    return CaptionFont();
}
