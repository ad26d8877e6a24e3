#include "inspector/editors/DataSetEditor.h"

#include "inspector/editors/EditedObject.h"
#include "toolkit/component/Classes.h"
#include "toolkit/widgets/MessageBoxes.h"

TDSEdit::TDSEdit(TComponent* owner, TDataSet* dataSet)
    : TForm(owner)
{
    RegisterClasses<TDataSource, TDBGrid>();
    ReadDescription("DataSetEditor");
    DataSource1->SetDataSet(dataSet);
    SetCaption(dataSet->Name().isEmpty() ? dataSet->SourceName() : dataSet->Name());
}

void TDSEdit::FormClose(TObject*, TCloseAction& action)
{
    action = caFree;
}

void EditDataSetProc(TDataSet* dataSet)
{
    const QPointer edited(dataSet);
    if (!dataSet->Active() && !AskYesNo("This table is inactive. Do you want to activate it?"))
        return;
    StillThere(edited)->Open();
    (new TDSEdit(&Application(), dataSet))->Show();
}
