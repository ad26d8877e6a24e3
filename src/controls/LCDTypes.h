#pragma once

#include <QObject>

/// The choices that an LCD label publishes.
namespace LCD {
Q_NAMESPACE

enum TDotMatrix { mat5x7, mat5x8, mat7x9, mat9x12, Hitachi, Hitachi2 };
Q_ENUM_NS(TDotMatrix)

enum TPixelSize { pix2x2, pix3x3, pix4x4, pix5x5, pix6x6, pix7x7, pix8x8, pix9x9, pix10x10, pix11x11, pix12x12 };
Q_ENUM_NS(TPixelSize)

enum TPixelShape { Square, Shaped, Round };
Q_ENUM_NS(TPixelShape)

enum TMyBorder { Raised, Lowered, Single, None };
Q_ENUM_NS(TMyBorder)

} // namespace LCD
