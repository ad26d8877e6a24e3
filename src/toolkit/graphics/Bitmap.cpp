/*
 * Holds a picture as opaque 32-bit pixels, with its size and a monochrome flag beside it. Changes
 * of content end in Replace, which sets all three and then raises OnChange through SetModified.
 * The size is kept apart because an image with an empty side is null and could not remember the
 * other side.
 */
#include "toolkit/graphics/Bitmap.h"

#include "platform/Files.h"
#include "toolkit/graphics/Images.h"

#include <QPainter>

namespace {

QImage OnWhite(const QImage& image, QSize size)
{
    if (size.isEmpty())
        return {};
    QImage result(size, QImage::Format_RGB32);
    result.fill(Qt::white);
    // Drawn unscaled from the top left corner: what lies outside the new size is cut off, and a
    // null image leaves plain white.
    QPainter(&result).drawImage(image.rect(), image, image.rect());
    return result;
}

// Threshold dithering turns each pixel black or white by itself, without a dot pattern.
QImage ToOneBit(const QImage& image)
{
    return image.convertToFormat(QImage::Format_Mono, Qt::ThresholdDither);
}

} // namespace

void TBitmap::SetSize(QSize size)
{
    // A size of (-5, 20) becomes (0, 20): the image is then null, but Height() still gives 20.
    size = size.expandedTo({0, 0}).boundedTo({MaxImageSide, MaxImageSide});
    if (size != FSize)
        Replace(OnWhite(FImage, size), size, FMonochrome);
}

void TBitmap::SetImage(const QImage& image)
{
    Replace(image.hasAlphaChannel() ? OnWhite(image, image.size()) : image, image.size(), false);
}

void TBitmap::Fill(TColor color)
{
    // Filling a null image does nothing, yet OnChange is raised all the same.
    FImage.fill(ToQColor(color));
    Replace(FImage, FSize, false);
}

void TBitmap::SetMonochrome(bool monochrome)
{
    if (monochrome != FMonochrome)
        Replace(monochrome ? ToOneBit(FImage) : FImage, FSize, monochrome);
}

void TBitmap::SetModified(bool modified)
{
    FModified = modified;
    if (modified)
        OnChange(this);
}

void TBitmap::LoadFromFile(const QString& fileName)
{
    SetImage(DecodeImageFile(fileName).Image);
}

void TBitmap::LoadFromData(const QByteArray& bytes)
{
    SetImage(bytes.isEmpty() ? QImage() : DecodeImage(bytes).Image);
}

void TBitmap::LoadFromResourceName(const QString& name)
{
    SetImage(LoadBitmapResource(name));
}

void TBitmap::SaveToFile(const QString& fileName) const
{
    WriteFile(fileName, SaveToData());
}

QByteArray TBitmap::SaveToData() const
{
    // The pixels are held in 32 bits even when monochrome, so they are reduced again for saving.
    return EncodeBitmap(FMonochrome ? ToOneBit(FImage) : FImage);
}

void TBitmap::Assign(const TPersistent* source)
{
    if (!source)
        SetImage({});
    else if (const auto* bitmap = qobject_cast<const TBitmap*>(source))
        Replace(bitmap->FImage, bitmap->FSize, bitmap->FMonochrome);
    else
        TPersistent::Assign(source);
}

void TBitmap::DefineProperties(TFiler& filer)
{
    filer.DefineProperty<QByteArray>(
        "Data", [this](const QByteArray& bytes) { LoadFromData(bytes); }, [this] { return SaveToData(); }, !IsEmpty());
    // No writer is given, as the bitmap does not keep the name it was loaded from.
    filer.DefineProperty<QString>("Resource", [this](const QString& name) { LoadFromResourceName(name); });
}

void TBitmap::Replace(const QImage& image, QSize size, bool monochrome)
{
    FImage = image.convertToFormat(QImage::Format_RGB32);
    FSize = size;
    FMonochrome = monochrome;
    // Comes last, so that handlers of OnChange see the new image, size and flag together.
    SetModified(true);
}
