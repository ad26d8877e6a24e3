#pragma once

#include <QString>

#include <algorithm>
#include <array>

/// A text field of a tag: Latin-1, up to the first zero byte or the field's end.
template <std::size_t Width>
struct TTagField {
    std::array<char, Width> Bytes = {};

    QString Text() const { return QString::fromLatin1(Bytes.data(), qsizetype(qstrnlen(Bytes.data(), Width))); }

    /// A longer text is cut. The bytes behind a shorter one's zero stay: the comment's last one may be a track number.
    void SetText(const QString& text)
    {
        const QByteArray bytes = text.toLatin1() + '\0';
        std::copy_n(bytes.begin(), std::min(std::size_t(bytes.size()), Width), Bytes.begin());
    }

    bool operator==(const TTagField& other) const { return Text() == other.Text(); }
};

/// An ID3 version 1 tag, byte for byte as it ends a song file. A new record is no tag.
struct TID3Tag {
    static constexpr quint8 NoGenre = 255;

    TTagField<3> Marker;
    TTagField<30> Title;
    TTagField<30> Artist;
    TTagField<30> Album;
    TTagField<4> Year;
    TTagField<30> Comment;
    quint8 Genre = 0;

    bool IsTag() const { return Marker.Text() == "TAG"; }
    void SetMarker(QByteArrayView marker) { Marker.SetText(QString::fromLatin1(marker)); }

    bool operator==(const TID3Tag&) const = default;
};

static_assert(sizeof(TID3Tag) == 128);

extern const std::array<const char*, 126> GenreNames;
/// Empty for a number beyond the table.
QString GenreName(quint8 genre);

/// Compares the fields as texts, so the bytes behind a zero do not count.
inline bool TagsEqual(const TID3Tag& a, const TID3Tag& b)
{
    return a == b;
}

/// The file's last 128 bytes, be they a tag or not. A file that is too short or cannot be read gives no tag.
TID3Tag ReadTag(const QString& fileName);
/// Overwrites the file's tag, or appends one. False unless it was written in full, and the song is then as it was.
[[nodiscard]] bool WriteTag(const QString& fileName, const TID3Tag& tag);
/// WriteTag that raises EFileError.
void SaveTag(const QString& fileName, const TID3Tag& tag);
