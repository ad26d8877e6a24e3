#include "toolkit/widgets/ComboBox.h"

#include <QComboBox>
#include <QStringListModel>

TComboBox::TComboBox(TComponent* owner)
    : TStockControl(owner)
{
    SetSize({145, 21});
    SetParentColor(false);
    FItems.OnChange = [this](TObject*) { SetItemIndex(-1); };
}

void TComboBox::SetItemIndex(int index)
{
    FItemIndex = index >= 0 && index < FItems.Count() ? index : -1;
    Refresh();
}

QWidget* TComboBox::CreateWidget(QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setModel(new QStringListModel(box));
    Relay(box, &QComboBox::activated, [this, box] {
        if (StoreIfChanged(FItemIndex, box->currentIndex()))
            OnChange(this);
    });
    return box;
}

void TComboBox::UpdateWidget()
{
    TStockControl::UpdateWidget();
    auto* box = WidgetAs<QComboBox>();
    if (auto* model = static_cast<QStringListModel*>(box->model()); model->stringList() != FItems.Lines())
        model->setStringList(FItems.Lines());
    box->setCurrentIndex(FItemIndex);
}
