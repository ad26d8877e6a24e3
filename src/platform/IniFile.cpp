/*
 * Keeps an INI file as sections and keys that hold their original lines, so that a save leaves
 * untouched entries as they were. The constructor parses the whole file, and WriteString and
 * EraseSection then change only memory. UpdateFile writes the result of Lines() back if something
 * was modified. Find cuts a value out of its stored line at each lookup.
 */
#include "platform/IniFile.h"

#include "platform/Exception.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"

#include <QDir>

namespace {

constexpr qsizetype MaxValueLength = 1023;

std::optional<QString> SectionOf(const QString& line)
{
    const QString text = TrimLeft(line);
    // The last bracket closes the header, so "[a[1]] ; x" names the section "a[1]".
    const qsizetype end = text.lastIndexOf(u']');
    if (!text.startsWith(u'[') || end < 0)
        return std::nullopt;
    return Trim(text.sliced(1, end - 1));
}

std::optional<QString> KeyOf(const QString& line)
{
    const qsizetype equals = line.indexOf(u'=');
    // A line without "=" and one that starts with it both give an empty key, and so count as
    // foreign lines.
    const QString key = Trim(QStringView(line).first(std::max<qsizetype>(equals, 0)));
    if (key.isEmpty() || key.startsWith(u';'))
        return std::nullopt;
    return key;
}

QString ValueOf(const QString& line)
{
    const qsizetype equals = line.indexOf(u'=');
    QString value = line.sliced(equals + 1);
    // The blank before "=" decides: "a = x" gives "x", while "a= x" keeps the blank. Quotes come
    // off after the trimming, so blanks inside them survive.
    if (equals > 0 && line[equals - 1] <= u' ')
        value = Trim(value);
    if (value.size() >= 2 && value.front() == value.back() && (value.front() == u'"' || value.front() == u'\''))
        value = value.sliced(1, value.size() - 2);
    return value.left(MaxValueLength);
}

/// A value's later lines are commented out where they would read as a header or a key, and so capture or hide others.
QStringList LinesOfValue(QString value)
{
    // "\r\n" is replaced first, or it would count as two line breaks. The split gives at least one
    // line, which WriteString relies on when it takes the first.
    QStringList lines = value.replace("\r\n", "\n").replace(u'\r', u'\n').split(u'\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (SectionOf(lines[i]) || KeyOf(lines[i]))
            lines[i].prepend(u';');
    }
    return lines;
}

QString IniPath(const QString& fileName)
{
    return fileName.contains(u'/') ? ExpandFileName(fileName) : SettingsDirectory() + u'/' + fileName;
}

} // namespace

TIniFile::TIniFile(const QString& fileName)
    : FFileName(IniPath(fileName))
{
    try {
        for (const QString& line : ReadLines(FFileName))
            Parse(line);
    } catch (const EFileError&) {
        // A missing file leaves this false, so that UpdateFile may create it.
        FUnreadable = QFileInfo::exists(FFileName);
    }
}

QStringList TIniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    if (const TSection* found = FSections.Find(Trim(section))) {
        for (const TEntry& key : found->Keys) {
            // Find gives the first key of a name, so a repeated key fails this test and is listed
            // once.
            if (found->Keys.Find(key.Name) == &key)
                keys.append(key.Name);
        }
    }
    return keys;
}

void TIniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    TSection& target = FSections.FindOrAdd(Trim(section));
    // Only a section that FindOrAdd has just made lacks a header line; a parsed one keeps its own
    // spelling.
    if (target.Line.isEmpty())
        target.Line = u'[' + target.Name + u']';

    QStringList lines = LinesOfValue(value);
    TEntry& entry = target.Keys.FindOrAdd(Trim(key));
    entry.Line = entry.Name + u'=' + lines.takeFirst();
    // An earlier save of the same value has left its later lines here already.
    if (entry.Following.mid(0, lines.size()) != lines)
        entry.Following = lines + entry.Following;
    FModified = true;
}

void TIniFile::EraseSection(const QString& section)
{
    const QString name = Trim(section);
    if (!FSections.Find(name))
        return;
    // Repeated sections go too, or the next one of that name would come into view in Find.
    FSections.RemoveIf([&](const TSection& candidate) { return SameText(candidate.Name, name); });
    FModified = true;
}

void TIniFile::UpdateFile()
{
    if (!FModified)
        return;
    const QString refusal = QString("Unable to write to %1").arg(FFileName);
    // Writing would erase keys that were never seen.
    if (FUnreadable)
        throw EFileError(refusal);
    if (ExtractFilePath(FFileName) == SettingsDirectory() + u'/')
        QDir().mkpath(SettingsDirectory());
    try {
        WriteLines(FFileName, Lines());
    } catch (const EFileError&) {
        throw EFileError(refusal);
    }
    // Reached only after a successful write, so a failed save can be tried again.
    FModified = false;
}

std::optional<QString> TIniFile::Find(const QString& section, const QString& key) const
{
    const TSection* found = FSections.Find(Trim(section));
    const TEntry* entry = found ? found->Keys.Find(Trim(key)) : nullptr;
    return entry ? std::optional(ValueOf(entry->Line)) : std::nullopt;
}

void TIniFile::Parse(const QString& line)
{
    // The header test comes first, so "[a]=b" opens a section. Keys above the first header land in
    // the preamble, where Find does not look.
    if (const auto name = SectionOf(line)) {
        FSections.Add({{*name, line, {}}, {}});
    } else if (FSections.IsEmpty()) {
        FPreamble.append(line);
    } else if (TSection& section = FSections.Last(); const auto key = KeyOf(line)) {
        section.Keys.Add({*key, line, {}});
    } else {
        (section.Keys.IsEmpty() ? section : section.Keys.Last()).Following.append(line);
    }
}

QStringList TIniFile::Lines() const
{
    // Follows the order in which Parse filed the lines, which puts foreign lines back where they
    // stood.
    QStringList lines = FPreamble;
    for (const TSection& section : FSections) {
        lines << section.Line << section.Following;
        for (const TEntry& key : section.Keys)
            lines << key.Line << key.Following;
    }
    return lines;
}
