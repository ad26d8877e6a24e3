#pragma once

#include "toolkit/data/DBGrid.h"
#include "toolkit/widgets/Form.h"

/// Shows a data set in a grid, which is empty once the data set is closed or freed. Closing the window frees it.
class TDSEdit : public TForm {
    Q_OBJECT

public:
    TDSEdit(TComponent* owner, TDataSet* dataSet);

    TField<TDataSource> DataSource1{this, "DataSource1"};
    TField<TDBGrid> DBGrid1{this, "DBGrid1"};

private Q_SLOTS:
    void FormClose(TObject*, TCloseAction& action);
};

/// Asks before it opens an inactive data set, and does not wait for the window to close.
void EditDataSetProc(TDataSet* dataSet);
