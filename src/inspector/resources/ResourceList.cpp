#include "inspector/resources/ResourceList.h"

#include "inspector/resources/ExeImage.h"

#include <QMetaEnum>

namespace {

/// Marks a name as opposed to a number, and a directory as opposed to data.
constexpr quint32 HighBit = 0x8000'0000;
constexpr int EntrySize = 8;
/// Types, names and languages make three levels. What goes far deeper runs in a circle.
constexpr int MaxDepth = 8;

/// Leaves the reader at the directory's first entry.
int ReadEntryCount(TByteReader& directory)
{
    directory.Skip(12);
    const int named = directory.Read<quint16>();
    return named + directory.Read<quint16>();
}

TOwned<TResourceItem> CreateItemForType(TResourceType type, TExeImage* image, const TResourceEntry& entry)
{
    switch (type) {
    case rtBitmap:
        return MakeOwned<TBitMapResource>(image, entry);
    case rtIcon:
        return MakeOwned<TIconResource>(image, entry);
    case rtCursor:
        return MakeOwned<TCursorResource>(image, entry);
    case rtIconEntry:
        return MakeOwned<TIconResEntry>(image, entry);
    case rtCursorEntry:
        return MakeOwned<TCursorResEntry>(image, entry);
    case rtString:
        return MakeOwned<TStringResource>(image, entry);
    case rtMenu:
        return MakeOwned<TMenuResource>(image, entry);
    default:
        return MakeOwned<TResourceItem>(image, entry);
    }
}

} // namespace

TResourceItem::TResourceItem(TExeImage* image, TResourceEntry entry)
    : FImage(image)
    , FEntry(std::move(entry))
{
}

TResourceItem::~TResourceItem() = default;

QString TResourceItem::EntryName() const
{
    if (!FEntry.Number)
        return FEntry.Name.value_or(QString());
    if (FEntry.Directory.Depth == 1 && *FEntry.Number <= rtVersion)
        return QString(QMetaEnum::fromType<TResourceType>().valueToKey(int(*FEntry.Number))).sliced(2);
    return QString::number(*FEntry.Number);
}

TResourceList* TResourceItem::List()
{
    if (!IsList())
        throw EExeError("ResourceItem is not a list");
    if (!FList)
        FList = CreateList(FImage);
    return FList.get();
}

TOwned<TResourceList> TResourceItem::CreateList(TExeImage* image) const
{
    return MakeOwned<TResourceList>(image, FEntry.Directory);
}

TResourceList::TResourceList(TExeImage* image, TResourceDirectory directory)
    : FImage(image)
    , FDirectory(directory)
{
}

const TResourceList::TItems& TResourceList::List()
{
    if (!FItems) {
        FItems = ReadingExe([this] { return ReadItems(*FImage); });
        for (const TOwned<TResourceItem>& item : *FItems) {
            if (const std::optional<quint32> number = item->Entry().Number)
                FByNumber[*number].append(item.get());
        }
    }
    return *FItems;
}

TResourceItem* TResourceList::Items(int index)
{
    if (index < 0 || index >= Count())
        throw EInvalidOperation(QString("List index out of bounds (%1)").arg(index));
    return List()[index].get();
}

QList<TResourceItem*> TResourceList::Numbered(quint32 number)
{
    return List().empty() ? QList<TResourceItem*>() : FByNumber.value(number);
}

TResourceList::TItems TResourceList::ReadItems(TExeImage& image) const
{
    if (FDirectory.Depth > MaxDepth)
        throw EExeError();

    TItems items;
    TByteReader entries = image.At(FDirectory.Offset);
    for (int left = ReadEntryCount(entries); left > 0; --left) {
        const TResourceEntry entry = ReadEntry(entries);
        image.Spend(EntrySize + entry.Name.value_or(QString()).size() + entry.Data.size());
        TOwned<TResourceItem> item = CreateItemForType(FDirectory.Type, &image, entry);
        if (entry.Directory.Type == rtIconEntry)
            image.FIconImages = std::move(item);
        else if (entry.Directory.Type == rtCursorEntry)
            image.FCursorImages = std::move(item);
        else
            items.push_back(std::move(item));
    }
    return items;
}

TResourceEntry TResourceList::ReadEntry(TByteReader& entries) const
{
    const auto name = entries.Read<quint32>();
    const auto target = entries.Read<quint32>();
    if (!(target & HighBit))
        throw EExeError();

    TResourceEntry entry;
    entry.Directory = {target & ~HighBit, FDirectory.Depth + 1,
                       FDirectory.Depth == 0 ? TResourceType(name) : rtUnknown0};
    if (name & HighBit) {
        TByteReader text = FImage->At(name & ~HighBit);
        entry.Name = text.ReadUtf16(text.Read<quint16>());
    } else {
        entry.Number = name;
    }
    ReadContent(entry);
    return entry;
}

/// The first entry of an item's directory tells whether a further level follows, or the item's languages.
void TResourceList::ReadContent(TResourceEntry& entry) const
{
    TByteReader directory = FImage->At(entry.Directory.Offset);
    if (ReadEntryCount(directory) == 0)
        return;
    directory.Skip(4);
    const auto target = directory.Read<quint32>();
    entry.IsList = target & HighBit;
    if (!entry.IsList) {
        TByteReader dataEntry = FImage->At(target);
        TByteReader data = FImage->AtAddress(dataEntry.Read<quint32>());
        entry.Data = data.ReadBytes(dataEntry.Read<quint32>());
    }
}
