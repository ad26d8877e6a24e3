#pragma once

#include <QByteArrayList>
#include <QMap>
#include <QString>

/// A set of glyphs drawn as text, the form in which the fonts under art/fonts are kept:
///
///     ; A comment.
///     CharSpace 1
///
///     @49
///       ###  ..#
///       .#.  #.#
///       ###  .#+
///
/// "@" and a hexadecimal code open a band of glyphs with consecutive codes, which stand side by side with blanks
/// between them. The lines before the first band are settings: a name and its values.
struct TGlyphSheet {
    /// The rows of a glyph from the top, all of one length.
    using TRows = QByteArrayList;

    static constexpr char NoInk = '.';
    static constexpr char HalfInk = '+';
    static constexpr char FullInk = '#';

    QMap<QByteArray, QByteArrayList> Settings;
    QMap<quint8, TRows> Glyphs;
};

/// Raises EReadError, which names the line at fault.
TGlyphSheet ParseGlyphSheet(const QByteArray& text);

/// The compiled-in sheet art/fonts/<name>.txt.
TGlyphSheet LoadGlyphSheet(const QString& name);
