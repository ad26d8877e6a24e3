/*
 * Keeps the items and the selected index in the control and mirrors them in a QComboBox. Changes
 * by code reach the box through Refresh and UpdateWidget; a pick by the user comes back through
 * the activated signal.
 */
#include "toolkit/widgets/ComboBox.h"

#include <QComboBox>
#include <QStringListModel>
#include <QStylePainter>

namespace {

/// The classic style gives the text's field the colour of the button beside it, on which the text may be unreadable.
class TDropDown : public QComboBox {
public:
    using QComboBox::QComboBox;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        QStylePainter painter(this);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        // Painted between the frame and the label so that it covers only the field's background.
        // With the focus, the style's own background stays.
        if (!hasFocus())
            painter.fillRect(field, palette().base());
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

} // namespace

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
    auto* box = new TDropDown(parent);
    // UpdateWidget casts the box's model to this type, so the two must agree. The box owns it.
    box->setModel(new QStringListModel(box));
    Relay(box, &QComboBox::activated, [this, box] {
        // Picking the item that is already selected also emits activated, but does not raise
        // OnChange.
        if (StoreIfChanged(FItemIndex, box->currentIndex()))
            OnChange(this);
    });
    return box;
}

void TComboBox::UpdateWidget()
{
    TStockControl::UpdateWidget();
    auto* box = WidgetAs<QComboBox>();
    // Replacing the strings resets the box's selection, so it is done only for a real difference
    // and before the index is set.
    if (auto* model = static_cast<QStringListModel*>(box->model()); model->stringList() != FItems.Lines())
        model->setStringList(FItems.Lines());
    box->setCurrentIndex(FItemIndex);
}
