/*
 * Ties a control to the Qt widget that shows it. EnsureWidget builds the widget under its
 * parent's, enters it in a table and pushes the control's stored state into it; Of reads that
 * table to get from a Qt widget back to a control, and DestroyWidget takes the entry out. While
 * there is no widget, the painting and placing calls do nothing, because creation applies the
 * state later.
 */
#include "toolkit/widgets/WinControl.h"

#include <QHash>
#include <QWidget>

namespace {

QHash<const QWidget*, TControl*>& ControlsByWidget()
{
    static QHash<const QWidget*, TControl*> controls;
    return controls;
}

} // namespace

QWidget* TControl::Widget() const
{
    return FWidget;
}

QWidget* TControl::EnsureWidget()
{
    // Making the parent's widget makes those of its visible children.
    QWidget* host = FWidget ? nullptr : HostWidget();
    // Tested only after HostWidget, which may have made this very widget on the way; going on
    // would make a second one and lose the first.
    if (FWidget)
        return FWidget;

    FWidget = CreateWidget(host);
    ControlsByWidget().insert(FWidget, this);
    FWidget->setAttribute(Qt::WA_NoMousePropagation);
    FWidget->setEnabled(FEnabled);
    ApplyCursor();
    PlaceWidget();
    UpdateWidget();
    WidgetCreated();
    if (FParent)
        FParent->Restack(this);
    FWidget->setVisible(FVisible || !FParent);
    return FWidget;
}

TControl* TControl::Of(const QWidget* widget)
{
    // An inner part of a compound widget thus finds the control around it. A window ends the
    // search without being looked up itself.
    for (; widget && !widget->isWindow(); widget = widget->parentWidget()) {
        if (TControl* control = ControlsByWidget().value(widget))
            return control;
    }
    return nullptr;
}

void TControl::Invalidate()
{
    if (FWidget)
        FWidget->update();
}

void TControl::Invalidate(const QRect& rect)
{
    if (FWidget)
        FWidget->update(rect);
}

void TControl::Repaint()
{
    if (FWidget)
        FWidget->repaint();
}

void TControl::Refresh()
{
    if (!FWidget)
        return;
    UpdateWidget();
    Invalidate();
}

QWidget* TControl::HostWidget()
{
    if (!FParent)
        throw EInvalidOperation(QString("Control '%1' has no parent window").arg(Name()));
    return FParent->EnsureWidget();
}

void TControl::PlaceWidget()
{
    if (FWidget)
        FWidget->setGeometry(FBounds);
}

void TControl::DestroyWidget()
{
    // The field is emptied first, so that whatever hiding sets off already finds a control without
    // a widget.
    QWidget* widget = std::exchange(FWidget, nullptr);
    if (!widget)
        return;
    ControlsByWidget().remove(widget);
    widget->disconnect(this);
    widget->hide();
    // The control may be going in answer to one of this widget's own events.
    widget->deleteLater();
}

void TControl::ApplyCursor()
{
    // Without a parent there is no cursor to inherit, so crDefault goes through ToQCursor like any
    // other number.
    if (FCursor == crDefault && FParent)
        FWidget->unsetCursor();
    else
        FWidget->setCursor(ToQCursor(FCursor));
}
