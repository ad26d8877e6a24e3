/*
 * Tests DecodeImage with bitmaps put together byte by byte, and with whole or cut files in other
 * formats. TBitmapFile turns its fields into a file's bytes, and Plain and RunLength give
 * well-formed ones that a test can then spoil. The outcome is compared with Qt's own reader, with
 * the expected error, with a picture written as text or, for cut GIFs and JPEGs, with a second
 * decoding over differently filled memory.
 */
#include "toolkit/graphics/BitmapFile.h"
#include "platform/Exception.h"
#include "support/Support.h"
#include "toolkit/graphics/Images.h"

#include <QBuffer>
#include <QtEndian>

#include <cstring>
#include <functional>
#include <memory>

namespace {

enum : quint32 { biRGB = 0, biRLE8 = 1, biRLE4 = 2 };

// Callers name T, since it sets how many bytes the field takes in the file. The order is
// little-endian on every machine, as the format demands.
template <typename T>
void Append(QByteArray& bytes, T value)
{
    char little[sizeof(T)];
    qToLittleEndian(value, little);
    bytes.append(little, sizeof(T));
}

// Takes ints so that values above 127, such as 0x9A, can be written without a cast; each is cut to
// one byte.
QByteArray Octets(std::initializer_list<int> values)
{
    QByteArray bytes;
    for (const int value : values)
        bytes.append(char(value));
    return bytes;
}

/// A Windows bitmap file as a test wants it, right or wrong.
struct TBitmapFile {
    // Bytes() writes these fields without checking them against Pixels, which lets a test describe
    // a file that contradicts itself. A negative Height means that the rows run from the top down.
    int Width = 4;
    int Height = 3;
    int BitCount = 8;
    quint32 Compression = biRGB;
    /// The colour table that the file holds.
    QList<QRgb> Colors;
    /// The 12-byte header of OS/2, whose colour table has three bytes an entry and as many entries as the offset
    /// of the pixels leaves room for.
    bool Core = false;
    // Just as they stand in the file: padded rows or run-length codes.
    QByteArray Pixels;

    // Puts the 14-byte file header, the bitmap header, the colour table and the pixels together.
    // The file size and the offset of the pixels come from the real lengths, so those two are
    // right even in a file that is wrong otherwise.
    QByteArray Bytes() const
    {
        QByteArray header;
        if (Core) {
            Append<quint32>(header, 12);
            Append<quint16>(header, quint16(Width));
            Append<quint16>(header, quint16(Height));
            Append<quint16>(header, 1);
            Append<quint16>(header, quint16(BitCount));
        } else {
            Append<quint32>(header, 40);
            Append<qint32>(header, Width);
            Append<qint32>(header, Height);
            Append<quint16>(header, 1);
            Append<quint16>(header, quint16(BitCount));
            Append<quint32>(header, Compression);
            Append<quint32>(header, 0);
            Append<qint32>(header, 2835);
            Append<qint32>(header, 2835);
            Append<quint32>(header, quint32(Colors.size()));
            Append<quint32>(header, 0);
        }
        for (const QRgb color : Colors) {
            // The table holds blue first, and a fourth byte only after the 40-byte header.
            header += Octets({qBlue(color), qGreen(color), qRed(color)});
            if (!Core)
                header += '\0';
        }
        QByteArray file("BM");
        Append<quint32>(file, quint32(14 + header.size() + Pixels.size()));
        Append<quint32>(file, 0);
        // With 16 colours this is 14 + 40 + 64 = 118, or 14 + 12 + 48 = 74 for the OS/2 header,
        // from which a reader gets (74 - 26) / 3 = 16 entries.
        Append<quint32>(file, quint32(14 + header.size()));
        return file + header + Pixels;
    }
};

/// Sixteen colours, none of them black.
QList<QRgb> SixteenColors()
{
    QList<QRgb> colors;
    // Index 0 gives (0, 255, 100) and index 15 gives (240, 15, 100); no two are alike, so a wrong
    // index shows in the picture.
    for (int index = 0; index < 16; ++index)
        colors.append(qRgb(index * 16, 255 - index * 16, 100));
    return colors;
}

/// Plain rows of `bitCount` bits a pixel, bottom row first, each filled to a 32-bit word.
QByteArray PlainRows(int width, int height, int bitCount, const std::function<int(int x, int y)>& index)
{
    QByteArray rows;
    for (int y = height - 1; y >= 0; --y) {
        // Five pixels of 8 bits are 40 bits, and (40 + 31) / 32 = 2 words make 8 bytes, three of
        // them padding.
        QByteArray row(((width * bitCount + 31) / 32) * 4, '\0');
        for (int x = 0; x < width; ++x) {
            const int bit = x * bitCount;
            // The leftmost pixel takes the highest bits. At 4 bits, pixel 0 is shifted by 4 and
            // pixel 1 by 0. An index too large for its bits would spill into its neighbour.
            row[bit / 8] = char(row[bit / 8] | (index(x, y) << (8 - bitCount - bit % 8)));
        }
        rows += row;
    }
    return rows;
}

TBitmapFile Plain(int width, int height, int bitCount)
{
    // Two colours for 1 bit, and sixteen for 4 and 8 bits, so the 8-bit table is shorter than the
    // 256 it could be. The pattern moves on by three with each row, so neighbouring rows differ.
    const int colors = 1 << std::min(bitCount, 4);
    return {width,
            height,
            bitCount,
            biRGB,
            SixteenColors().first(colors),
            false,
            PlainRows(width, height, bitCount, [=](int x, int y) { return (x + 3 * y) % colors; })};
}

/// A 16 x 16 run-length file whose rows are two runs of eight and an end of row, closed by the end of the bitmap.
TBitmapFile RunLength(quint32 compression)
{
    TBitmapFile file{16, 16, compression == biRLE8 ? 8 : 4, compression, SixteenColors(), false, {}};
    // Row 3 from the bottom is eight pixels of colour 3 and eight of 12 in RLE8. In RLE4 a byte
    // holds two colours that take turns, so its first run is 1, 2, 1, 2 and so on, and its second,
    // 0x33, is all 3.
    for (int row = 0; row < 16; ++row)
        file.Pixels += compression == biRLE8 ? Octets({8, row % 16, 8, 15 - row % 16, 0, 0})
                                             : Octets({8, 0x12, 8, (row % 16) * 0x11, 0, 0});
    file.Pixels += Octets({0, 1});
    return file;
}

QByteArray Encoded(const QImage& image, const char* format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format, 90);
    return buffer.data();
}

QImage Gradient(int side = 16)
{
    // Red grows with x and green with y, so a pixel in the wrong place changes the picture.
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, qRgb(x * 255 / side, y * 255 / side, 255 - x * 128 / side));
    }
    return image;
}

/// 16 x 16 pixels of eight colours.
const QByteArray Gif = QByteArray::fromHex(
    "47494638396110001000f10000e50019a1005d5d00a11900e521f90400000000002c0000000010001000000230848fa9cb8df1123430d87a"
    "71debcfb2d64a16809a1690668bab6ee0baf8339a3b52dccc3cee7bcfe030687c4a2315800003b");

QByteArray CutTo(const QByteArray& bytes, int percent)
{
    // Rounds down. The RLE8 file from RunLength has 118 + 98 = 216 bytes; 30 % of it is 64, which
    // ends inside the colour table, and 70 % is 151, inside the pixels.
    return bytes.first(bytes.size() * percent / 100);
}

QImage Decoded(const QByteArray& bytes)
{
    // One common format, so that comparing two images compares their colours and not how they are
    // stored.
    return DecodeImage(bytes).Image.convertToFormat(QImage::Format_RGB32);
}

/// Decodes once the heap's free memory is full of `dirt`, so that a pixel taken from memory that was never written
/// comes out differently for different dirt. Gives a null image for a refused file.
QImage DecodedOnDirt(const QByteArray& bytes, char dirt)
{
    std::vector<std::unique_ptr<char[]>> blocks;
    // Sizes grow by a quarter, 16, 20, 25 and so on, to reach the allocator's many size classes.
    // All blocks are held until the end, or one piece of memory could serve again and again.
    for (int size = 16; size <= 64 * 1024; size += size / 4) {
        blocks.push_back(std::make_unique_for_overwrite<char[]>(std::size_t(size)));
        std::memset(blocks.back().get(), dirt, std::size_t(size));
    }
    // Must come before the decoding, which can only be given the filled memory once it is free.
    blocks.clear();
    try {
        return Decoded(bytes);
    } catch (const EReadError&) {
        return {};
    }
}

} // namespace

// Qt's reader is the reference here, so a file belongs in this list only if Qt accepts it.
TEST(BitmapFile, ReadsWellFormedFilesAsQtDoes)
{
    TBitmapFile topDown = Plain(5, 3, 8);
    // The rows themselves stay as they are, so the picture comes out upside down compared with the
    // plain file.
    topDown.Height = -3;
    TBitmapFile withMore = Plain(5, 3, 4);
    withMore.Pixels += "more bytes";
    // Four pixels of 24 bits fill 12 bytes, a whole number of words, so the 12 characters are one
    // row without padding.
    const TBitmapFile unusedTable{
        4, 3, 24, biRGB, QList<QRgb>(300, qRgb(1, 2, 3)), false, QByteArray("0123456789ab").repeated(3)};
    TBitmapFile unended = RunLength(biRLE8);
    // Takes off the closing pair 0, 1. Every row has been given by then, which sets this file
    // apart from those that end too early in the next test.
    unended.Pixels.chop(2);
    const struct {
        const char* Name;
        QByteArray File;
    } files[] = {
        {"1 bit", Plain(9, 3, 1).Bytes()},
        {"4 bits", Plain(5, 3, 4).Bytes()},
        {"8 bits", Plain(5, 3, 8).Bytes()},
        {"8 bits from the top down", topDown.Bytes()},
        {"24 bits", Encoded(Gradient(), "BMP")},
        {"24 bits with a table of 300 colours that they do not use", unusedTable.Bytes()},
        {"bytes after the pixels", withMore.Bytes()},
        {"RLE8", RunLength(biRLE8).Bytes()},
        {"RLE4", RunLength(biRLE4).Bytes()},
        {"RLE8 without its end", unended.Bytes()},
        {"Qt's own 8 bits", Encoded(Gradient().convertToFormat(QImage::Format_Indexed8), "BMP")},
    };
    for (const auto& [name, file] : files) {
        const QImage byQt = QImage::fromData(file, "BMP").convertToFormat(QImage::Format_RGB32);
        // Without a picture from Qt there would be nothing to compare with.
        ASSERT_FALSE(byQt.isNull()) << name;
        EXPECT_EQ(Decoded(file), byQt) << name;
    }
}

// One message is expected for all of these, the cut PNG and ICO files included.
TEST(BitmapFile, RefusesWhatEndsBeforeItsPixelsOrIsBroken)
{
    TBitmapFile lastRowUnpadded = Plain(3, 4, 8);
    // Three pixels of 8 bits make rows of four bytes, so this removes padding only. All pixels are
    // there, and the file must be refused even so.
    lastRowUnpadded.Pixels.chop(1);
    const TBitmapFile runPastTheRow{4, 1, 8, biRLE8, SixteenColors(), false, Octets({5, 1, 0, 1})};
    // The pair 0, 5 announces five single pixels for a row of four. The 0 after them pads them to
    // an even number of bytes.
    const TBitmapFile givenPastTheRow{4, 1, 8, biRLE8, SixteenColors(), false, Octets({0, 5, 1, 2, 3, 4, 5, 0, 0, 1})};
    // The first run and its end of row use up the only row, so the second run has nowhere to go.
    const TBitmapFile runPastTheTop{4, 1, 8, biRLE8, SixteenColors(), false, Octets({4, 1, 0, 0, 4, 1, 0, 1})};
    // The delta 0, 2, 1, 1 moves one pixel right and one row up, and then the bytes stop without
    // an end of the bitmap.
    const TBitmapFile endsAfterADelta{4, 2, 4, biRLE4, SixteenColors(), false, Octets({0, 2, 1, 1})};
    // The last 4 is the length of a run whose colour never comes.
    const TBitmapFile endsInARun{4, 2, 8, biRLE8, SixteenColors(), false, Octets({4, 1, 0, 0, 4})};

    std::vector<std::pair<QString, QByteArray>> files = {
        {"8 bits without the last row's padding", lastRowUnpadded.Bytes()},
        {"a run past the end of its row", runPastTheRow.Bytes()},
        {"pixels given past the end of their row", givenPastTheRow.Bytes()},
        {"a run past the top row", runPastTheTop.Bytes()},
        {"a run-length end after a delta", endsAfterADelta.Bytes()},
        {"a run-length end inside a run", endsInARun.Bytes()},
    };
    const std::pair<const char*, QByteArray> whole[] = {
        {"1 bit", Plain(40, 16, 1).Bytes()},  {"4 bits", Plain(16, 16, 4).Bytes()},
        {"8 bits", Plain(16, 16, 8).Bytes()}, {"24 bits", Encoded(Gradient(), "BMP")},
        {"RLE8", RunLength(biRLE8).Bytes()},  {"RLE4", RunLength(biRLE4).Bytes()},
        {"PNG", Encoded(Gradient(), "PNG")},  {"ICO", Encoded(Gradient(), "ICO")},
    };
    for (const auto& [name, file] : whole) {
        // Even 95 % cuts into the pixels: the 1-bit file keeps 180 of its 190 bytes and loses 10,
        // more than one of its 8-byte rows.
        for (const int percent : {30, 70, 95})
            files.emplace_back(QString("%1 cut to %2 %").arg(name).arg(percent), CutTo(file, percent));
    }
    for (const auto& [name, file] : files)
        EXPECT_EQ(ErrorOf([&] { DecodeImage(file); }), "Bitmap image is not valid") << name.toStdString();
}

// Skipped pixels and indexes outside the colour table are allowed, unlike the broken files above,
// but each such pixel must come out as UngivenPixel.
TEST(BitmapFile, GivesPixelsLeftOutOnPurposeOneColour)
{
    const QList<QRgb> colors = SixteenColors();
    // The tables used with these rows have 16 entries, so 1 and 15 have a colour while 200 and 16
    // do not, which gives "1.f.".
    const QByteArray pastTheTable = PlainRows(4, 1, 8, [](int x, int) { return QList{1, 200, 15, 16}[x]; });
    // In the delta file, 4, 1 fills the bottom row and 0, 0 ends it. Then 0, 2, 2, 1 moves two
    // right and one up, past the middle row, and 2, 3 sets the last two pixels of the top row.
    const struct {
        const char* Name;
        TBitmapFile File;
        /// From the top row down: the colour index of each pixel, or '.' for the colour of pixels not given.
        const char* Rows;
    } files[] = {
        {"RLE8 delta",
         {4, 3, 8, biRLE8, colors, false, Octets({4, 1, 0, 0, 0, 2, 2, 1, 2, 3, 0, 1})},
         "..33/..../1111"},
        {"RLE8 early end", {4, 3, 8, biRLE8, colors, false, Octets({4, 1, 0, 0, 2, 2, 0, 1})}, "..../22../1111"},
        {"RLE4 early end", {4, 2, 4, biRLE4, colors, false, Octets({4, 0x12, 0, 1})}, "..../1212"},
        {"RLE4 given one by one", {4, 1, 4, biRLE4, colors, false, Octets({0, 3, 0x9A, 0xB0, 0, 1})}, "9ab."},
        {"RLE8 index past the table", {4, 1, 8, biRLE8, colors.first(4), false, Octets({2, 3, 2, 4, 0, 1})}, "33.."},
        {"8 bits, 16 colours", {4, 1, 8, biRGB, colors, false, pastTheTable}, "1.f."},
        {"OS/2 8 bits, 16 colours", {4, 1, 8, biRGB, colors, true, pastTheTable}, "1.f."},
    };
    for (const auto& [name, file, rows] : files) {
        QImage expected(file.Width, file.Height, QImage::Format_RGB32);
        const QStringList lines = QString(rows).split('/');
        for (int y = 0; y < expected.height(); ++y) {
            for (int x = 0; x < expected.width(); ++x) {
                const QChar pixel = lines[y][x];
                // A character is one hexadecimal digit, so 'f' stands for colour 15 and sixteen
                // colours fit.
                expected.setPixel(x, y, pixel == '.' ? UngivenPixel : colors[QString(pixel).toInt(nullptr, 16)]);
            }
        }
        EXPECT_EQ(Decoded(file.Bytes()), expected) << name;
    }
}

// A cut file may be refused or decoded in part. Either passes, as long as the result does not
// depend on what the memory held before.
TEST(BitmapFile, CutGifsAndJpegsGiveOnlyPixelsOfTheirDecoders)
{
    const std::pair<const char*, QByteArray> files[] = {{"GIF", Gif}, {"JPEG", Encoded(Gradient(64), "JPEG")}};
    for (const auto& [name, file] : files) {
        // Shows that the whole file decodes, as two refusals would also count as equal below.
        ASSERT_FALSE(Decoded(file).isNull()) << name;
        // The two fillings differ in every bit, so a byte that was never written cannot look the
        // same in both.
        for (const int percent : {30, 70, 95})
            EXPECT_EQ(DecodedOnDirt(CutTo(file, percent), '\x55'), DecodedOnDirt(CutTo(file, percent), '\xAA'))
                << name << " cut to " << percent << " %";
    }
}
