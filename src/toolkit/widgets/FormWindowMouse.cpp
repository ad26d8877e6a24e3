#include "toolkit/widgets/FormWindow.h"

#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Cursor.h"

#include <QMenu>
#include <QMouseEvent>

namespace {

QRect WithEdgesDragged(QRect bounds, Qt::Edges edges, QPoint distance, const TSizeLimits& limits)
{
    const QSize growth(edges.testFlag(Qt::LeftEdge) ? -distance.x() : distance.x(),
                       edges.testFlag(Qt::TopEdge) ? -distance.y() : distance.y());
    const QSize size = (bounds.size() + growth)
                           .boundedTo(limits.MaxTrackSize)
                           .expandedTo(limits.MinTrackSize)
                           .expandedTo({1, 1})
                           .boundedTo({TControl::MaxExtent, TControl::MaxExtent});
    if (edges.testFlag(Qt::LeftEdge))
        bounds.setLeft(bounds.right() + 1 - size.width());
    if (edges.testFlag(Qt::RightEdge))
        bounds.setWidth(size.width());
    if (edges.testFlag(Qt::TopEdge))
        bounds.setTop(bounds.bottom() + 1 - size.height());
    if (edges.testFlag(Qt::BottomEdge))
        bounds.setHeight(size.height());
    return bounds;
}

} // namespace

void TFormWindow::mousePressEvent(QMouseEvent* event)
{
    CalledByQt([this, event] { MousePress(*event); });
}

void TFormWindow::mouseDoubleClickEvent(QMouseEvent* event)
{
    CalledByQt([this, event] { MouseDoubleClick(*event); });
}

void TFormWindow::mouseMoveEvent(QMouseEvent* event)
{
    CalledByQt([this, event] { MouseMove(*event); });
}

void TFormWindow::mouseReleaseEvent(QMouseEvent* event)
{
    CalledByQt([this, event] { MouseRelease(*event); });
}

void TFormWindow::MousePress(const QMouseEvent& event)
{
    if (FDrag)
        return;
    const QPoint point = event.position().toPoint();
    const QPoint screenPoint = event.globalPosition().toPoint();
    const QRect caption = FForm->GetCaptionRect();

    if (event.button() == Qt::RightButton && caption.contains(point))
        return ShowWindowMenu(screenPoint);
    if (event.button() != Qt::LeftButton)
        return;
    if (FForm->CaptionLayout().Icon.contains(point - caption.topLeft()))
        return ShowWindowMenu(WindowMenuPosition());

    FHeldButton = ButtonAt(point);
    FHeldButtonIsDown = true;
    if (FHeldButton)
        FForm->InvalidateFrame();
    else if (const Qt::Edges edges = EdgesAt(point); edges || caption.contains(point))
        BeginDrag(edges, screenPoint);
}

void TFormWindow::MouseDoubleClick(const QMouseEvent& event)
{
    const QPoint point = event.position().toPoint();
    const bool onText = FForm->CaptionLayout().Text.contains(point - FForm->GetCaptionRect().topLeft());
    if (event.button() == Qt::LeftButton && onText && CanMaximize())
        Perform(TCaptionButton::Maximize);
    else
        MousePress(event);
}

void TFormWindow::MouseMove(const QMouseEvent& event)
{
    const QPoint point = event.position().toPoint();
    if (FDrag)
        ContinueDrag(event.globalPosition().toPoint());
    else if (!FHeldButton)
        setCursor(ToQCursor(SizingCursor(EdgesAt(point))));
    else if (StoreIfChanged(FHeldButtonIsDown, ButtonAt(point) == FHeldButton))
        FForm->InvalidateFrame();
}

void TFormWindow::MouseRelease(const QMouseEvent& event)
{
    FDrag.reset();
    releaseMouse();
    const std::optional<TCaptionButton> button = std::exchange(FHeldButton, std::nullopt);
    if (!button)
        return;
    FForm->InvalidateFrame();
    if (button == ButtonAt(event.position().toPoint()))
        Perform(*button);
}

std::optional<TCaptionButton> TFormWindow::ButtonAt(QPoint point) const
{
    for (const TCaptionLayout::TButton& button : FForm->CaptionLayout().Buttons) {
        if (button.Enabled && button.Rect.contains(point - FForm->GetCaptionRect().topLeft()))
            return button.Kind;
    }
    return std::nullopt;
}

Qt::Edges TFormWindow::EdgesAt(QPoint point) const
{
    return CanResize() ? SizingEdgesAt(FForm->BorderStyle(), size(), point) : Qt::Edges();
}

bool TFormWindow::HasButton(TCaptionButton kind) const
{
    return std::ranges::any_of(FForm->CaptionLayout().Buttons,
                               [kind](const auto& button) { return button.Kind == kind && button.Enabled; });
}

bool TFormWindow::CanResize() const
{
    return IsSizeable(FForm->BorderStyle()) && FForm->WindowState() == TForm::wsNormal && FForm->SizeLimits().CanResize;
}

bool TFormWindow::CanMaximize() const
{
    return HasButton(TCaptionButton::Maximize) && FForm->SizeLimits().CanMaximize;
}

void TFormWindow::BeginDrag(Qt::Edges edges, QPoint origin)
{
    if (FForm->WindowState() == TForm::wsNormal)
        FDrag = {edges, origin, FForm->Bounds()};
}

void TFormWindow::ContinueDrag(QPoint position)
{
    const QPoint distance = position - FDrag->Origin;
    if (!FDrag->Edges)
        return FForm->Move(FDrag->Bounds.topLeft() + distance);

    QRect bounds = WithEdgesDragged(FDrag->Bounds, FDrag->Edges, distance, FForm->SizeLimits());
    FForm->Sizing(FDrag->Edges, bounds);
    FForm->SetBounds(bounds);
}

void TFormWindow::Perform(TCaptionButton button)
{
    if (button == TCaptionButton::Close)
        FForm->Close();
    else if (button == TCaptionButton::Minimize)
        FForm->SetWindowState(TForm::wsMinimized);
    else if (button == TCaptionButton::Maximize && FForm->WindowState() == TForm::wsMaximized)
        FForm->SetWindowState(TForm::wsNormal);
    else if (button == TCaptionButton::Maximize && CanMaximize())
        FForm->SetWindowState(TForm::wsMaximized);
}

void TFormWindow::ShowWindowMenu(QPoint position)
{
    if (!FForm->BorderIcons().testFlag(TForm::biSystemMenu))
        return;

    QMenu menu;
    const auto add = [&menu](const QString& caption, bool enabled) {
        QAction* action = menu.addAction(caption);
        action->setEnabled(enabled);
        return action;
    };
    const bool maximized = FForm->WindowState() == TForm::wsMaximized;
    const QAction* restore = add("&Restore", maximized);
    const QAction* move = add("&Move", !maximized);
    const QAction* size = add("&Size", CanResize());
    const QAction* minimize = add("Mi&nimize", HasButton(TCaptionButton::Minimize));
    const QAction* maximize = add("Ma&ximize", !maximized && CanMaximize());
    menu.addSeparator();
    const QAction* close = add("&Close", true);

    const QPointer<TForm> form = FForm;
    const QAction* chosen = menu.exec(position);
    if (!form)
        return;
    if (chosen == restore || chosen == maximize) {
        Perform(TCaptionButton::Maximize);
    } else if (chosen == minimize) {
        Perform(TCaptionButton::Minimize);
    } else if (chosen == close) {
        Perform(TCaptionButton::Close);
    } else if (chosen == move || chosen == size) {
        // The window follows the pointer until the next click.
        BeginDrag(chosen == size ? Qt::RightEdge | Qt::BottomEdge : Qt::Edges(), QCursor::pos());
        grabMouse(Qt::SizeAllCursor);
    }
}

QPoint TFormWindow::WindowMenuPosition() const
{
    return FForm->ClientToScreen({});
}
