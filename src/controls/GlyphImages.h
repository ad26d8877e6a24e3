#pragma once

#include <QImage>
#include <QList>

/// Each pixel becomes the weighted mean of its red, green and blue.
QImage GrayBitmap(const QImage& image, int redWeight, int greenWeight, int blueWeight);

/// The pixels that are neither white nor of the top-left pixel's colour, etched into a button's face.
/// A black top-left pixel makes the whole image that shape.
QImage MakeDisabledBitmap(const QImage& image);

/// The glyph's cells, then a grey and an embossed copy of the first. Each is transparent where it has the colour of
/// its bottom-left pixel, and null when the glyph is too narrow for that many cells.
QList<QImage> BuildImageList(const QImage& glyph, int cellCount);
