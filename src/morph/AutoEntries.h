#pragma once

#include "toolkit/component/ComponentText.h"

#include <functional>
#include <span>

// Component text as the flat keys and values of an automatic store:
//
//     Font.Style=[fsBold]
//     Hint=@                        a long string, whose pieces follow
//     @Hint1='The first piece' +
//     Lines.Strings(0)='An item'
//     Glyph.Data{}=Form.Button.Glyph.Data        the section that holds the hexadecimal lines
//     Items<item(0)>.Weight=3

struct TAutoEntry {
    /// Values are cut to this, and so are whole lines when they are read.
    static constexpr qsizetype MaxLength = 255;

    QString Key;
    QString Value;
};

/// Keeps the hexadecimal lines of the property with that key, and gives the name of their section.
using TWriteBinary = std::function<QString(const QString& key, const QStringList& lines)>;
using TReadBinary = std::function<QStringList(const QString& section)>;

/// The path up to its first ".".
QString TopLevelName(const QString& path);

QList<TAutoEntry> PropertyToEntries(const TTextProperty& property, const TWriteBinary& writeBinary);
/// The property lines, not indented, that a component's entries stand for.
QStringList EntriesToLines(std::span<const TAutoEntry> entries, const TReadBinary& readBinary);

/// Removes and gives the first entries, as far as their keys agree up to the first `separator`.
std::span<const TAutoEntry> TakeRun(std::span<const TAutoEntry>& entries, QChar separator);
