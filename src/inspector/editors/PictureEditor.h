#pragma once

#include "toolkit/widgets/BitBtn.h"
#include "toolkit/widgets/Dialogs.h"
#include "toolkit/widgets/Form.h"
#include "toolkit/widgets/Image.h"

/// Shows a copy of a picture, which can be saved, or replaced by a file. Only Ok changes the picture itself.
class TPicturePropEdit : public TForm {
    Q_OBJECT

public:
    /// `picture` is anything that can be assigned to and from a TPicture.
    TPicturePropEdit(TComponent* owner, TPersistent* picture);

    TField<TImage> Image1{this, "Image1"};
    TField<TBitBtn> PEDOKButton{this, "PEDOKButton"};
    TField<TOpenPictureDialog> OpenPictureDialog1{this, "OpenPictureDialog1"};
    TField<TSavePictureDialog> SavePictureDialog1{this, "SavePictureDialog1"};

private Q_SLOTS:
    void FormShow(TObject*);
    void LoadButtonClick(TObject*);
    void SaveButtonClick(TObject*);
    void PEDOKButtonClick(TObject*);

private:
    QPointer<TPersistent> FPicture;
};

/// The same for a bitmap, which takes a loaded icon on white.
class TBitmapPropEdit : public TPicturePropEdit {
    Q_OBJECT

public:
    TBitmapPropEdit(TComponent* owner, TBitmap* bitmap);
};

void EditPictureProc(TPicture* picture);
void EditBitmapProc(TBitmap* bitmap);
