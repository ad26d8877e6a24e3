#pragma once

#include <QByteArray>
#include <QImage>

/// What a pixel is that a bitmap file leaves out on purpose (skipped by a run-length delta or an early end), or whose
/// colour index lies past the file's colour table. Most viewers show such pixels black.
constexpr QRgb UngivenPixel = qRgb(0, 0, 0);

/// Reads a Windows bitmap file's bytes, every pixel of it from the file or as UngivenPixel. Raises EReadError for a
/// file whose data ends before the pixels that its header promises, or whose run-length data is broken.
///
/// Colour-table bitmaps (1, 4 and 8 bits, plain or run-length encoded) are read here; the others by Qt, once the file
/// is known to hold all of their rows, since Qt's reader leaves the rows that a file lacks as they were in memory.
QImage DecodeBitmapFile(const QByteArray& bytes);
