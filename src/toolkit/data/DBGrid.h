#pragma once

#include "toolkit/data/DataSource.h"
#include "toolkit/widgets/StockControl.h"

/// Shows the records of a data set, a column for each visible field, and lets the user change their values.
class TDBGrid : public TStockControl {
    Q_OBJECT
    Q_PROPERTY(TDataSource* DataSource READ DataSource WRITE SetDataSource)
    Q_CLASSINFO("Defaults", "Color=clWindow ParentColor=False")

public:
    explicit TDBGrid(TComponent* owner = nullptr);

    TDataSource* DataSource() const { return FDataSource; }
    void SetDataSource(TDataSource* source);

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void UpdateWidget() override;

private:
    void ShowFields(const TDataSet& dataSet);

    QPointer<TDataSource> FDataSource;
};
