/*
 * Builds Windows shortcuts byte by byte and checks what ParseShortcut reads from them, then how
 * ResolveTarget turns the result into a file that exists. A link is joined from a header, a list
 * of shell items, the link information and counted texts, in that order, and the flags in the
 * header say which of these parts follow. Sizes and offsets are written by hand, so changing a
 * text means changing the numbers before it.
 */
#include "platform/Shortcut.h"
#include "support/Support.h"

#include <QtEndian>

namespace {

// No closing zero is added; callers append one where the format wants it.
QByteArray Utf16(const QString& text)
{
    return {reinterpret_cast<const char*>(text.utf16()), text.size() * 2};
}

/// A header with icon 3, show command 7 and Ctrl+Q.
QByteArray Header(const char* flags)
{
    // The parts of 20, 4, 32, 10 and 10 bytes make up the 76 that the first field, 4c, states.
    return QByteArray::fromHex("4c000000 0114020000000000c000000000000046") + QByteArray::fromHex(flags)
           + QByteArray(32, 0) + QByteArray::fromHex("03000000 07000000 5102") + QByteArray(10, 0);
}

/// Prefixed by its 16-bit size, which counts the prefix when `counted`.
QByteArray Sized(const QByteArray& data, bool counted = true)
{
    QByteArray size(2, 0);
    qToLittleEndian(quint16(data.size() + (counted ? 2 : 0)), size.data());
    return size + data;
}

QByteArray IdList(const QList<QByteArray>& items)
{
    // Two zero bytes, an item of size zero, end the list, and its own size leaves out the prefix.
    // An empty list is thus 02 00 00 00.
    return Sized(items.join() + QByteArray(2, 0), false);
}

const QByteArray Computer = Sized(QByteArray::fromHex("1f50 e04fd020ea3a6910a2d808002b30309d"));
const QByteArray Documents = Sized(QByteArray::fromHex("1f48 ba8f0d4525add01198a80800361b1103"));
// The literal is split because the C would otherwise count as a further hex digit of \x2F.
const QByteArray DriveC = Sized(QByteArray("\x2F"
                                           "C:\\",
                                           4)
                                + QByteArray(19, 0));

/// A file or folder item with its short name and, for `version` 3 and later, an extension that holds `longName`.
QByteArray Entry(char type, const QByteArray& shortName, quint16 version = 0, const QString& longName = {})
{
    QByteArray item = type + QByteArray(11, 0) + shortName + '\0';
    // The extension starts at an even offset. "SONG~1.MP3" gives 1 + 11 + 10 + 1 = 23 bytes and
    // gets a zero, "A.MP3" gives 18 and needs none.
    if (item.size() % 2 != 0)
        item += '\0';
    if (version != 0) {
        // Counted from the block's size field, the name starts at 2 + 2 + 4 + 38 = 46 for version
        // 9 and at 20 for version 3. Of the four zeros after it, two close the name and two are
        // the offset.
        QByteArray block(2, 0);
        qToLittleEndian(version, block.data());
        // The name's offset grew with the version; the block ends in its own offset in the item, which is not read.
        block += QByteArray::fromHex("0400efbe")
                 + QByteArray(version >= 9   ? 38
                              : version >= 8 ? 34
                              : version >= 7 ? 30
                                             : 12,
                              0);
        item += Sized(block + Utf16(longName) + QByteArray(4, 0));
    }
    return Sized(item);
}

// The link information has 28 bytes of header. The path follows at 1c (28), its 7 bytes put the
// suffix at 23 (35), and 6 more end the block at 29 (41). After it come five texts, each with a
// 16-bit count: description, relative path, working directory, arguments and icon file.
QByteArray AnsiLink(const char* flags = "7f000000", const QByteArray& idList = IdList({}))
{
    return Header(flags) + idList
           + QByteArray::fromHex("29000000 1c000000 01000000 00000000 1c000000 00000000 23000000")
           + QByteArray("C:\\\xE9t\\\0a.mp3\0", 13) + QByteArray("\4\0note\7\0.\\a.mp3\3\0C:\\\2\0-x\5\0i.ico", 31);
}

} // namespace

TEST(Shortcut, ReadsEveryFieldOfAnAnsiLink)
{
    const TShortcut link = ParseShortcut(AnsiLink());
    EXPECT_THAT(link, testing::FieldsAre("C:\\ét\\a.mp3", ".\\a.mp3", "C:\\", "note", "-x", "i.ico", 3, 7, 0x251));
}

TEST(Shortcut, ReadsAnsiTextsInTheWesternCodePage)
{
    // The last five bytes have no character in the code page and must become the control
    // characters of the same number.
    const QByteArray ansi("Don\x92t \x93Stop\x94 \x96 \x80 \xE9 \x81\x8D\x8F\x90\x9D");
    const QString text = QString::fromUtf16(u"Don’t “Stop” – € é \u0081\u008D\u008F\u0090\u009D");
    QByteArray info =
        QByteArray::fromHex("00000000 1c000000 01000000 00000000 1c000000 00000000 00000000") + "C:\\" + ansi + '\0';
    // The size field was left zero above, as the length is known only now.
    qToLittleEndian(quint32(info.size()), info.data());
    QByteArray counted(2, 0);
    qToLittleEndian(quint16(ansi.size()), counted.data());

    // The link information, a counted text and a shell item's short name.
    const TShortcut link = ParseShortcut(Header("06000000") + info + counted + ansi);
    EXPECT_EQ(link.Target, "C:\\" + text);
    EXPECT_EQ(link.Description, text);
    EXPECT_EQ(ParseShortcut(Header("01000000") + IdList({Computer, DriveC, Entry('\x32', ansi)})).Target,
              "C:\\" + text);
}

TEST(Shortcut, PrefersUnicodeTexts)
{
    // The header of 24 (36) bytes has room for two more offsets, which point to Unicode texts: the
    // path at 2a (42), past the 6 ANSI bytes, and an empty suffix at 36 (54). The count before the
    // description is 1, in characters and not in bytes.
    const TShortcut link = ParseShortcut(
        Header("86000000")
        + QByteArray::fromHex("38000000 24000000 01000000 00000000 24000000 00000000 29000000 2a000000 36000000")
        + QByteArray("C:\\??\0", 6) + Utf16("C:\\日本") + QByteArray("\0\0\0\0\1\0", 6) + Utf16("歌"));
    EXPECT_EQ(link.Target, "C:\\日本");
    EXPECT_EQ(link.Description, "歌");
}

TEST(Shortcut, JoinsAShareAndItsSuffix)
{
    // The share's block starts at 1c (28) and its name 14 (20) bytes further, at 48. The name
    // takes 8 bytes, so the suffix is at 38 (56). Neither text has a backslash at the join, so the
    // parser must add it.
    const TShortcut link = ParseShortcut(
        Header("02000000") + QByteArray::fromHex("3e000000 1c000000 02000000 00000000 00000000 1c000000 38000000")
        + QByteArray::fromHex("1c000000 00000000 14000000 00000000 00000000") + QByteArray("\\\\nas\\m\0a.mp3\0", 14));
    EXPECT_EQ(link.Target, "\\\\nas\\m\\a.mp3");
}

TEST(Shortcut, BuildsThePathFromTheShellsItems)
{
    const QByteArray music = Entry('\x31', "MUSIC", 9, "Music");
    const QByteArray song = Entry('\x32', "SONG~1.MP3", 9, "Song.mp3");
    // Flags 01 announce an item list alone. 7f01 is the usual 7f of AnsiLink plus the bit that
    // sets the link information aside.
    const struct {
        QByteArray Link;
        QString Target;
    } cases[] = {
        {Header("01000000") + IdList({Computer, DriveC, music, song}), "C:\\Music\\Song.mp3"},
        {Header("01000000") + IdList({Computer, DriveC, Entry('\x32', "AB.MP3", 3, "Ab song.mp3")}), "C:\\Ab song.mp3"},
        {Header("01000000") + IdList({Computer, DriveC, Entry('\x32', "A.MP3", 7, "a seven.mp3")}), "C:\\a seven.mp3"},
        {Header("01000000") + IdList({Computer, DriveC, Entry('\x32', "A.MP3", 8, "an eight.mp3")}),
         "C:\\an eight.mp3"},
        // Unknown extension versions and items without extensions give the short name.
        {Header("01000000") + IdList({Computer, DriveC, Entry('\x31', "\xC9T\xC9"), Entry('\x32', "A.MP3", 10, "x")}),
         "C:\\ÉTÉ\\A.MP3"},
        {Header("01000000")
             + IdList({Computer, DriveC, Sized("\x36" + QByteArray(11, 0) + Utf16("日本.mp3") + QByteArray(2, 0))}),
         "C:\\日本.mp3"},
        {Header("01000000") + IdList({Computer, DriveC}), "C:\\"},
        // A special folder, a drive that is not under the computer and an item of another kind name no path.
        {Header("01000000") + IdList({Documents, song}), ""},
        {Header("01000000") + IdList({DriveC, song}), ""},
        {Header("01000000") + IdList({Computer, DriveC, Sized(QByteArray::fromHex("7100 00000000")), song}), ""},
        // The link information goes first, unless the link says to ignore it.
        {AnsiLink("7f000000", IdList({Computer, DriveC, song})), "C:\\ét\\a.mp3"},
        {AnsiLink("7f010000", IdList({Computer, DriveC, song})), "C:\\Song.mp3"},
    };
    for (const auto& [link, target] : cases)
        EXPECT_EQ(ParseShortcut(link).Target, target);
}

TEST(Shortcut, DamageGivesAReadErrorAtWorst)
{
    const QByteArray song = Entry('\x32', "SONG~1.MP3", 9, "Song.mp3");
    for (const QByteArray& whole :
         {AnsiLink(), Header("09000000") + IdList({Computer, DriveC, song}) + QByteArray("\1\0a", 3)}) {
        for (qsizetype i = 0; i < whole.size(); ++i) {
            // Each part's length is announced before it, so a link cut at any byte must be
            // noticed.
            EXPECT_THROW(ParseShortcut(whole.first(i)), EReadError) << i;
            QByteArray damaged = whole;
            damaged[i] = '\xFF';
            const QString error = ErrorOf([&] { ParseShortcut(damaged); });
            // The first 20 bytes are fixed and none of them is FF, so changing one must be
            // refused. Later bytes may just give other content.
            EXPECT_TRUE(i >= 20 || error == EReadError().Message()) << i;
        }
    }
}

TEST(Shortcut, ResolvesByStoredPathThenRelativePathThenName)
{
    // Three files share one name, so the result shows which step found it.
    const QString stored = MakeFile("Stored/a.mp3");
    const QString relative = MakeFile("Music/a.mp3");
    const QString beside = MakeFile("Links/a.mp3");
    // The relative path counts from the Links folder and ignores case. The fourth target starts
    // with two backslashes, so it names a share and not the stored file. When nothing is found,
    // the target comes back as written.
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
