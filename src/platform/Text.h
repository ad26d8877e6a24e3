#pragma once

#include <QStringList>

#include <optional>

/// Whether two texts are equal but for letter case.
inline bool SameText(QStringView a, QStringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

/// Removes blanks and control characters (codes up to 32) from the ends.
QString Trim(QStringView text);
QString TrimLeft(QStringView text);
QString TrimRight(QStringView text);

/// An optional sign and decimal digits, or "$" and hexadecimal digits; nothing for any other text and for a
/// number beyond 32 bits. Hexadecimal numbers give their bit pattern, so "$FFFFFFFF" is -1.
std::optional<qint32> ParseInteger(QStringView text);

/// UTF-8 without its byte-order mark where the bytes are that, else Latin-1.
QString DecodeText(QByteArrayView bytes);

/// Lines end in CR LF or LF; the last one need not end.
QStringList SplitLines(QStringView text);
/// Ends every line, the last too, with CR LF.
QString JoinLines(const QStringList& lines);
