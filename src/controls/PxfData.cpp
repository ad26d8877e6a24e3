/*
 * Converts pixel fonts between their binary stream and TPxfData, and builds them from glyph
 * sheets. Reading and writing follow the same order: header, palette, then the glyph table and the
 * pixels, which are both left out when there are no pixels. A font made from a sheet gets its
 * glyph offsets as its pixels are appended.
 */
#include "controls/PxfData.h"

#include "controls/GlyphSheet.h"
#include "platform/ByteReader.h"
#include "platform/Exception.h"

#include <QDataStream>
#include <QIODevice>

namespace {

TPxfGlyph ReadGlyph(TByteReader& reader, qsizetype dataSize)
{
    // Braced initialisers are evaluated from left to right, so the fields must stay in stream
    // order.
    const TPxfGlyph glyph{.Offset = reader.Read<quint16>(),
                          .Width = reader.Read<quint8>(),
                          .Height = reader.Read<quint8>(),
                          .YOffset = reader.Read<quint8>(),
                          .Spare = reader.Read<quint8>()};
    // The other fields of a glyph of width 0 are dropped, so it is written back as zeros.
    if (!glyph.Exists())
        return {};
    const int size = glyph.Width * glyph.Height;
    // Offsets count from 1. With 100 bytes of pixels, a glyph of 5 by 8 may start at 61 at the
    // latest, since 61 - 1 + 40 = 100.
    if (size > 0 && (glyph.Offset == 0 || glyph.Offset - 1 + size > dataSize))
        throw EReadError();
    return glyph;
}

QByteArrayList Setting(const TGlyphSheet& sheet, const QByteArray& name)
{
    QByteArrayList values = sheet.Settings.value(name);
    if (values.isEmpty())
        throw EReadError("The glyph sheet has no " + name);
    return values;
}

/// "#RRGGBB" as a palette holds it.
quint32 ParseColor(const QByteArray& text)
{
    // "#112233" parses as 0x00112233, is swapped to 0x33221100 and shifted to 0x00332211, which
    // leaves red in the lowest byte. Text that is no hexadecimal number gives 0.
    return qbswap(text.mid(1).toUInt(nullptr, 16)) >> 8;
}

/// `stops` holds an index and its colour in turn, the indices rising.
TPxfPalette BlendPalette(const QByteArrayList& stops)
{
    TPxfPalette palette{};
    // Each turn takes two neighbouring stops and moves on by one, so the end of one blend starts
    // the next. Stops at 0, 10 and 20 fill 0 to 10, then 10 to 20. Entries outside the stops stay
    // 0, and a single stop fills nothing.
    for (qsizetype stop = 0; stop + 3 < stops.size(); stop += 2) {
        const int first = quint8(stops[stop].toInt());
        const int steps = quint8(stops[stop + 2].toInt()) - first;
        const quint32 fromColor = ParseColor(stops[stop + 1]);
        const quint32 toColor = ParseColor(stops[stop + 3]);
        palette[first] = fromColor;
        for (int step = 1; step <= steps; ++step)
            palette[first + step] = GradientStep(fromColor, toColor, step, steps);
    }
    return palette;
}

void AppendShadedRow(QByteArray& pixels, const QByteArray& row, int shade)
{
    // Half ink takes half the row's shade, rounded down: 101 gives 50. Dots without ink get index
    // 0, which is also the TransparentIndex of a font made from a sheet.
    for (const char dot : row)
        pixels += char(dot == TGlyphSheet::FullInk ? shade : dot == TGlyphSheet::HalfInk ? shade / 2 : 0);
}

} // namespace

TPxfData ReadPxfData(QByteArrayView stream)
{
    TByteReader reader(stream);
    TPxfData data;
    data.SpaceLength = reader.Read<quint8>();
    data.Height = reader.Read<quint8>();
    data.TransparentIndex = reader.Read<quint8>();
    data.CharSpace = reader.Read<qint8>();
    const auto dataSize = reader.Read<quint16>();
    data.Carried = reader.Read<quint16>();
    for (quint32& color : data.Palette)
        color = reader.Read<quint32>();

    // All glyphs stay without width when there are no pixels, as the stream then has no table to
    // read.
    if (dataSize != 0) {
        for (TPxfGlyph& glyph : data.Glyphs)
            glyph = ReadGlyph(reader, dataSize);
        data.Pixels = reader.ReadBytes(dataSize).toByteArray();
    }
    return data;
}

QByteArray WritePxfData(const TPxfData& data)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << data.SpaceLength << data.Height << data.TransparentIndex << data.CharSpace;
    stream << quint16(data.Pixels.size()) << data.Carried;
    for (const quint32 color : data.Palette)
        stream << color;

    if (!data.Pixels.isEmpty()) {
        for (const TPxfGlyph& glyph : data.Glyphs)
            stream << glyph.Offset << glyph.Width << glyph.Height << glyph.YOffset << glyph.Spare;
    }
    // Appended raw, because QDataStream would put a length before the array.
    return bytes + data.Pixels;
}

TPxfData PxfDataFromSheet(const TGlyphSheet& sheet)
{
    const QByteArrayList shades = Setting(sheet, "Shades");
    TPxfData data;
    data.SpaceLength = quint8(Setting(sheet, "SpaceLength").first().toInt());
    data.CharSpace = qint8(Setting(sheet, "CharSpace").first().toInt());
    // There is one shade for each row of a line, so their count is the line's height.
    data.Height = quint8(shades.size());
    data.Palette = BlendPalette(Setting(sheet, "Palette"));

    for (const auto& [code, rows] : sheet.Glyphs.asKeyValueRange()) {
        // The offset is taken before the glyph's own rows are added: after a first glyph of 5 by 8
        // at 1, the next one begins at 41.
        data.Glyphs[code] = {.Offset = quint16(data.Pixels.size() + 1),
                             .Width = quint8(rows.first().size()),
                             .Height = quint8(rows.size())};
        // A row beyond the last shade gets an empty value, which converts to 0.
        for (qsizetype row = 0; row < rows.size(); ++row)
            AppendShadedRow(data.Pixels, rows[row], shades.value(row).toInt());
    }
    return data;
}
