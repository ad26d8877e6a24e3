#include "toolkit/widgets/Image.h"

#include "toolkit/graphics/Images.h"

TImage::TImage(TComponent* owner)
    : TGraphicControl(owner)
{
    SetSize({105, 105});
    FPicture.OnChange = [this](TObject*) { LookChanged(); };
}

void TImage::Paint(TCanvas& canvas)
{
    if (FPicture.IsEmpty())
        return;
    QImage image = FPicture.Image();
    if (FTransparent && !FPicture.IsIcon())
        image = WithKeyColor(image, image.pixel(0, image.height() - 1));

    if (FStretch)
        canvas.StretchDraw(ClientRect(), image);
    else
        canvas.Draw(FCenter ? QPoint((Width() - image.width()) / 2, (Height() - image.height()) / 2) : QPoint(), image);
}

void TImage::LookChanged()
{
    if (FAutoSize && !FPicture.IsEmpty())
        SetSize(FPicture.Image().size());
    Invalidate();
}
