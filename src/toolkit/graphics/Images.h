#pragma once

#include <QCursor>
#include <QIcon>
#include <QImage>

/// No picture is wider or higher, whatever a file claims.
constexpr int MaxImageSide = 8192;

struct TDecodedImage {
    QImage Image;
    bool IsIcon = false;
};

/// Reads a picture file's bytes. Raises EReadError for what is no picture, or too large a one.
TDecodedImage DecodeImage(const QByteArray& bytes);
/// The same for a file, which the error names.
TDecodedImage DecodeImageFile(const QString& fileName);
/// A bitmap file's bytes, with 1 bit per pixel for a monochrome image and 24 for most others.
QByteArray EncodeBitmap(const QImage& image);

/// The image with every pixel of the key colour made transparent.
QImage WithKeyColor(const QImage& image, QRgb key);

// The compiled-in artwork. Each raises an error for a name that the program does not have.

/// ":/bitmaps/<name>.xpm"
QImage LoadBitmapResource(const QString& name);
/// ":/icons/<name>/", which holds one file for each size.
QIcon LoadIconResource(const QString& name);
/// ":/cursors/<name>.xpm", with the hot spot of its header.
QCursor LoadCursorResource(const QString& name);
