#pragma once

#include <QByteArrayView>

#include <array>

/// The colour of each index of a pixel font: red in the low byte, then green, then blue.
using TPxfPalette = std::array<quint32, 256>;

/// The colour that lies `step` of `steps` along the way between two others.
quint32 GradientStep(quint32 fromColor, quint32 toColor, int step, int steps);
TPxfPalette MakeGradientPalette(quint32 fromColor, quint32 toColor);

/// Takes the colours from the content of a ".COL" file. False when that ends early: the colours that it lacks stay.
bool ReadPalette(QByteArrayView content, TPxfPalette& palette);
