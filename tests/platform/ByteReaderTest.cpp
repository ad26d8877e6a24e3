/*
 * Checks that a reader over a byte array decodes little-endian values and throws when a step would
 * leave its data.
 */
#include "platform/ByteReader.h"
#include "support/Support.h"

TEST(ByteReader, ReadsLittleEndianAndNeverLeavesItsData)
{
    const QByteArray data = QByteArray::fromHex("3412 4100 0000 4200");
    TByteReader reader(data);
    EXPECT_EQ(reader.Read<quint16>(), 0x1234);
    EXPECT_EQ(reader.ReadUtf16Terminated(), "A");

    // From 6 on two bytes remain: too few for four, and a letter without its terminator.
    EXPECT_THROW(reader.At(6).Read<quint32>(), EReadError);
    EXPECT_THROW(reader.At(6).ReadUtf16Terminated(), EReadError);
    EXPECT_THROW(reader.At(9), EReadError);
    EXPECT_THROW(reader.At(-1), EReadError);
    EXPECT_THROW(reader.Skip(-1), EReadError);
    EXPECT_THROW(reader.ReadUtf16(0xFFFFFFFF), EReadError);
}
