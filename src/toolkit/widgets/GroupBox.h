#pragma once

#include "toolkit/widgets/StockControl.h"

/// A titled frame around related controls.
class TGroupBox : public TStockControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_CLASSINFO("Defaults", "TabStop=False")

public:
    explicit TGroupBox(TComponent* owner = nullptr);

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void UpdateWidget() override;
};
