#include "toolkit/graphics/Images.h"

#include "platform/Exception.h"
#include "platform/Files.h"
#include "toolkit/graphics/BitmapFile.h"

#include <QBuffer>
#include <QDir>
#include <QImageReader>
#include <QPixmap>

namespace {

/// The strings of an XPM file, which holds one to a line.
QByteArrayList XpmStrings(const QString& fileName)
{
    QByteArrayList strings;
    for (const QByteArray& line : ReadFile(fileName).split('\n')) {
        if (line.startsWith('"'))
            strings.append(line.mid(1, line.lastIndexOf('"') - 1));
    }
    return strings;
}

/// Goes round QImageReader, whose first use searches the disk for plug-ins and would hold up the start.
QImage XpmImage(const QByteArrayList& strings)
{
    std::vector<const char*> lines;
    for (const QByteArray& string : strings)
        lines.push_back(string.constData());
    lines.push_back(nullptr);
    return QImage(lines.data());
}

} // namespace

TDecodedImage DecodeImage(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    const QByteArray format = reader.format();
    // Only raster formats: a vector picture could draw other files into itself.
    const bool known = QByteArrayList{"bmp", "png", "jpeg", "gif", "ico", "cur"}.contains(format);
    const auto fits = [](QSize size) { return size.width() <= MaxImageSide && size.height() <= MaxImageSide; };

    // Qt's bitmap reader gives the rows that a file lacks as they were in memory; its other readers give no image,
    // or a whole one.
    const QImage image = !known || !fits(reader.size()) ? QImage()
                         : format == "bmp"              ? DecodeBitmapFile(bytes)
                                                        : reader.read();
    if (image.isNull() || !fits(image.size()))
        throw EReadError("Bitmap image is not valid");
    return {image, format == "ico" || format == "cur"};
}

TDecodedImage DecodeImageFile(const QString& fileName)
{
    try {
        return DecodeImage(ReadFile(fileName));
    } catch (const EReadError& error) {
        throw EReadError(error.Message() + ": " + fileName);
    }
}

QByteArray EncodeBitmap(const QImage& image)
{
    QBuffer buffer;
    if (!image.isNull() && !image.save(&buffer, "BMP"))
        throw EInvalidOperation("Bitmap image is not valid");
    return buffer.data();
}

QImage WithKeyColor(const QImage& image, QRgb key)
{
    QImage keyed = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < keyed.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(keyed.scanLine(y));
        std::replace(row, row + keyed.width(), qRgb(qRed(key), qGreen(key), qBlue(key)), qRgba(0, 0, 0, 0));
    }
    return keyed;
}

QImage LoadBitmapResource(const QString& name)
{
    return XpmImage(XpmStrings(":/bitmaps/" + name + ".xpm"));
}

QIcon LoadIconResource(const QString& name)
{
    QIcon icon;
    for (const QFileInfo& file : QDir(":/icons/" + name).entryInfoList(QDir::Files))
        icon.addPixmap(QPixmap::fromImage(XpmImage(XpmStrings(file.filePath()))));
    if (icon.isNull())
        throw EFileError(QString("Resource %1 not found").arg(name));
    return icon;
}

QCursor LoadCursorResource(const QString& name)
{
    const QByteArrayList strings = XpmStrings(":/cursors/" + name + ".xpm");
    // Width, height, colours, characters per pixel, and the hot spot.
    const QByteArrayList header = strings.value(0).simplified().split(' ');
    return QCursor(QPixmap::fromImage(XpmImage(strings)), header.value(4).toInt(), header.value(5).toInt());
}
