#pragma once

#include "inspector/resources/ExeError.h"
#include "inspector/resources/PictureResources.h"
#include "inspector/resources/TextResources.h"
#include "platform/ByteReader.h"

#include <QFile>

/// The resources of an executable or library in the PE format, which is mapped and never run.
/// Its lists and items, and the data that they give, are valid for as long as the image lives.
///
/// Whatever is wrong with the file raises EExeError, at the latest when the damaged part is asked for.
class TExeImage : public TComponent {
    Q_OBJECT

public:
    TExeImage(TComponent* owner, const QString& fileName);

    QString FileName() const { return FFile.fileName(); }
    /// One item for each type of resource. Icon and cursor images are reached through their groups only.
    TResourceList* Resources();

private:
    friend class TCursorResourceList;
    friend class TIconResourceList;
    friend class TResourceList;

    struct TSection {
        qint64 FileOffset = 0;
        qint64 VirtualAddress = 0;
    };

    void Map();
    void CheckHeaders();
    std::optional<TSection> FindSection(QLatin1String name) const;

    /// A reader that stands this far into the resource section.
    TByteReader At(qint64 offset) const { return TByteReader(FView).At(FSection.FileOffset + offset); }
    TByteReader AtAddress(qint64 address) const { return At(address - FSection.VirtualAddress); }
    /// Accounts for bytes that an item stands for. Entries that share their directories, names or data over and over
    /// could make a small file take for ever to walk, so all items together get only a few times the file's size.
    void Spend(qint64 bytes);

    QFile FFile;
    QByteArrayView FView;
    qint64 FHeaders = 0;
    TSection FSection;
    qint64 FAllowance = 0;
    TOwned<TResourceList> FResources;
    TOwned<TResourceItem> FIconImages;
    TOwned<TResourceItem> FCursorImages;
};
