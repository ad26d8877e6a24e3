#pragma once

#include "inspector/resources/ResourceList.h"

/// Can be assigned to a TPicture.
class TBitMapResource : public TResourceItem {
    Q_OBJECT

public:
    using TResourceItem::TResourceItem;

    /// The resource behind the header that makes it a bitmap file.
    QByteArray FileData() const;

protected:
    void AssignTo(TPersistent* destination) const override;
};

/// One image of an icon. Can be assigned to a TPicture.
class TIconResEntry : public TResourceItem {
    Q_OBJECT

public:
    /// `description` is the group's entry for this image, where a group has named it.
    TIconResEntry(TExeImage* image, TResourceEntry entry, QByteArrayView description = {});

    /// The size and the colours that the group gives.
    QString EntryName() const override;

protected:
    void AssignTo(TPersistent* destination) const override;
    virtual QString Describe(TByteReader description) const;
    virtual QByteArrayView ImageData() const { return RawData(); }

private:
    QByteArrayView FDescription;
};

class TCursorResEntry : public TIconResEntry {
    Q_OBJECT

public:
    using TIconResEntry::TIconResEntry;

protected:
    QString Describe(TByteReader description) const override;
    QByteArrayView ImageData() const override;
};

/// The images that an icon group names.
class TIconResourceList : public TResourceList {
    Q_OBJECT

public:
    TIconResourceList(TExeImage* image, QByteArrayView group);

protected:
    TItems ReadItems(TExeImage& image) const override;
    /// The type item that holds all images of this kind; null in a file without any.
    virtual TResourceItem* Images(const TExeImage& image) const;
    virtual TOwned<TResourceItem> CreateItem(TExeImage* image, const TResourceEntry& entry,
                                             QByteArrayView description) const;

private:
    QByteArrayView FGroup;
};

class TCursorResourceList : public TIconResourceList {
    Q_OBJECT

public:
    using TIconResourceList::TIconResourceList;

protected:
    TResourceItem* Images(const TExeImage& image) const override;
    TOwned<TResourceItem> CreateItem(TExeImage* image, const TResourceEntry& entry,
                                     QByteArrayView description) const override;
};

/// An icon: the list of its images.
class TIconResource : public TResourceItem {
    Q_OBJECT

public:
    using TResourceItem::TResourceItem;

    bool IsList() const override { return true; }

protected:
    TOwned<TResourceList> CreateList(TExeImage* image) const override;
};

class TCursorResource : public TIconResource {
    Q_OBJECT

public:
    using TIconResource::TIconResource;

protected:
    TOwned<TResourceList> CreateList(TExeImage* image) const override;
};
