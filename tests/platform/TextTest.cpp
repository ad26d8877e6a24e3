/*
 * Checks the parsing of whole numbers, the choice of text encoding and the splitting of lines.
 */
#include "platform/Text.h"
#include "support/Support.h"

TEST(Text, ParsesIntegersOf32Bits)
{
    // Hexadecimal digits fill all 32 bits, so $FFFFFFFF is -1, while decimal 2147483648 is out of
    // range.
    const std::pair<QString, std::optional<qint32>> cases[] = {
        {"+7", 7},          {"-2147483648", INT_MIN},
        {"2147483648", {}}, {"$10", 16},
        {"$FFFFFFFF", -1},  {"$100000000", {}},
        {"--1", {}},        {"1x", {}},
        {"$", {}},          {"", {}},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(ParseInteger(text), number) << qPrintable(text);
}

TEST(Text, DecodesUtf8ElseLatin1)
{
    // A lone E9 is not valid UTF-8, which is what selects Latin-1.
    for (const char* bytes : {"caf\xC3\xA9",
                              "\xEF\xBB\xBF"
                              "caf\xC3\xA9",
                              "caf\xE9"})
        EXPECT_EQ(DecodeText(QByteArray(bytes)), "café");
}

TEST(Text, SplitsLinesAtEitherEnding)
{
    // The final line break starts no further line, but an empty line in between counts.
    EXPECT_THAT(SplitLines(u"a\r\n\nb\n"), testing::ElementsAre("a", "", "b"));
    EXPECT_THAT(SplitLines(u"a\nb"), testing::ElementsAre("a", "b"));
    EXPECT_THAT(SplitLines(u""), testing::IsEmpty());
}
