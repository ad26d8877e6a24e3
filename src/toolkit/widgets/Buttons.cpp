/*
 * Wraps QPushButton and QCheckBox so that the user's clicks and the toolkit's own calls both end
 * in Click. The controls keep their state themselves, and UpdateWidget copies it to the Qt widget.
 */
#include "toolkit/widgets/Buttons.h"

#include "toolkit/widgets/Form.h"

#include <QCheckBox>
#include <QPushButton>

TButton::TButton(TComponent* owner)
    : TStockControl(owner)
{
    SetSize({75, 25});
}

void TButton::Click()
{
    // The form gets its result before the base class's Click runs, so a handler called from there
    // can still replace it.
    if (TForm* form = ParentForm(); form && FModalResult != mrNone)
        form->SetModalResult(FModalResult);
    TStockControl::Click();
}

QWidget* TButton::CreateWidget(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    Relay(button, &QPushButton::clicked, [this] { Click(); });
    return button;
}

void TButton::UpdateWidget()
{
    TStockControl::UpdateWidget();
    WidgetAs<QPushButton>()->setText(Caption());
    WidgetAs<QPushButton>()->setDefault(FDefault);
}

void TButton::KeyDown(int& key, TShiftState shift)
{
    TStockControl::KeyDown(key, shift);
    // The base class goes first and gets the key by reference; if it sets the key to 0, Return
    // does not click.
    if (key == Qt::Key_Return) {
        key = 0;
        Click();
    }
}

bool TButton::DialogKey(int key)
{
    const bool mine = (key == Qt::Key_Return && FDefault) || (key == Qt::Key_Escape && FCancel);
    if (mine)
        Click();
    return mine;
}

TCheckBox::TCheckBox(TComponent* owner)
    : TStockControl(owner)
{
    SetSize({97, 17});
}

void TCheckBox::SetChecked(bool checked)
{
    // When the user clicks, the box has changed but FChecked has not, so the new tick passes this
    // test. Setting the same value again raises nothing.
    if (!StoreIfChanged(FChecked, checked))
        return;
    Refresh();
    if (!IsLoading())
        Click();
}

QWidget* TCheckBox::CreateWidget(QWidget* parent)
{
    auto* box = new QCheckBox(parent);
    Relay(box, &QCheckBox::clicked, [this, box] { SetChecked(box->isChecked()); });
    return box;
}

void TCheckBox::UpdateWidget()
{
    TStockControl::UpdateWidget();
    auto* box = WidgetAs<QCheckBox>();
    // The tick stands on a field of its own, not on the control's colour.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, ToQColor(clWindow));
    box->setPalette(palette);
    box->setText(Caption());
    // QCheckBox::setChecked does not emit clicked, so this does not come back through the relay to
    // SetChecked.
    box->setChecked(FChecked);
}
