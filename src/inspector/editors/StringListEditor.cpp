#include "inspector/editors/StringListEditor.h"

#include "inspector/editors/EditedObject.h"
#include "platform/Files.h"
#include "toolkit/component/Classes.h"
#include "toolkit/widgets/BitBtn.h"
#include "toolkit/widgets/Panel.h"

Tf_StrListEd::Tf_StrListEd(TComponent* owner, TStrings* strings)
    : TForm(owner)
    , FStrings(strings)
{
    RegisterClasses<TBitBtn, TMemo, TOpenDialog, TPanel, TSaveDialog>();
    ReadDescription("StringListEditor");
}

void Tf_StrListEd::FormShow(TObject*)
{
    Memo1->SetLines(StillThere(FStrings));
}

void Tf_StrListEd::BitBtn1Click(TObject*)
{
    StillThere(FStrings)->Assign(Memo1->Lines());
}

void Tf_StrListEd::BitBtn3Click(TObject*)
{
    if (SaveDialog1->Execute())
        WriteLines(SaveDialog1->FileName(), Memo1->Lines()->Lines());
}

void Tf_StrListEd::BitBtn4Click(TObject*)
{
    if (OpenDialog1->Execute())
        Memo1->Lines()->SetLines(ReadLines(OpenDialog1->FileName()));
}

void EditStringsProc(TStrings* strings)
{
    MakeOwned<Tf_StrListEd>(&Application(), strings)->ShowModal();
}
