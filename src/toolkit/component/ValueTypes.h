#pragma once

#include <QString>

// Property types that the stores and the inspector treat apart from their C++ relatives.

/// A text of which a write through TProperty keeps the first 255 characters.
struct TShortString {
    static constexpr qsizetype MaxLength = 255;

    QString Text;
    bool operator==(const TShortString&) const = default;
};

/// A text that the INI stores pass over and the inspector does not show.
struct TWideString {
    QString Text;
    bool operator==(const TWideString&) const = default;
};

/// A whole 64-bit number that counts as a float.
struct TComp {
    qint64 Value = 0;
    bool operator==(const TComp&) const = default;
};

/// An amount with four exact decimals.
struct TCurrency {
    static constexpr int Scale = 10000;

    qint64 Scaled = 0;
    bool operator==(const TCurrency&) const = default;
};
