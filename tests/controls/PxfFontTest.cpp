/*
 * Checks the pixel font from its byte stream to the drawn text. Most tests use the small font from
 * TinyFont.h, so that drawings can be written out as rows of letters. Codes are measured, wrapped
 * and drawn by separate functions that must agree on widths. The last test reads a full font
 * through its resource name and shows that its text form carries the data itself.
 */
#include "controls/PxfFont.h"

#include "TinyFont.h"
#include "controls/PxfText.h"
#include "support/Support.h"
#include "toolkit/component/Reader.h"
#include "toolkit/component/Writer.h"

namespace {

// The stream has a header of 1032 bytes, then 256 records of 6 bytes, then the pixels from 1032 +
// 1536 = 2568 on. The record of A, code 65, starts at 1422.
constexpr int HeaderSize = 1032;
constexpr int RecordOfA = HeaderSize + 'A' * 6;

QString Drawn(const TPxfData& font, QByteArrayView codes, QPoint at = {})
{
    QImage image(9, 2, QImage::Format_RGB32);
    image.fill(Qt::black);
    DrawPxfText(font, image, at, codes);
    return Sketch(image);
}

} // namespace

TEST(PxfFont, StreamHasItsLayoutAndSurvivesReading)
{
    const QByteArray stream = WritePxfData(TinyFont());

    EXPECT_EQ(stream.first(20).toHex(), "020207010700efbe00000000ffffff000000ff00");
    EXPECT_EQ(stream.sliced(HeaderSize + 'b' * 6, 6).toHex(), "050001010109");
    EXPECT_EQ(stream.sliced(2568), TinyFont().Pixels);
    EXPECT_EQ(WritePxfData(ReadPxfData(stream)), stream);
}

TEST(PxfFont, WithoutGlyphsOnlyTheHeaderIsKept)
{
    TPXFstrukt font;
    font.ReadData(WritePxfData(TinyFont()));
    font.Clear();

    EXPECT_EQ(font.WriteData().size(), HeaderSize);
    font.ReadData(font.WriteData());
    EXPECT_EQ(font.TextWidth("A ÿ"), 12);
}

TEST(PxfFont, RefusesDamagedStreams)
{
    const QByteArray good = WritePxfData(TinyFont());
    const auto patched = [&](int position, char byte) { return QByteArray(good).replace(position, 1, &byte, 1); };

    // The first two are cut inside the header and inside the records, the third lacks its last
    // pixel. In the record of A the first byte places the pixels: 4 still ends on the last one, 5
    // runs over, and 0 is refused too.
    for (const QByteArray& bad : {good.first(HeaderSize - 1), good.first(2000), good.chopped(1), patched(RecordOfA, 0),
                                  patched(RecordOfA, 5), patched(RecordOfA + 3, 4)})
        EXPECT_THROW(ReadPxfData(bad), EReadError);
    EXPECT_NO_THROW(ReadPxfData(patched(RecordOfA, 4))) << "ends with the last pixel";
    EXPECT_NO_THROW(ReadPxfData(patched(RecordOfA - 5, 99))) << "a record of width 0";
}

TEST(PxfFont, Measures)
{
    const std::pair<const char*, int> widths[] = {{"", 0},   {"A", 2},  {"Ab", 4}, {"A b", 6},
                                                  {"A ", 5}, {"A$", 3}, {"$A", 2}, {"\377", 10}};
    for (const auto& [codes, width] : widths)
        EXPECT_EQ(PxfTextWidth(TinyFont(), codes), width) << codes;
}

TEST(PxfFont, DrawsWithinTheTextAndTheCanvas)
{
    TPxfData font = TinyFont();
    EXPECT_EQ(Drawn(font, "A$ bg"), "WW.....G. W....B.G.");
    EXPECT_EQ(Drawn(font, "AAAA", {-1, 1}), "......... W.WW.WW.W");

    // A space of -2 makes g, 1 pixel wide, and A, 2 wide, measure 1 - 2 + 2 = 1 together, so a
    // single column is drawn. Three g measure -1 and draw nothing.
    font.CharSpace = -2;
    EXPECT_EQ(Drawn(font, "gA", {4, 0}), "....W.... ....G....");
    EXPECT_EQ(Drawn(font, "ggg", {4, 0}), "......... .........");
}

TEST(PxfFont, WrapsAtBlanks)
{
    // A blank that comes at a break opens the next line, runs of blanks shrink to one, and a word
    // wider than the limit stays whole.
    const struct {
        const char* Text;
        int Width;
        QByteArrayList Lines;
    } cases[] = {
        {"A A", 7, {"A A"}},
        {"A A", 6, {"A", " A"}},
        {"  A    A", 9, {" A A"}},
        {"AAAAA b b", 7, {"AAAAA", " b b"}},
        {"A A A", 0, {"A", " A", " A"}},
        {"A  ", 2, {"A", " "}},
        {"", 9, {}},
    };
    for (const auto& [text, width, lines] : cases)
        EXPECT_EQ(WrapPxfText(TinyFont(), text, width), lines) << text;
}

TEST(PxfFont, TakesTheNearestLatin1)
{
    EXPECT_EQ(ToPxfCodes("Bjo\u0308rk – Dvořák’s ж🎵"), "Bj\xF6rk - Dvor\xE1k's ??");
}

TEST(PxfFont, GradientTruncatesTowardZero)
{
    const TPxfPalette palette = MakeGradientPalette(0x0A00FF, 0x00FF00);
    EXPECT_EQ(palette[0], 0x0A00FFU);
    // Blue falls from 10 to 0 over 255 steps, so the first step is -10 / 255, which truncates to 0
    // and leaves 0A; rounding down would give 09.
    EXPECT_EQ(palette[1], 0x0A01FEU);
    EXPECT_EQ(palette[255], 0x00FF00U);
}

TEST(PxfFont, BuiltInFontHasAllOfLatin1AndIsWrittenAsAStream)
{
    TPxfFont font;
    ReadComponentText(&font, u"object Font: TPxfFont\n CharSpace = 1\n PxfStrukt.Resource = 'AMIGAFONT'\nend");
    const TPxfData& data = font.PxfStrukt()->Data();

    EXPECT_EQ(font.Height(), 10);
    EXPECT_EQ(data.Palette[96], 0x7C5835U);
    for (int code = 0; code < 256; ++code)
        EXPECT_EQ(data.Glyphs[code].Height, (code > ' ' && code < 127) || code >= 160 ? 10 : 0) << code;

    const QString text = WriteComponentText(&font);
    EXPECT_FALSE(text.contains("Resource"));
    TPxfFont copy;
    ReadComponentText(&copy, text);
    EXPECT_EQ(copy.PxfStrukt()->WriteData(), font.PxfStrukt()->WriteData());
}
