#pragma once

#include "toolkit/component/Component.h"

#include <QHash>

class TByteReader;
class TExeImage;
class TResourceList;

namespace ResourceTypes {
Q_NAMESPACE

enum TResourceType : quint32 {
    rtUnknown0,
    rtCursorEntry,
    rtBitmap,
    rtIconEntry,
    rtMenu,
    rtDialog,
    rtString,
    rtFontDir,
    rtFont,
    rtAccelerators,
    rtRCData,
    rtMessageTable,
    rtCursor,
    rtUnknown13,
    rtIcon,
    rtUnknown15,
    rtVersion,
};
Q_ENUM_NS(TResourceType)

} // namespace ResourceTypes

using ResourceTypes::TResourceType;
using enum ResourceTypes::TResourceType;

/// Where a level of the resource tree lies, and what it holds. As it stands, the root.
struct TResourceDirectory {
    /// From the start of the resource section.
    qint64 Offset = 0;
    int Depth = 0;
    TResourceType Type = rtUnknown0;
};

/// An entry of a directory, checked against the file.
struct TResourceEntry {
    /// An entry has either a name or a number.
    std::optional<QString> Name;
    std::optional<quint32> Number;
    TResourceDirectory Directory;
    bool IsList = false;
    /// Of the first language.
    QByteArrayView Data;
};

/// A type of resource, or one resource. Those that can be rendered are assigned to a picture or a string list.
class TResourceItem : public TComponent {
    Q_OBJECT

public:
    TResourceItem(TExeImage* image, TResourceEntry entry);
    ~TResourceItem() override;

    /// The name of a standard type, such as "Bitmap"; else the entry's own name or its number.
    virtual QString EntryName() const;
    virtual bool IsList() const { return FEntry.IsList; }
    /// Raises EExeError for an item that is no list.
    TResourceList* List();

    /// 0 for a list.
    qsizetype DataSize() const { return IsList() ? 0 : FEntry.Data.size(); }
    QByteArrayView RawData() const { return FEntry.Data; }
    const TResourceEntry& Entry() const { return FEntry; }

protected:
    virtual TOwned<TResourceList> CreateList(TExeImage* image) const;

private:
    TExeImage* FImage;
    TResourceEntry FEntry;
    TOwned<TResourceList> FList;
};

/// One level of the resource tree, read when it is first asked for.
class TResourceList : public TComponent {
    Q_OBJECT

public:
    /// A list holds its items without being their Owner: components tell all their siblings when they go, which
    /// would take quadratic time over a large directory.
    using TItems = std::vector<TOwned<TResourceItem>>;

    TResourceList(TExeImage* image, TResourceDirectory directory);

    const TItems& List();
    int Count() { return int(List().size()); }
    TResourceItem* Items(int index);
    /// The items that have this number, in their order.
    QList<TResourceItem*> Numbered(quint32 number);

protected:
    virtual TItems ReadItems(TExeImage& image) const;

private:
    TResourceEntry ReadEntry(TByteReader& entries) const;
    void ReadContent(TResourceEntry& entry) const;

    TExeImage* FImage;
    TResourceDirectory FDirectory;
    std::optional<TItems> FItems;
    QHash<quint32, QList<TResourceItem*>> FByNumber;
};
