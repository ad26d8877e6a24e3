#include "toolkit/graphics/BitmapFile.h"

#include "platform/ByteReader.h"
#include "platform/Exception.h"
#include "toolkit/graphics/Images.h"

#include <QBuffer>
#include <QImageReader>

#include <array>

namespace {

constexpr qsizetype FileHeaderSize = 14;
constexpr quint32 CoreHeaderSize = 12;
constexpr quint32 InfoHeaderSize = 40;

enum TCompression : quint32 { biRGB = 0, biRLE8 = 1, biRLE4 = 2, biBitFields = 3, biAlphaBitFields = 6 };

/// The headers of a bitmap file, and where its colour table and its pixels lie.
struct TBitmapLayout {
    quint32 HeaderSize = 0;
    qint64 Width = 0;
    qint64 Height = 0;
    bool TopDown = false;
    int BitCount = 0;
    quint32 Compression = biRGB;
    /// The colour of each index that a pixel can have: those past the file's table are UngivenPixel.
    std::array<QRgb, 256> Colors{};
    qsizetype PixelStart = 0;

    bool HasColorTable() const { return BitCount == 1 || BitCount == 4 || BitCount == 8; }
    /// Bytes to a row of plain pixels, which fill whole 32-bit words.
    qint64 Stride() const { return (Width * BitCount + 31) / 32 * 4; }
    /// The image's row that the file's row holds, the file counting from its first row.
    int ImageRow(qint64 fileRow) const { return int(TopDown ? fileRow : Height - 1 - fileRow); }
};

[[noreturn]] void Invalid()
{
    throw EReadError("Bitmap image is not valid");
}

/// Header sizes whose first fields are those of the Windows header, or of the OS/2 1.x one for 12 bytes.
bool IsKnownHeader(quint32 size)
{
    return size == CoreHeaderSize || size == InfoHeaderSize || size == 52 || size == 56 || size == 64 || size == 108
           || size == 124;
}

/// The layout of a file whose header is a known one.
TBitmapLayout ReadLayout(QByteArrayView bytes)
{
    TByteReader file(bytes);
    file.Skip(10);
    const quint32 bitsOffset = file.Read<quint32>();
    TBitmapLayout layout;
    layout.HeaderSize = file.Read<quint32>();
    const bool core = layout.HeaderSize == CoreHeaderSize;
    quint32 colorsUsed = 0;
    if (core) {
        layout.Width = file.Read<quint16>();
        layout.Height = file.Read<quint16>();
        file.Skip(2);
        layout.BitCount = file.Read<quint16>();
    } else {
        TByteReader header = file;
        layout.Width = header.Read<qint32>();
        layout.Height = header.Read<qint32>();
        header.Skip(2);
        layout.BitCount = header.Read<quint16>();
        layout.Compression = header.Read<quint32>();
        header.Skip(12);
        colorsUsed = header.Read<quint32>();
    }
    layout.TopDown = layout.Height < 0;
    layout.Height = std::abs(layout.Height);
    if (layout.Width <= 0 || layout.Height == 0 || layout.Width > MaxImageSide || layout.Height > MaxImageSide)
        Invalid();

    // A Windows header of 40 bytes keeps the channel masks of its bit fields after it.
    const qint64 masks = layout.HeaderSize != InfoHeaderSize      ? 0
                         : layout.Compression == biBitFields      ? 12
                         : layout.Compression == biAlphaBitFields ? 16
                                                                  : 0;
    const qint64 tableStart = FileHeaderSize + layout.HeaderSize + masks;
    // Other bitmaps may keep a table of any size for the display's sake, and leave it unused: their pixels follow
    // the headers unless the file says otherwise.
    if (!layout.HasColorTable()) {
        layout.PixelStart = std::max<qint64>(bitsOffset, tableStart);
        return layout;
    }
    const qint64 entrySize = core ? 3 : 4;
    qint64 entries = colorsUsed != 0 ? colorsUsed : 1 << layout.BitCount;
    if (entries > 256)
        Invalid();
    // The pixels start where the file says, and the colour table cannot reach into them; an offset of 0 or one
    // inside the headers puts them behind the whole table.
    if (bitsOffset > tableStart) {
        entries = std::min(entries, (bitsOffset - tableStart) / entrySize);
        layout.PixelStart = bitsOffset;
    } else {
        layout.PixelStart = tableStart + entries * entrySize;
    }
    layout.Colors.fill(UngivenPixel);
    TByteReader table = file.At(tableStart);
    for (qint64 index = 0; index < entries; ++index) {
        const QByteArrayView entry = table.ReadBytes(entrySize);
        layout.Colors[index] = qRgb(quint8(entry[2]), quint8(entry[1]), quint8(entry[0]));
    }
    return layout;
}

QImage ImageOf(const TBitmapLayout& layout)
{
    QImage image(int(layout.Width), int(layout.Height), QImage::Format_RGB32);
    if (image.isNull())
        Invalid();
    return image;
}

/// Run-length pixels in the order of the file: rows from the bottom up, each from the left, with gaps between them.
class TPixelWriter {
public:
    explicit TPixelWriter(const TBitmapLayout& layout)
        : FLayout(layout)
        , FImage(ImageOf(layout))
    {
        FImage.fill(UngivenPixel);
    }

    void Put(int index)
    {
        if (FX >= FLayout.Width || FRow >= FLayout.Height)
            Invalid();
        reinterpret_cast<QRgb*>(FImage.scanLine(FLayout.ImageRow(FRow)))[FX++] = FLayout.Colors[index];
    }

    void NextRow()
    {
        FX = 0;
        MoveBy(0, 1);
    }

    /// A run-length delta, which passes over pixels and leaves them ungiven. Past the last row nothing more can be
    /// given, and a pixel past the end of its row is an error of its own.
    void MoveBy(int right, int up)
    {
        FX = std::min<qint64>(FX + right, FLayout.Width + 1);
        FRow = std::min<qint64>(FRow + up, FLayout.Height);
    }

    /// Whether the last pixel of the last row has been given or passed.
    bool IsComplete() const { return FRow == FLayout.Height || (FRow == FLayout.Height - 1 && FX >= FLayout.Width); }

    QImage Image() const { return FImage; }

private:
    const TBitmapLayout& FLayout;
    QImage FImage;
    qint64 FX = 0;
    qint64 FRow = 0;
};

/// The colour index of pixel `x` of a row whose pixels have `bitCount` bits each, the highest bits first.
int IndexAt(QByteArrayView row, qint64 x, int bitCount)
{
    const qint64 bit = x * bitCount;
    const int shift = 8 - bitCount - int(bit % 8);
    return (quint8(row[bit / 8]) >> shift) & ((1 << bitCount) - 1);
}

/// Every pixel of every row, so none is left as memory held it.
QImage ReadPlainPixels(QByteArrayView bytes, const TBitmapLayout& layout)
{
    TByteReader pixels = TByteReader(bytes).At(layout.PixelStart);
    QImage image = ImageOf(layout);
    for (qint64 row = 0; row < layout.Height; ++row) {
        const QByteArrayView line = pixels.ReadBytes(layout.Stride());
        auto* const colors = reinterpret_cast<QRgb*>(image.scanLine(layout.ImageRow(row)));
        for (qint64 x = 0; x < layout.Width; ++x)
            colors[x] = layout.Colors[IndexAt(line, x, layout.BitCount)];
    }
    return image;
}

/// Runs of one index or of two alternating ones, and escapes: the end of a row, the end of the bitmap, a delta, and
/// a stretch of indices given one by one, which fills whole 16-bit words.
QImage ReadRunLengthPixels(QByteArrayView bytes, const TBitmapLayout& layout)
{
    const int bitCount = layout.Compression == biRLE4 ? 4 : 8;
    if (layout.BitCount != bitCount)
        Invalid();
    TByteReader stream = TByteReader(bytes).At(layout.PixelStart);
    TPixelWriter writer(layout);
    while (!stream.AtEnd()) {
        const int count = stream.Read<quint8>();
        const int code = stream.Read<quint8>();
        if (count > 0) {
            for (int index = 0; index < count; ++index)
                writer.Put(bitCount == 8 ? code : index % 2 == 0 ? code >> 4 : code & 0xF);
        } else if (code == 0) {
            writer.NextRow();
        } else if (code == 1) {
            return writer.Image();
        } else if (code == 2) {
            const int right = stream.Read<quint8>();
            writer.MoveBy(right, stream.Read<quint8>());
        } else {
            const QByteArrayView given = stream.ReadBytes((code * bitCount + 7) / 8);
            for (int index = 0; index < code; ++index)
                writer.Put(IndexAt(given, index, bitCount));
            stream.Skip(std::min<qsizetype>(given.size() % 2, stream.Remaining()));
        }
    }
    // Without its end mark the data must still have reached the last pixel.
    if (!writer.IsComplete())
        Invalid();
    return writer.Image();
}

/// Checks that the file holds every row of plain pixels that its header promises, before Qt reads it.
void CheckRows(QByteArrayView bytes, const TBitmapLayout& layout)
{
    const bool plain =
        layout.Compression == biRGB || layout.Compression == biBitFields || layout.Compression == biAlphaBitFields;
    if (plain && layout.PixelStart + layout.Stride() * layout.Height > bytes.size())
        Invalid();
}

QImage ReadWithQt(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "bmp");
    QImage image;
    if (!reader.read(&image))
        Invalid();
    return image;
}

} // namespace

QImage DecodeBitmapFile(const QByteArray& bytes)
{
    try {
        if (!IsKnownHeader(TByteReader(bytes).At(FileHeaderSize).Read<quint32>()))
            return ReadWithQt(bytes);
        const TBitmapLayout layout = ReadLayout(bytes);
        if (!layout.HasColorTable()) {
            CheckRows(bytes, layout);
            return ReadWithQt(bytes);
        }
        switch (layout.Compression) {
        case biRGB:
            return ReadPlainPixels(bytes, layout);
        case biRLE8:
        case biRLE4:
            return ReadRunLengthPixels(bytes, layout);
        default:
            Invalid();
        }
    } catch (const EReadError&) {
        Invalid();
    }
}
