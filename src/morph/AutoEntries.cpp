#include "morph/AutoEntries.h"

#include "platform/Text.h"

namespace {

using TKind = TTextValue::TKind;
using TEntries = std::span<const TAutoEntry>;

/// What follows the "=" on the property's own line, then its deeper lines; all trimmed.
QStringList ValueLines(const TTextProperty& property)
{
    QStringList lines = SplitLines(FormatComponentText({{}, {}, {property}}));
    lines = lines.sliced(1, lines.size() - 2);
    lines.first() = lines.first().section(u'=', 1);
    for (QString& line : lines)
        line = Trim(line);
    return lines;
}

/// The lines between the brackets of a list or of binary data.
QStringList Enclosed(QStringList lines)
{
    lines.last().chop(1);
    return lines.sliced(1);
}

void AddEntries(QList<TAutoEntry>& entries, const QString& prefix, const TTextProperty& property,
                const TWriteBinary& writeBinary)
{
    const QString key = prefix + property.Path;
    if (!property.Value.Collection.empty()) {
        for (int index = 0; const TTextProperties& item : property.Value.Collection) {
            const QString itemPrefix = key + QString("<item(%1)>.").arg(index++);
            for (const TTextProperty& inner : item)
                AddEntries(entries, itemPrefix, inner, writeBinary);
        }
        return;
    }

    const QStringList lines = ValueLines(property);
    if (lines.size() == 1) {
        entries.append({key, lines.first()});
    } else if (property.Value.Kind == TKind::Binary) {
        entries.append({key + "{}", writeBinary(key, Enclosed(lines))});
    } else if (property.Value.Kind == TKind::List) {
        for (int index = 0; const QString& item : Enclosed(lines))
            entries.append({key + QString("(%1)").arg(index++), item});
    } else {
        entries.append({key, "@"});
        for (qsizetype piece = 1; piece < lines.size(); ++piece)
            entries.append({prefix + u'@' + TopLevelName(property.Path) + QString::number(piece), lines[piece]});
    }
}

template <typename TPredicate>
TEntries TakeWhile(TEntries& entries, TPredicate belongs)
{
    const auto count = std::size_t(std::ranges::find_if_not(entries, belongs) - entries.begin());
    return std::exchange(entries, entries.subspan(count)).first(count);
}

TAutoEntry TakeFirst(TEntries& entries)
{
    return std::exchange(entries, entries.subspan(1)).front();
}

QStringList ValuesOf(TEntries entries)
{
    QStringList values;
    std::ranges::transform(entries, std::back_inserter(values), &TAutoEntry::Value);
    return values;
}

QStringList CollectionLines(TEntries entries, const TReadBinary& readBinary)
{
    QStringList lines{entries.front().Key.section(u'<', 0, 0) + " = <"};
    while (!entries.empty()) {
        const TEntries item = TakeRun(entries, u'>');
        QList<TAutoEntry> inner;
        for (const TAutoEntry& entry : item)
            inner.append({entry.Key.section(">.", 1), entry.Value});
        lines << "item" << EntriesToLines(inner, readBinary) << "end";
    }
    return lines << ">";
}

} // namespace

QString TopLevelName(const QString& path)
{
    return path.section(u'.', 0, 0);
}

QList<TAutoEntry> PropertyToEntries(const TTextProperty& property, const TWriteBinary& writeBinary)
{
    QList<TAutoEntry> entries;
    AddEntries(entries, {}, property, writeBinary);
    return entries;
}

QStringList EntriesToLines(TEntries entries, const TReadBinary& readBinary)
{
    QStringList lines;
    while (!entries.empty()) {
        const QString key = entries.front().Key;
        if (key.contains(u'<')) {
            lines << CollectionLines(TakeRun(entries, u'<'), readBinary);
        } else if (key.contains(u'(')) {
            lines << key.section(u'(', 0, 0) + " = (" << ValuesOf(TakeRun(entries, u'(')) << ")";
        } else if (key.contains(u'{')) {
            lines << key.section(u'{', 0, 0) + " = {" << readBinary(TakeFirst(entries).Value) << "}";
        } else if (const QString value = TakeFirst(entries).Value; value == "@") {
            const auto isPiece = [](const TAutoEntry& entry) { return entry.Key.startsWith(u'@'); };
            lines << key + " =" << ValuesOf(TakeWhile(entries, isPiece));
        } else {
            lines << key + " = " + value;
        }
    }
    return lines;
}

TEntries TakeRun(TEntries& entries, QChar separator)
{
    const auto head = [separator](const TAutoEntry& entry) { return Trim(entry.Key.section(separator, 0, 0)); };
    const QString first = head(entries.front());
    return TakeWhile(entries, [&](const TAutoEntry& entry) { return head(entry) == first; });
}
