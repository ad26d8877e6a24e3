/*
 * Derives the texts shown for a song from its tag and its path. SongCaption takes the tag's
 * fields, lets GuessInfoFromFileName fill an empty artist or title from the file name, and puts
 * the results into a numbered format. The guess works on a shrinking copy of the name: leading
 * brackets go first, then the version, and what is left is the title.
 */
#include "app/songs/SongText.h"

#include "platform/Paths.h"
#include "platform/Text.h"

#include <QFileInfo>

namespace {

/// Removes a bracketed part from the very start of the name, and gives what stood inside it.
QString TakeLeading(QString& name, QChar opening, QChar closing)
{
    const qsizetype end = name.indexOf(closing);
    if (!name.startsWith(opening) || end < 0)
        return {};
    // For "(Artist) Title" the closing bracket is at 7, so "Artist" is given and " Title" remains.
    const QString inside = Trim(name.sliced(1, end - 1));
    name.remove(0, end + 1);
    return inside;
}

/// The same for the first part in round brackets, if a version word has its first occurrence there.
QString TakeVersion(QString& name)
{
    const qsizetype start = name.indexOf(u'(');
    const qsizetype end = name.indexOf(u')');
    const auto liesInside = [&](const char* word) {
        // Only a word's first occurrence in the whole name counts, so "Mixed Up (mix)" has no
        // version.
        const qsizetype position = name.indexOf(word, 0, Qt::CaseInsensitive);
        return start < position && position < end;
    };
    // This also turns away a closing bracket that comes before the opening one, since no word can
    // lie between them; the lengths below therefore stay positive.
    if (start < 1 || std::ranges::none_of(VersionWords, liesInside))
        return {};
    const QString inside = Trim(name.sliced(start + 1, end - start - 1));
    name.remove(start, end - start + 1);
    return inside;
}

QString Substitute(QStringView format, const std::array<QString, 10>& arguments)
{
    QString text;
    for (qsizetype i = 0; i < format.size(); ++i) {
        // Inserted text is not scanned again, so a title that contains "%1" stays as it is. A
        // percent sign without a digit after it is copied.
        if (format[i] == u'%' && i + 1 < format.size() && format[i + 1].isDigit())
            text += arguments[std::size_t(format[++i].digitValue())];
        else
            text += format[i];
    }
    return text;
}

} // namespace

QString GetLongFileName(const QString& name)
{
    const QFileInfo file(name);
    if (!name.startsWith(u'/') || !file.exists())
        return {};
    return file.isDir() && !name.endsWith(u'/') ? name + u'/' : name;
}

QString NameWithoutExtension(const QString& path)
{
    const QString name = Trim(ExtractFileName(path));
    const QString extension = ExtractFileExt(name);
    // "a.mp3.mp3" becomes "a", because the cut is at the first ".mp3".
    return extension.isEmpty() ? name : name.left(name.indexOf(extension));
}

void GuessInfoFromFileName(const QString& name, QString& artist, QString& title, QString& version)
{
    QString rest = name;
    for (const auto& [opening, closing] : {std::pair(u'(', u')'), std::pair(u'[', u']')}) {
        // The bracketed part leaves the name even when the artist is already known; otherwise it
        // would end up in the title.
        const QString leading = TakeLeading(rest, opening, closing);
        if (artist.isEmpty())
            artist = leading;
    }
    version = TakeVersion(rest);
    if (title.isEmpty())
        title = Trim(rest);
}

QString SongCaption(const TID3Tag& tag, const QString& path, QStringView format)
{
    // Without the marker these bytes are part of the sound, so an empty record stands in for them.
    const TID3Tag known = tag.IsTag() ? tag : TID3Tag();
    const QString name = NameWithoutExtension(path);
    QString artist = Trim(known.Artist.Text());
    QString title = Trim(known.Title.Text());
    QString version;
    GuessInfoFromFileName(name, artist, title, version);
    // The version brings its own brackets and blank: the default format gives "Song (live) -
    // Band", or "Song - Band" without one. The genre asks for the marker again because the empty
    // record's 0 would read as "Blues".
    return Trim(Substitute(format, {version.isEmpty() ? version : u'(' + version + ") ", artist, title,
                                    Trim(known.Album.Text()), Trim(known.Year.Text()), Trim(known.Comment.Text()),
                                    tag.IsTag() ? GenreName(tag.Genre) : QString(), name, Trim(ExtractFilePath(path)),
                                    Trim(ExtractFileExt(path))}));
}

QString DisplayName(const QString& path)
{
    constexpr QStringView extension = u".mp3";
    QString name = ExtractFileName(path);
    // "Song.MP3" becomes "Song", while other extensions stay visible.
    if (const qsizetype position = name.indexOf(extension, 0, Qt::CaseInsensitive); position >= 0)
        name.remove(position, extension.size());
    return name;
}
