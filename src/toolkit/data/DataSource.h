#pragma once

#include "toolkit/data/DataSet.h"

/// Stands between a data set and the controls that show it.
class TDataSource : public TComponent {
    Q_OBJECT
    Q_PROPERTY(TDataSet* DataSet READ DataSet WRITE SetDataSet)
    /// While this is false, the controls show nothing.
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_CLASSINFO("Defaults", "Enabled=True")

public:
    using TComponent::TComponent;
    ~TDataSource() override;

    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* dataSet);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled);

    /// What the controls are to show; null for nothing.
    QAbstractItemModel* Model() const { return FEnabled && FDataSet ? FDataSet->Model() : nullptr; }

Q_SIGNALS:
    /// The model or its fields may be others than before.
    void LayoutChanged();

private:
    QPointer<TDataSet> FDataSet;
    bool FEnabled = true;
};
