/*
 * Copies the icon's pictures into an icon theme's folders, from an art folder or from the
 * program's own resources.
 */
#include "app/associations/ThemeIcon.h"

#include <QDir>
#include <QImage>
#include <QStandardPaths>

#include <algorithm>

namespace {

/// The one size that every desktop can rely on.
constexpr int StandardSize = 48;

QString ThemePath(int size)
{
    return QString("icons/hicolor/%1x%1/apps/quor.png").arg(size);
}

} // namespace

bool WriteThemeIcon(const QString& artFolder, const QString& dataFolder)
{
    const auto write = [&dataFolder](const QFileInfo& source) {
        const QImage picture(source.filePath());
        const QFileInfo target(dataFolder + u'/' + ThemePath(picture.width()));
        // A picture 48 pixels wide goes to icons/hicolor/48x48/apps/quor.png. An unreadable one
        // fails before any folder is made, and the first failure ends the whole run.
        return !picture.isNull() && QDir().mkpath(target.path()) && picture.save(target.filePath());
    };
    return std::ranges::all_of(QDir(artFolder).entryInfoList(QDir::Files), write);
}

void ProvideThemeIcon()
{
    if (QStandardPaths::locate(QStandardPaths::GenericDataLocation, ThemePath(StandardSize)).isEmpty())
        WriteThemeIcon(":/icons/quor", QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
}
