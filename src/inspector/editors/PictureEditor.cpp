#include "inspector/editors/PictureEditor.h"

#include "inspector/editors/EditedObject.h"
#include "toolkit/component/Classes.h"
#include "toolkit/widgets/Panel.h"

TPicturePropEdit::TPicturePropEdit(TComponent* owner, TPersistent* picture)
    : TForm(owner)
    , FPicture(picture)
{
    RegisterClasses<TBitBtn, TImage, TOpenPictureDialog, TPanel, TSavePictureDialog>();
    ReadDescription("PictureEditor");
    SavePictureDialog1->SetFilter(OpenPictureDialog1->Filter());
}

void TPicturePropEdit::FormShow(TObject*)
{
    Image1->Picture()->Assign(StillThere(FPicture));
}

void TPicturePropEdit::LoadButtonClick(TObject*)
{
    if (!OpenPictureDialog1->Execute())
        return;
    Image1->Picture()->LoadFromFile(OpenPictureDialog1->FileName());
    PEDOKButton->SetEnabled(true);
}

void TPicturePropEdit::SaveButtonClick(TObject*)
{
    if (SavePictureDialog1->Execute())
        Image1->Picture()->SaveToFile(SavePictureDialog1->FileName());
}

void TPicturePropEdit::PEDOKButtonClick(TObject*)
{
    StillThere(FPicture)->Assign(Image1->Picture());
}

TBitmapPropEdit::TBitmapPropEdit(TComponent* owner, TBitmap* bitmap)
    : TPicturePropEdit(owner, bitmap)
{
    SetName("BitmapPropEdit");
    SetCaption(Name());
}

void EditPictureProc(TPicture* picture)
{
    MakeOwned<TPicturePropEdit>(&Application(), picture)->ShowModal();
}

void EditBitmapProc(TBitmap* bitmap)
{
    MakeOwned<TBitmapPropEdit>(&Application(), bitmap)->ShowModal();
}
