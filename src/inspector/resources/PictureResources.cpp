#include "inspector/resources/PictureResources.h"

#include "inspector/resources/ExeImage.h"
#include "toolkit/graphics/Images.h"
#include "toolkit/graphics/Picture.h"

namespace {

constexpr int BitmapFileHeaderSize = 14;
constexpr int CoreHeaderSize = 12;
/// Run-length coding, the densest, packs 255 pixels into two bytes.
constexpr int MaxPixelsPerByte = 128;
constexpr int GroupEntrySize = 14;
constexpr int ImageNumberField = 12;
constexpr int HotSpotSize = 4;

template <std::integral... T>
QByteArray LittleEndian(T... values)
{
    QByteArray bytes;
    const auto append = [&bytes](auto value) { bytes.append(reinterpret_cast<const char*>(&value), sizeof value); };
    (append(qToLittleEndian(values)), ...);
    return bytes;
}

/// Refuses a header that claims more pixels than the data can hold, before memory and time go into them.
void CheckPixelCount(QByteArrayView bitmap)
{
    TByteReader header(bitmap);
    const bool isCore = header.Read<quint32>() == CoreHeaderSize;
    const qint64 width = isCore ? header.Read<quint16>() : header.Read<qint32>();
    const qint64 height = isCore ? header.Read<quint16>() : header.Read<qint32>();
    if (std::abs(width * height) > MaxPixelsPerByte * bitmap.size())
        throw EExeError();
}

/// An icon file of this one image. Its entry leaves the size and the colours to the image's own header.
QByteArray IconFile(QByteArrayView image)
{
    constexpr quint32 ImageOffset = 22;
    return LittleEndian<quint16, quint16, quint16>(0, 1, 1) + QByteArray(8, 0)
           + LittleEndian(quint32(image.size()), ImageOffset) + image.toByteArray();
}

} // namespace

QByteArray TBitMapResource::FileData() const
{
    // The offset of the bits stays 0: readers then find them behind the colour table.
    return "BM" + LittleEndian(quint32(BitmapFileHeaderSize + DataSize())) + QByteArray(8, 0) + RawData().toByteArray();
}

void TBitMapResource::AssignTo(TPersistent* destination) const
{
    auto* picture = qobject_cast<TPicture*>(destination);
    if (!picture)
        return TResourceItem::AssignTo(destination);
    const QImage image = ReadingExe([this] {
        CheckPixelCount(RawData());
        return DecodeImage(FileData()).Image;
    });
    picture->Bitmap()->SetImage(image);
}

TIconResEntry::TIconResEntry(TExeImage* image, TResourceEntry entry, QByteArrayView description)
    : TResourceItem(image, std::move(entry))
    , FDescription(description)
{
}

QString TIconResEntry::EntryName() const
{
    return FDescription.isEmpty() ? TResourceItem::EntryName() : Describe(TByteReader(FDescription));
}

void TIconResEntry::AssignTo(TPersistent* destination) const
{
    auto* picture = qobject_cast<TPicture*>(destination);
    if (!picture)
        return TResourceItem::AssignTo(destination);
    picture->SetIcon(ReadingExe([this] { return DecodeImage(IconFile(ImageData())).Image; }));
}

QString TIconResEntry::Describe(TByteReader description) const
{
    const int width = description.Read<quint8>();
    const int height = description.Read<quint8>();
    const int colors = description.Read<quint8>();
    return QString("%1 X %2 %3 Colors").arg(width).arg(height).arg(colors);
}

QString TCursorResEntry::Describe(TByteReader description) const
{
    // The height that a cursor group gives counts the mask as well, so the width stands for both sides.
    return QString("%1 X %1 %2 Bit(s)").arg(description.At(0).Read<quint16>()).arg(description.At(6).Read<quint16>());
}

QByteArrayView TCursorResEntry::ImageData() const
{
    TByteReader data = TByteReader(RawData()).At(HotSpotSize);
    return data.ReadBytes(data.Remaining());
}

TIconResourceList::TIconResourceList(TExeImage* image, QByteArrayView group)
    : TResourceList(image, {})
    , FGroup(group)
{
}

TResourceList::TItems TIconResourceList::ReadItems(TExeImage& image) const
{
    TItems items;
    TResourceItem* images = Images(image);
    if (!images || !images->IsList())
        return items;

    TByteReader group = TByteReader(FGroup).At(4);
    for (int left = group.Read<quint16>(); left > 0; --left) {
        const QByteArrayView description = group.ReadBytes(GroupEntrySize);
        const auto number = TByteReader(description).At(ImageNumberField).Read<quint16>();
        for (const TResourceItem* match : images->List()->Numbered(number)) {
            image.Spend(GroupEntrySize);
            items.push_back(CreateItem(&image, match->Entry(), description));
        }
    }
    return items;
}

TResourceItem* TIconResourceList::Images(const TExeImage& image) const
{
    return image.FIconImages.get();
}

TOwned<TResourceItem> TIconResourceList::CreateItem(TExeImage* image, const TResourceEntry& entry,
                                                    QByteArrayView description) const
{
    return MakeOwned<TIconResEntry>(image, entry, description);
}

TResourceItem* TCursorResourceList::Images(const TExeImage& image) const
{
    return image.FCursorImages.get();
}

TOwned<TResourceItem> TCursorResourceList::CreateItem(TExeImage* image, const TResourceEntry& entry,
                                                      QByteArrayView description) const
{
    return MakeOwned<TCursorResEntry>(image, entry, description);
}

TOwned<TResourceList> TIconResource::CreateList(TExeImage* image) const
{
    return MakeOwned<TIconResourceList>(image, RawData());
}

TOwned<TResourceList> TCursorResource::CreateList(TExeImage* image) const
{
    return MakeOwned<TCursorResourceList>(image, RawData());
}
