#pragma once

#include "toolkit/widgets/Dialogs.h"
#include "toolkit/widgets/Form.h"
#include "toolkit/widgets/Memo.h"

/// Shows a copy of a string list to type in, save or load. Only OK changes the list itself.
class Tf_StrListEd : public TForm {
    Q_OBJECT

public:
    Tf_StrListEd(TComponent* owner, TStrings* strings);

    TField<TMemo> Memo1{this, "Memo1"};
    TField<TOpenDialog> OpenDialog1{this, "OpenDialog1"};
    TField<TSaveDialog> SaveDialog1{this, "SaveDialog1"};

private Q_SLOTS:
    void FormShow(TObject*);
    void BitBtn1Click(TObject*);
    void BitBtn3Click(TObject*);
    void BitBtn4Click(TObject*);

private:
    QPointer<TStrings> FStrings;
};

void EditStringsProc(TStrings* strings);
