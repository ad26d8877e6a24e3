#include "platform/ByteReader.h"

#include "platform/Exception.h"

TByteReader TByteReader::At(qint64 position) const
{
    TByteReader reader(FData);
    reader.Skip(position);
    return reader;
}

QByteArrayView TByteReader::ReadBytes(qint64 count)
{
    if (count < 0 || count > Remaining())
        throw EReadError();
    FPosition += count;
    return FData.sliced(FPosition - count, count);
}

QString TByteReader::ReadUtf16(qint64 length)
{
    if (length < 0 || length > Remaining() / 2)
        throw EReadError();
    QString text(length, Qt::Uninitialized);
    for (QChar& character : text)
        character = QChar(Read<quint16>());
    return text;
}

QString TByteReader::ReadUtf16Terminated()
{
    QString text;
    while (const auto unit = Read<quint16>())
        text += QChar(unit);
    return text;
}
