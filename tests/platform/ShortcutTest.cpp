#include "platform/Shortcut.h"
#include "support/Support.h"

namespace {

QByteArray Utf16(const QString& text)
{
    return {reinterpret_cast<const char*>(text.utf16()), text.size() * 2};
}

/// A header with icon 3, show command 7 and Ctrl+Q.
QByteArray Header(const char* flags)
{
    return QByteArray::fromHex("4c000000 0114020000000000c000000000000046") + QByteArray::fromHex(flags)
           + QByteArray(32, 0) + QByteArray::fromHex("03000000 07000000 5102") + QByteArray(10, 0);
}

QByteArray AnsiLink()
{
    return Header("7f000000") + QByteArray::fromHex("0200 0000")
           + QByteArray::fromHex("29000000 1c000000 01000000 00000000 1c000000 00000000 23000000")
           + QByteArray("C:\\\xE9t\\\0a.mp3\0", 13) + QByteArray("\4\0note\7\0.\\a.mp3\3\0C:\\\2\0-x\5\0i.ico", 31);
}

} // namespace

TEST(Shortcut, ReadsEveryFieldOfAnAnsiLink)
{
    const TShortcut link = ParseShortcut(AnsiLink());
    EXPECT_THAT(link, testing::FieldsAre("C:\\ét\\a.mp3", ".\\a.mp3", "C:\\", "note", "-x", "i.ico", 3, 7, 0x251));
}

TEST(Shortcut, PrefersUnicodeTexts)
{
    const TShortcut link = ParseShortcut(
        Header("86000000")
        + QByteArray::fromHex("38000000 24000000 01000000 00000000 24000000 00000000 29000000 2a000000 36000000")
        + QByteArray("C:\\??\0", 6) + Utf16("C:\\日本") + QByteArray("\0\0\0\0\1\0", 6) + Utf16("歌"));
    EXPECT_EQ(link.Target, "C:\\日本");
    EXPECT_EQ(link.Description, "歌");
}

TEST(Shortcut, JoinsAShareAndItsSuffix)
{
    const TShortcut link = ParseShortcut(
        Header("02000000") + QByteArray::fromHex("3e000000 1c000000 02000000 00000000 00000000 1c000000 38000000")
        + QByteArray::fromHex("1c000000 00000000 14000000 00000000 00000000") + QByteArray("\\\\nas\\m\0a.mp3\0", 14));
    EXPECT_EQ(link.Target, "\\\\nas\\m\\a.mp3");
}

TEST(Shortcut, DamageGivesAReadErrorAtWorst)
{
    const QByteArray whole = AnsiLink();
    for (qsizetype i = 0; i < whole.size(); ++i) {
        EXPECT_THROW(ParseShortcut(whole.first(i)), EReadError) << i;
        QByteArray damaged = whole;
        damaged[i] = '\xFF';
        const QString error = ErrorOf([&] { ParseShortcut(damaged); });
        EXPECT_TRUE(i >= 20 || error == EReadError().Message()) << i;
    }
}

TEST(Shortcut, ResolvesByStoredPathThenRelativePathThenName)
{
    const QString stored = MakeFile("Stored/a.mp3");
    const QString relative = MakeFile("Music/a.mp3");
    const QString beside = MakeFile("Links/a.mp3");
    const struct {
        QString Target, RelativePath, Found;
    } cases[] = {
        {stored, "..\\music\\A.MP3", stored},
        {"C:\\Music\\a.mp3", "..\\music\\A.MP3", relative},
        {"C:\\Music\\A.mp3", "..\\gone\\a.mp3", beside},
        {u'\\' + QString(stored).replace(u'/', u'\\'), "", beside},
        {"C:\\Music\\b.mp3", "..\\Music\\b.mp3", "C:\\Music\\b.mp3"},
        {"", "", ""},
    };
    for (const auto& [target, relativePath, found] : cases) {
        TShortcut link;
        link.Target = target;
        link.RelativePath = relativePath;
        EXPECT_EQ(ResolveTarget(link, TempPath("Links")), found);
    }
}
