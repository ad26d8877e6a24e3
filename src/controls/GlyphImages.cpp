/*
 * Cuts a strip of button pictures into cells and derives a grey and an embossed copy from the
 * first. Both copies are computed pixel by pixel through ImageOf.
 */
#include "controls/GlyphImages.h"

#include "toolkit/graphics/Color.h"
#include "toolkit/graphics/Images.h"

namespace {

template <typename TFunction>
QImage ImageOf(QSize size, const TFunction& colorAt)
{
    QImage image(size, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            row[x] = colorAt(x, y);
    }
    return image;
}

} // namespace

QImage GrayBitmap(const QImage& image, int redWeight, int greenWeight, int blueWeight)
{
    return ImageOf(image.size(), [&](int x, int y) {
        const QRgb color = image.pixel(x, y);
        // With the weights 11, 59 and 30, the colour (200, 100, 50) gives 9600 / 100 = 96. The
        // weights must not add up to 0.
        const int gray = (redWeight * qRed(color) + greenWeight * qGreen(color) + blueWeight * qBlue(color))
                         / (redWeight + greenWeight + blueWeight);
        return qRgb(gray, gray, gray);
    });
}

QImage MakeDisabledBitmap(const QImage& image)
{
    const QRgb key = image.pixel(0, 0);
    const auto inShape = [&](int x, int y) {
        const QRgb color = image.pixel(x, y);
        return key == qRgb(0, 0, 0) || (color != key && color != qRgb(255, 255, 255));
    };
    const QRgb face = ToQColor(clBtnFace).rgb();
    const QRgb highlight = ToQColor(clBtnHighlight).rgb();
    const QRgb shadow = ToQColor(clBtnShadow).rgb();
    return ImageOf(image.size(), [&](int x, int y) {
        if (inShape(x, y))
            return shadow;
        // The highlight is the shape moved one pixel right and down, seen only where the shape
        // itself does not cover it. The tests for 0 keep the look-up inside the image.
        return x > 0 && y > 0 && inShape(x - 1, y - 1) ? highlight : face;
    });
}

QList<QImage> BuildImageList(const QImage& glyph, int cellCount)
{
    // A remainder is dropped: 50 pixels in 4 cells make 12 each, and the last 2 columns go unused.
    // The count must be at least 1.
    const int cellWidth = glyph.width() / cellCount;
    if (cellWidth == 0)
        return QList<QImage>(cellCount + 2);

    QList<QImage> images;
    for (int cell = 0; cell < cellCount; ++cell)
        images.append(glyph.copy(cell * cellWidth, 0, cellWidth, glyph.height()));
    // Not the weights of luminance, but the greys that morphs have been drawn with.
    images.append(GrayBitmap(images.first(), 11, 59, 30));
    images.append(MakeDisabledBitmap(images.first()));
    // Transparency comes last, as the two copies are derived from the first cell's plain colours.
    // Each image is keyed by its own corner, which may have been recoloured.
    for (QImage& image : images)
        image = WithKeyColor(image, image.pixel(image.rect().bottomLeft()));
    return images;
}
