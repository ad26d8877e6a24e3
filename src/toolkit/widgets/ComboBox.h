#pragma once

#include "toolkit/component/Strings.h"
#include "toolkit/widgets/StockControl.h"

/// A drop-down list to pick one text from.
class TComboBox : public TStockControl {
    Q_OBJECT
    /// A change of the items ends the selection.
    Q_PROPERTY(TStrings* Items READ Items WRITE SetItems)
    /// The user has picked an item.
    Q_PROPERTY(TNotifyEvent OnChange MEMBER OnChange)
    Q_CLASSINFO("Defaults", "Color=clWindow ParentColor=False")

public:
    explicit TComboBox(TComponent* owner = nullptr);

    TStrings* Items() { return &FItems; }
    void SetItems(const TStrings* items) { FItems.Assign(items); }
    /// The selected item, or -1.
    int ItemIndex() const { return FItemIndex; }
    /// An index outside the list selects nothing.
    void SetItemIndex(int index);

    TNotifyEvent OnChange;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void UpdateWidget() override;

private:
    TStrings FItems;
    int FItemIndex = -1;
};
