#pragma once

#include "toolkit/component/Strings.h"

#include <QImage>

/// The tree's icons, each named after the class that it stands for.
class TClassIcons {
public:
    /// Takes the class bitmaps of an icon library, then the program's own, at `size` pixels square. Without a
    /// library that can be read there are no icons at all.
    void Load(const QString& libraryFile, int size);

    const QList<QImage>& Images() const { return FImages; }
    /// Ignores letter case; -1 when there is none.
    int IndexOf(QStringView name) const { return FIconNames.IndexOf(name); }
    /// That of the object's class, else of its nearest ancestor that has one, else of "TUNKNOWN", else -1.
    int IconIndex(const TObject* object) const;

private:
    void AddLibrary(const QString& fileName, int size);
    void Add(const QString& name, const QImage& image, int size);

    TStrings FIconNames;
    QList<QImage> FImages;
};
