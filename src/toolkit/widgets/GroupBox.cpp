#include "toolkit/widgets/GroupBox.h"

#include <QGroupBox>

TGroupBox::TGroupBox(TComponent* owner)
    : TStockControl(owner)
{
    SetSize({185, 105});
    SetTabStop(false);
}

QWidget* TGroupBox::CreateWidget(QWidget* parent)
{
    return new QGroupBox(parent);
}

void TGroupBox::UpdateWidget()
{
    TStockControl::UpdateWidget();
    WidgetAs<QGroupBox>()->setTitle(Caption());
}
