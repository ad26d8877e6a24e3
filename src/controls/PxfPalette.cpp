/*
 * Fills a palette of 256 colours, by blending two colours or from three bytes an entry; both ways
 * go through the channels with the same shifts, so the top byte stays zero.
 */
#include "controls/PxfPalette.h"

#include "platform/ByteReader.h"

namespace {

constexpr int ChannelShifts[] = {0, 8, 16};

} // namespace

quint32 GradientStep(quint32 fromColor, quint32 toColor, int step, int steps)
{
    quint32 color = 0;
    for (const int shift : ChannelShifts) {
        const int from = quint8(fromColor >> shift);
        const int to = quint8(toColor >> shift);
        // The division comes last and drops the fraction: from 10 to 0, step 1 of 3 gives 10 - 3 =
        // 7.
        color |= quint32(from + step * (to - from) / steps) << shift;
    }
    return color;
}

TPxfPalette MakeGradientPalette(quint32 fromColor, quint32 toColor)
{
    TPxfPalette palette;
    for (int index = 0; index <= 255; ++index)
        palette[index] = GradientStep(fromColor, toColor, index, 255);
    return palette;
}

bool ReadPalette(QByteArrayView content, TPxfPalette& palette)
{
    TByteReader reader(content);
    for (quint32& color : palette) {
        // Tested before the entry is cleared, so an entry that is cut off keeps its old colour.
        if (reader.Remaining() < std::ssize(ChannelShifts))
            return false;
        color = 0;
        for (const int shift : ChannelShifts)
            color |= quint32(reader.Read<quint8>()) << shift;
    }
    return true;
}
