/*
 * Gathers class bitmaps into two parallel lists, where the name and the image of an icon share one
 * index. Load fills them through Add, and IconIndex searches the names along an object's class
 * chain.
 */
#include "inspector/ClassIcons.h"

#include "inspector/resources/ExeImage.h"
#include "toolkit/graphics/Images.h"
#include "toolkit/graphics/Picture.h"

#include <QDir>

namespace {

constexpr int LargestBitmap = 36;
constexpr int LargestIcon = 256;

} // namespace

void TClassIcons::Load(const QString& libraryFile, int size)
{
    // A size of 0 becomes 1, and 300 becomes 256.
    size = std::clamp(size, 1, LargestIcon);
    try {
        AddLibrary(libraryFile, size);
    } catch (const Exception&) {
        // The library may fail halfway, so the icons added until then go too, from both lists
        // together.
        FIconNames.Clear();
        FImages.clear();
        return;
    }
    for (const QFileInfo& file : QDir(":/bitmaps", "T*").entryInfoList())
        Add(file.baseName(), LoadBitmapResource(file.baseName()), size);
}

int TClassIcons::IconIndex(const TObject* object) const
{
    // The topmost class has no superclass and ends the loop unsearched. It is covered by the
    // TOBJECT lookup below.
    for (const QMetaObject* type = object->metaObject(); type->superClass(); type = type->superClass()) {
        if (const int index = IndexOf(QString(type->className())); index >= 0)
            return index;
    }
    const int index = IndexOf(u"TOBJECT");
    return index >= 0 ? index : IndexOf(u"TUNKNOWN");
}

void TClassIcons::AddLibrary(const QString& fileName, int size)
{
    TExeImage library(nullptr, fileName);
    for (const auto& type : library.Resources()->List()) {
        if (!type->IsList())
            continue;
        for (const auto& entry : type->List()->List()) {
            if (!qobject_cast<TBitMapResource*>(entry.get()) || !entry->EntryName().startsWith(u'T'))
                continue;
            TPicture picture;
            picture.Assign(entry.get());
            Add(entry->EntryName(), picture.Image(), size);
        }
    }
}

void TClassIcons::Add(const QString& name, const QImage& image, int size)
{
    // Measured before scaling: 36 by 36 is taken, 37 by 16 is not.
    if (image.isNull() || image.width() > LargestBitmap || image.height() > LargestBitmap)
        return;
    // Scaling ignores the proportions, so an oblong bitmap is stretched to the square.
    FImages.append(WithKeyColor(image.scaled(size, size), ToQColor(clOlive).rgb()));
    FIconNames.Add(name);
}
