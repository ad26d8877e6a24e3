/*
 * Builds a spin button from two tool buttons stacked in a plain widget, and turns both their
 * clicks and the arrow keys into calls of Step, which keeps no number and leaves the counting to
 * the handlers.
 */
#include "toolkit/widgets/SpinButton.h"

#include <QToolButton>
#include <QVBoxLayout>

TSpinButton::TSpinButton(TComponent* owner)
    : TStockControl(owner)
{
    SetSize({20, 25});
}

QWidget* TSpinButton::CreateWidget(QWidget* parent)
{
    auto* widget = new QWidget(parent);
    widget->setFocusPolicy(Qt::StrongFocus);
    auto* layout = new QVBoxLayout(widget);
    layout->setContentsMargins({});
    layout->setSpacing(0);
    for (const Qt::ArrowType arrow : {Qt::UpArrow, Qt::DownArrow}) {
        auto* button = new QToolButton(widget);
        button->setArrowType(arrow);
        button->setAutoRepeat(true);
        // The outer widget takes the focus instead, so there is one tab stop and not three.
        button->setFocusPolicy(Qt::NoFocus);
        // Makes the layout disregard the arrows' size hints and share out the height evenly.
        button->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        layout->addWidget(button);
        Relay(button, &QToolButton::clicked, [this, arrow] { Step(arrow == Qt::UpArrow); });
    }
    return widget;
}

void TSpinButton::KeyDown(int& key, TShiftState shift)
{
    TStockControl::KeyDown(key, shift);
    // The base class comes first, so a key that it sets to 0 makes no step. A key used here
    // becomes 0 too, which marks it as handled.
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        Step(std::exchange(key, 0) == Qt::Key_Up);
}

void TSpinButton::Step(bool up)
{
    (up ? OnUpClick : OnDownClick)(this);
}
