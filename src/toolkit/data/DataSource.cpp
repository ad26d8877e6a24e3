#include "toolkit/data/DataSource.h"

TDataSource::~TDataSource()
{
    SetDataSet(nullptr);
}

void TDataSource::SetDataSet(TDataSet* dataSet)
{
    if (FDataSet)
        FDataSet->disconnect(this);
    FDataSet = dataSet;
    if (dataSet)
        connect(dataSet, &TDataSet::LayoutChanged, this, &TDataSource::LayoutChanged);
    Q_EMIT LayoutChanged();
}

void TDataSource::SetEnabled(bool enabled)
{
    if (StoreIfChanged(FEnabled, enabled))
        Q_EMIT LayoutChanged();
}
