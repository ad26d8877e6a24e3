/*
 * Keeps a bitmap and an icon, of which the icon counts whenever it is not null. Changes to the
 * bitmap come back through its OnChange, which drops the icon and notifies the picture's owner, so
 * the paths that set the bitmap raise no event themselves. Saving turns either one into a bitmap
 * first.
 */
#include "toolkit/graphics/Picture.h"

#include "platform/Files.h"
#include "toolkit/graphics/Images.h"

TPicture::TPicture()
{
    FBitmap.OnChange = [this](TObject*) {
        FIcon = {};
        OnChange(this);
    };
}

TBitmap* TPicture::Bitmap()
{
    // FBitmap may still hold the image from before the icon, which must not reappear.
    if (IsIcon())
        FBitmap.Assign(nullptr);
    return &FBitmap;
}

void TPicture::SetIcon(const QImage& icon)
{
    if (icon.isNull())
        return FBitmap.Assign(nullptr);
    FIcon = icon;
    OnChange(this);
}

void TPicture::LoadFromFile(const QString& fileName)
{
    // Decoding comes first, so an error leaves the picture untouched.
    const TDecodedImage decoded = DecodeImageFile(fileName);
    if (decoded.IsIcon)
        SetIcon(decoded.Image);
    else
        FBitmap.SetImage(decoded.Image);
}

void TPicture::SaveToFile(const QString& fileName) const
{
    WriteFile(fileName, SaveToData());
}

QByteArray TPicture::SaveToData() const
{
    TBitmap bitmap;
    bitmap.Assign(this);
    return bitmap.SaveToData();
}

void TPicture::Assign(const TPersistent* source)
{
    const auto* picture = qobject_cast<const TPicture*>(source);
    if (picture && picture->IsIcon())
        SetIcon(picture->FIcon);
    else if (picture || !source || qobject_cast<const TBitmap*>(source))
        FBitmap.Assign(source);
    else
        TPersistent::Assign(source);
}

void TPicture::DefineProperties(TFiler& filer)
{
    filer.DefineProperty<QByteArray>(
        "Data", [this](const QByteArray& bytes) { FBitmap.LoadFromData(bytes); }, [this] { return SaveToData(); },
        !IsEmpty());
    // Has no getter: a picture loaded by resource name is written out as Data.
    filer.DefineProperty<QString>("Resource", [this](const QString& name) { FBitmap.LoadFromResourceName(name); });
}

void TPicture::AssignTo(TPersistent* destination) const
{
    auto* bitmap = qobject_cast<TBitmap*>(destination);
    if (!bitmap)
        TPersistent::AssignTo(destination);
    else if (IsIcon())
        bitmap->SetImage(FIcon);
    else
        bitmap->Assign(&FBitmap);
}
