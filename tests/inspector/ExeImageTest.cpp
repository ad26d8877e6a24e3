/*
 * Tests the reading of resources from 32-bit PE files, with a library that is compiled from a
 * script when a test starts. Sound files are listed and rendered through pictures and string
 * lists. Damaged ones are made by patching bytes of the library in memory, and Refusal writes them
 * to a temporary file, opens it and walks the whole resource tree. A refusal has to arrive as
 * EExeError, since other exceptions leave Refusal and fail the test.
 */
#include "inspector/resources/ExeImage.h"

#include "ResourceLibrary.h"
#include "platform/Files.h"
#include "support/Support.h"
#include "toolkit/component/Strings.h"
#include "toolkit/graphics/Images.h"
#include "toolkit/graphics/Picture.h"

#include <QBuffer>
#include <QTemporaryFile>

namespace {

constexpr auto Damaged = "The resources in this file are damaged.";
constexpr auto NotPE = "Not a PE (WIN32 Executable) file";
constexpr quint32 HighBit = 0x8000'0000;

// String tables are stored in blocks of 16 numbered from 1, so 17 and 31 both fall in block 17 /
// 16 + 1 = 2, which is listed as "String/2".
constexpr auto Script = R"(
TDOT BITMAP "dot.bmp"
7 ICON "dot.ico"
8 CURSOR "dot.cur"
NOTE MEMO { "abc" }
STRINGTABLE { 17 "Größe %1" 31 "last" }
MAIN MENU {
    POPUP "File" { MENUITEM "Open", 10 MENUITEM SEPARATOR POPUP "Recent" { MENUITEM "One", 11 } }
    POPUP "Help" { MENUITEM "About", 12 }
})";

QByteArray Words(std::initializer_list<quint32> values)
{
    QByteArray bytes(qsizetype(4 * values.size()), 0);
    qToLittleEndian<quint32>(values.begin(), qsizetype(values.size()), bytes.data());
    return bytes;
}

QByteArray Directory(quint32 count, quint32 name, quint32 target)
{
    // A resource directory is a 16 byte header and 8 bytes for each entry. The last header word
    // holds the number of named entries in its low half, zero here, and of numbered ones in its
    // high half. With the high bit set, the target is the offset of another directory from the
    // start of the section.
    return Words({0, 0, 0, count << 16}) + Words({name, target}).repeated(count);
}

/// Red, with a blue dot at (1, 0); as an icon, with a hole at (0, 0).
QByteArray Library()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::red);
    image.setPixelColor(1, 0, Qt::blue);
    // Written before the hole is made, so the bitmap stays opaque at (0, 0) while the icon and the
    // cursor do not.
    MakeFile("dot.bmp", EncodeBitmap(image.convertToFormat(QImage::Format_Indexed8)));
    image.setPixelColor(0, 0, Qt::transparent);
    QBuffer icon;
    image.save(&icon, "ICO");
    MakeFile("dot.ico", icon.data());
    // Byte 2 of an icon file is its type: 1 for icons, 2 for cursors. The same image data thus
    // serves for both.
    MakeFile("dot.cur", icon.buffer().replace(2, 1, "\2"));
    return ReadFile(MakeResourceLibrary("library.dll", Script));
}

qsizetype SectionStart(const QByteArray& file)
{
    // In a PE section header, the file offset of the section's data stands 20 bytes after the
    // start of the name.
    return TByteReader(file).At(file.indexOf(".rsrc") + 20).Read<quint32>();
}

/// The library with other content in its resource section.
QByteArray WithSection(const QByteArray& file, const QByteArray& section)
{
    return file.first(SectionStart(file)) + section;
}

/// Renders all that can be rendered, and gives the path of each resource.
QStringList Walk(TResourceList* list, const QString& path = {})
{
    QStringList paths;
    for (const TOwned<TResourceItem>& item : list->List()) {
        if (item->IsList())
            paths += Walk(item->List(), path + item->EntryName() + u'/');
        else
            paths += path + item->EntryName();
        // The targets are temporaries: what counts is that the decoding code runs, not what it
        // yields.
        if (qobject_cast<TTextResource*>(item.get()))
            TStrings().Assign(item.get());
        else if (qobject_cast<TBitMapResource*>(item.get()) || qobject_cast<TIconResEntry*>(item.get()))
            TPicture().Assign(item.get());
    }
    return paths;
}

/// Empty for a file that reads well. Any other error than EExeError fails the test.
QString Refusal(const QByteArray& file)
{
    QTemporaryFile probe;
    // Flushed because the image opens the file by its name and would miss bytes still in the
    // buffer.
    EXPECT_TRUE(probe.open() && probe.write(file) == file.size() && probe.flush());
    try {
        TExeImage image(nullptr, probe.fileName());
        Walk(image.Resources());
        return {};
    } catch (const EExeError& error) {
        return error.Message();
    }
}

class ExeImage : public testing::Test {
protected:
    TResourceItem* First(const QString& type)
    {
        for (const TOwned<TResourceItem>& item : Image.Resources()->List()) {
            if (item->EntryName() == type)
                return item->List()->Items(0);
        }
        throw EInvalidOperation("No " + type);
    }

    // Must stay above Image: members are initialized in order, and Library() creates the
    // library.dll that Image opens.
    const QByteArray File = Library();
    TExeImage Image{nullptr, TempPath("library.dll")};
};

TEST_F(ExeImage, ListsTypesAndResourcesButImagesOnlyInTheirGroups)
{
    // Named types come first, then the numbered ones in ascending order: bitmap 2, menu 4, string
    // 6, cursor group 12, icon group 14. The single images of types 1 and 3 are not listed by
    // themselves.
    EXPECT_EQ(Walk(Image.Resources()), (QStringList{"MEMO/NOTE", "Bitmap/TDOT", "Menu/MAIN", "String/2",
                                                    "Cursor/8/16 X 16 1 Bit(s)", "Icon/7/16 X 16 0 Colors"}));
    EXPECT_EQ(First("MEMO")->RawData().toByteArray(), "abc");
    EXPECT_EQ(First("Icon")->DataSize(), 0);
    EXPECT_EQ(ErrorOf([&] { First("MEMO")->List(); }), "ResourceItem is not a list");
}

TEST_F(ExeImage, RendersPictures)
{
    for (const TResourceItem* item :
         {First("Bitmap"), First("Icon")->List()->Items(0), First("Cursor")->List()->Items(0)}) {
        SCOPED_TRACE(item->metaObject()->className());
        TPicture picture;
        picture.Assign(item);
        ASSERT_EQ(picture.Image().size(), QSize(16, 16));
        EXPECT_EQ(picture.Image().pixel(1, 0), qRgb(0, 0, 255));
        EXPECT_EQ(picture.Image().pixel(15, 15), qRgb(255, 0, 0));
        EXPECT_EQ(qAlpha(picture.Image().pixel(0, 0)), item == First("Bitmap") ? 255 : 0);
    }
    const auto* bitmap = As<TBitMapResource>(First("Bitmap"));
    // The resource lacks the 14 byte header of a bitmap file. FileData puts it in front: "BM", the
    // size including the header, and two zero words.
    EXPECT_EQ(bitmap->FileData().first(14), "BM" + Words({quint32(bitmap->DataSize() + 14), 0, 0}));
    EXPECT_EQ(ErrorOf([&] { TStrings().Assign(bitmap); }), "Cannot assign a TBitMapResource to a TStrings");
}

TEST_F(ExeImage, RendersStringsAndMenus)
{
    TStrings lines;
    lines.Assign(First("String"));
    EXPECT_EQ(lines.Lines(), (QStringList{"17,  \"Größe %1\"", "31,  \"last\""}));
    lines.Assign(First("Menu"));
    EXPECT_EQ(lines.Lines().join(u'\n'), R"(POPUP "File"
  MENUITEM "Open",  10
  MENUITEM SEPARATOR
  POPUP "Recent"
    MENUITEM "One",  11
  ENDPOPUP
ENDPOPUP
POPUP "Help"
  MENUITEM "About",  12
ENDPOPUP
ENDPOPUP)");
}

TEST_F(ExeImage, SaysWhatIsWrongWithAFile)
{
    const auto patched = [&](qsizetype at, const QByteArray& bytes) {
        // Works on a copy and keeps the length as long as the bytes fit into the file. ".rsrcs" is
        // one byte longer than the name it replaces and so overwrites the zero after it.
        return QByteArray(File).replace(at, bytes.size(), bytes);
    };
    // The optional header's size is at 20 bytes from here, and 24 + 0xE0 = 248 is where the
    // section table begins. Size 0xE8 moves the table to 256. Removing 8 bytes before the
    // section's data keeps that data at its old offset.
    const qsizetype headers = File.indexOf(QByteArrayView("PE\0\0", 4));
    const qsizetype bitmap = File.indexOf(First("Bitmap")->RawData());
    // The section table, moved on by 8 bytes into the padding behind it.
    const QByteArray longerHeader =
        patched(headers + 20, "\xE8").insert(headers + 248, 8, 0).remove(SectionStart(File), 8);
    constexpr quint32 Wide = 2000;
    // The first directory takes 16 + 8 * 2000 = 16016 bytes. Its 2000 entries share the second
    // directory at 16016, whose 2000 entries share the empty third at 32032. That makes 4,000,000
    // paths in a small file, so a check for cycles alone would not end the walk soon.
    constexpr quint32 WideSize = 16 + 8 * Wide;

    const std::tuple<const char*, QByteArray, QString> cases[] = {
        {"empty", "", "CreateFileMapping failed"},
        {"text", "M", "unrecognized file format"},
        {"stub", "MZ", NotPE},
        {"headers beyond the end", patched(0x3C, Words({0xFFFF'FFF0})), NotPE},
        {"other signature", patched(headers, "NE"), NotPE},
        {"no section", patched(File.indexOf(".rsrc"), ".rsrcs"), "No resources in this file."},
        {"section in capitals", patched(File.indexOf(".rsrc"), ".RSRC"), ""},
        {"longer optional header", longerHeader, ""},
        {"cut off", File.first(bitmap + 50), Damaged},
        {"cycle", WithSection(File, Directory(1, 10, HighBit) + QByteArray(1'000'000, 0)), Damaged},
        {"one directory shared by millions",
         WithSection(File, Directory(Wide, 10, HighBit | WideSize) + Directory(Wide, 1, HighBit | 2 * WideSize)
                               + Directory(0, 0, 0)),
         Damaged},
        {"huge bitmap", patched(bitmap + 4, Words({8000, 8000})), Damaged},
    };
    for (const auto& [name, file, message] : cases)
        EXPECT_EQ(Refusal(file), message) << name;
    EXPECT_EQ(ErrorOf([] { TExeImage(nullptr, "/no/such.dll"); }), "Couldn't open: /no/such.dll");
}

TEST_F(ExeImage, NoDamagedWordGetsFurtherThanAnError)
{
    int refused = 0;
    // Stops at the last whole word, so that the replacement does not lengthen the file.
    for (qsizetype at = SectionStart(File); at + 4 <= File.size(); at += 4) {
        for (const quint32 value : {0x7FFF'FFFFU, HighBit})
            refused += !Refusal(QByteArray(File).replace(at, 4, Words({value}))).isEmpty();
    }
    // Guards against a loop that passes because the patches had no effect.
    EXPECT_GT(refused, 50);
}

} // namespace
