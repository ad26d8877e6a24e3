#include "platform/Text.h"

#include <QStringDecoder>
#include <QStringTokenizer>

#include <charconv>

namespace {

QStringView WithoutLeadingBlanks(QStringView text)
{
    while (!text.isEmpty() && text.front() <= u' ')
        text = text.sliced(1);
    return text;
}

} // namespace

QString Trim(QStringView text)
{
    return TrimRight(WithoutLeadingBlanks(text));
}

QString TrimLeft(QStringView text)
{
    return WithoutLeadingBlanks(text).toString();
}

QString TrimRight(QStringView text)
{
    while (!text.isEmpty() && text.back() <= u' ')
        text.chop(1);
    return text.toString();
}

std::optional<qint32> ParseInteger(QStringView text)
{
    const bool negative = text.startsWith(u'-');
    if (negative || text.startsWith(u'+'))
        text = text.sliced(1);
    const bool hexadecimal = text.startsWith(u'$');
    const QByteArray digits = text.sliced(hexadecimal ? 1 : 0).toLatin1();

    quint32 magnitude = 0;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), magnitude, hexadecimal ? 16 : 10);
    if (error != std::errc() || end != digits.end())
        return std::nullopt;
    const qint64 value = negative ? -qint64(magnitude) : qint64(magnitude);
    if (!hexadecimal && value != qint32(value))
        return std::nullopt;
    return qint32(value);
}

QString DecodeText(QByteArrayView bytes)
{
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8(bytes);
    return utf8.hasError() ? QString::fromLatin1(bytes) : text;
}

QStringList SplitLines(QStringView text)
{
    QStringList lines;
    if (text.isEmpty())
        return lines;
    for (const QStringView line : qTokenize(text.chopped(text.endsWith(u'\n') ? 1 : 0), u'\n'))
        lines.append(line.chopped(line.endsWith(u'\r') ? 1 : 0).toString());
    return lines;
}

QString JoinLines(const QStringList& lines)
{
    return lines.isEmpty() ? QString() : lines.join("\r\n") + "\r\n";
}
