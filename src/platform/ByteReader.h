#pragma once

#include <QByteArrayView>
#include <QtEndian>

#include <concepts>

/// Reads little-endian binary data that came from outside. Every step beyond the end raises EReadError.
/// The reader only views the data, which must outlive it.
class TByteReader {
public:
    explicit TByteReader(QByteArrayView data)
        : FData(data)
    {
    }

    qsizetype Size() const { return FData.size(); }
    qsizetype Position() const { return FPosition; }
    qsizetype Remaining() const { return Size() - FPosition; }
    bool AtEnd() const { return Remaining() == 0; }

    /// A reader of the same data that stands at `position`.
    TByteReader At(qint64 position) const;
    void Skip(qint64 count) { ReadBytes(count); }
    QByteArrayView ReadBytes(qint64 count);

    template <std::integral T>
    T Read()
    {
        return qFromLittleEndian<T>(ReadBytes(sizeof(T)).data());
    }

    /// `length` UTF-16 code units.
    QString ReadUtf16(qint64 length);
    /// UTF-16 text up to its terminating zero, which is consumed.
    QString ReadUtf16Terminated();

private:
    QByteArrayView FData;
    qsizetype FPosition = 0;
};
