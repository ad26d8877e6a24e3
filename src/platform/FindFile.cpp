/*
 * Resolves a name to an existing path, trying the cheap checks first. FindFile tests the name as
 * written, then FindInOtherCase climbs to a folder that exists and matches the names below it by
 * their case-folded form. NameInFolder answers those matches from listings cached per thread.
 */
#include "platform/FindFile.h"

#include "platform/Paths.h"

#include <QCache>
#include <QDateTime>
#include <QDirIterator>

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <memory>
#include <optional>

namespace {

/// A folder's names by their case-folded form, kept so that a playlist of missing songs reads each folder once.
struct TListing {
    QHash<QString, QString> Names;
    QDateTime Modified;
    QDateTime Taken;
};

constexpr qsizetype MaxListings = 64;
/// Two changes of a folder this close together can get the same time stamp.
constexpr qint64 StampResolutionMs = 10;

bool Exists(const QString& path)
{
    return access(QFile::encodeName(path).constData(), F_OK) == 0;
}

std::unique_ptr<TListing> List(const QString& folder, const QDateTime& modified)
{
    // Taken is set before the reading, so that a slow read cannot hide a change made during it
    // from the check in NameInFolder.
    auto listing = std::make_unique<TListing>(TListing{{}, modified, QDateTime::currentDateTimeUtc()});
    for (QDirIterator entries(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot); entries.hasNext();) {
        const QString name = ExtractFileName(entries.next());
        listing->Names.insert(name.toCaseFolded(), name);
    }
    return listing;
}

QString NameInFolder(const QString& folder, const QString& name)
{
    thread_local QCache<QString, TListing> listings(MaxListings);
    struct stat status = {};
    if (stat(QFile::encodeName(folder).constData(), &status) != 0)
        return {};
    const auto modified =
        QDateTime::fromMSecsSinceEpoch(status.st_mtim.tv_sec * 1000 + status.st_mtim.tv_nsec / 1'000'000, Qt::UTC);
    const TListing* kept = listings.object(folder);
    // A listing taken at 1004 ms of a folder stamped 1000 ms is read again, since a name added at
    // 1006 ms might leave the stamp as it was.
    if (!kept || kept->Modified != modified || qAbs(modified.msecsTo(kept->Taken)) < StampResolutionMs)
        listings.insert(folder, List(folder, modified).release());
    // Looked up afresh, because the insert deletes the listing that `kept` may point to.
    return listings.object(folder)->Names.value(name.toCaseFolded());
}

/// For an absolute path that does not exist as it is.
std::optional<QString> FindInOtherCase(const QString& path)
{
    const QString written = ExtractFilePath(path).chopped(1);
    // An empty `written` stands for the root, where the recursion ends.
    const std::optional<QString> folder = written.isEmpty() || Exists(written) ? written : FindInOtherCase(written);
    if (!folder)
        return std::nullopt;
    QString name = ExtractFileName(path);
    // A folder that exists as written is known to lack the name. In a corrected one the exact name
    // goes first: "/Music/a.mp3" becomes "/music", then "/music/a.mp3" is tried before
    // "/music/A.mp3".
    if (*folder == written || !Exists(*folder + u'/' + name))
        name = NameInFolder(*folder + u'/', name);
    return name.isEmpty() ? std::nullopt : std::optional(*folder + u'/' + name);
}

QString Absolute(const QString& name, const QString& baseDirectory)
{
    return ExpandFileName(name.startsWith(u'/') || baseDirectory.isEmpty() ? name : baseDirectory + u'/' + name);
}

} // namespace

QString FindFile(const QString& name, const QString& baseDirectory)
{
    if (name.isEmpty())
        return name;
    const QString asWritten = Absolute(name, baseDirectory);
    if (asWritten.size() > PATH_MAX || Exists(asWritten))
        return asWritten;
    // A backslash is an ordinary character in file names here, so it counts as a separator only
    // after the unchanged name has failed.
    if (!name.contains(u'\\'))
        return FindInOtherCase(asWritten).value_or(asWritten);
    const QString withSlashes = Absolute(QString(name).replace(u'\\', u'/'), baseDirectory);
    return Exists(withSlashes) ? withSlashes : FindInOtherCase(withSlashes).value_or(asWritten);
}
