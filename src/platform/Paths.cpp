/*
 * Locates Quor's directories and takes paths apart as plain text. The two functions that split at
 * the last "/" count on lastIndexOf giving -1 when there is none: adding 1 makes the whole path
 * the file name and leaves the directory empty.
 */
#include "platform/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

QString ProgramFile()
{
    return QCoreApplication::applicationFilePath();
}

QString ProgramDirectory()
{
    return QCoreApplication::applicationDirPath();
}

QString SystemDirectory()
{
    return QDir::cleanPath(ProgramDirectory() + "/../lib/quor");
}

QString SettingsDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/quor";
}

QString DataDirectory()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/quor";
}

QString ExtractFileName(const QString& path)
{
    return path.sliced(path.lastIndexOf(u'/') + 1);
}

QString ExtractFilePath(const QString& path)
{
    return path.first(path.lastIndexOf(u'/') + 1);
}

QString ExtractFileExt(const QString& path)
{
    const qsizetype dot = path.lastIndexOf(u'.');
    // The dot in "/a.b/c" belongs to the folder, so there is no extension. With neither character
    // both sides are -1, which also gives none.
    return dot > path.lastIndexOf(u'/') ? path.sliced(dot) : QString();
}

QString ChangeFileExt(const QString& path, const QString& extension)
{
    // The new extension brings its own dot: "a.mp3" with ".txt" becomes "a.txt".
    return path.chopped(ExtractFileExt(path).size()) + extension;
}

QString ExpandFileName(const QString& name)
{
    if (name.isEmpty())
        return name;
    // Not QDir::absoluteFilePath, which takes a name that begins with ":" for a resource.
    return QDir::cleanPath(name.startsWith(u'/') ? name : QDir::currentPath() + u'/' + name);
}
