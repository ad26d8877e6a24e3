/*
 * Parses a glyph sheet line by line. Before the first "@" line the parser collects settings; after
 * it, lines are rows of the band that was opened last, and their pieces go to consecutive codes.
 * The first line that AddLine refuses ends the parsing with an error.
 */
#include "controls/GlyphSheet.h"

#include "platform/Exception.h"
#include "platform/Files.h"

#include <algorithm>
#include <optional>

namespace {

bool IsDot(char dot)
{
    return dot == TGlyphSheet::NoInk || dot == TGlyphSheet::HalfInk || dot == TGlyphSheet::FullInk;
}

class TSheetParser {
public:
    /// False for a line that makes no sense where it stands.
    bool AddLine(const QByteArray& line)
    {
        if (line.isEmpty() || line.startsWith(';'))
            return true;
        if (line.startsWith('@'))
            return OpenBand(line.mid(1));

        const QByteArrayList words = line.split(' ');
        if (FFirstCode)
            return AddRow(words);
        FSheet.Settings.insert(words.first(), words.mid(1));
        return true;
    }

    const TGlyphSheet& Sheet() const { return FSheet; }

private:
    bool OpenBand(const QByteArray& code)
    {
        bool isNumber = false;
        FFirstCode = code.toUShort(&isNumber, 16);
        // The first row of the new band decides anew how many glyphs stand side by side.
        FBandSize.reset();
        return isNumber;
    }

    bool AddRow(const QByteArrayList& pieces)
    {
        if (!FBandSize)
            FBandSize = pieces.size();
        // The codes must fit into a byte: a band that starts at FE may hold two glyphs, as 254 + 2
        // = 256, but not three.
        if (pieces.size() != *FBandSize || *FFirstCode + *FBandSize > 256)
            return false;

        int code = *FFirstCode;
        for (const QByteArray& piece : pieces) {
            TGlyphSheet::TRows& rows = FSheet.Glyphs[quint8(code++)];
            // Appended before the test, so that a glyph's first row is there to set the width for
            // the rest.
            rows.append(piece);
            if (piece.size() != rows.first().size() || !std::ranges::all_of(piece, IsDot))
                return false;
        }
        return true;
    }

    TGlyphSheet FSheet;
    std::optional<int> FFirstCode;
    std::optional<qsizetype> FBandSize;
};

} // namespace

TGlyphSheet ParseGlyphSheet(const QByteArray& text)
{
    TSheetParser parser;
    int number = 0;
    for (const QByteArray& line : text.split('\n')) {
        ++number;
        // Simplifying strips the ends, a carriage return included, and leaves single blanks, so
        // splitting at blanks yields no empty pieces.
        if (!parser.AddLine(line.simplified()))
            throw EReadError(QString("Invalid glyph sheet line %1").arg(number));
    }
    return parser.Sheet();
}

TGlyphSheet LoadGlyphSheet(const QString& name)
{
    return ParseGlyphSheet(ReadFile(":/fonts/" + name + ".txt"));
}
