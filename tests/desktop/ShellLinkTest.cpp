/*
 * Writes small link files byte by byte and checks what TShellLink reads from them. MakeLink joins
 * a fixed header to flags and trailing data, which a test can replace to get a link of another
 * kind. The tests go through SetPath, SetUpdate and Clear and look at the values left behind, also
 * after names that give no link.
 */
#include "desktop/ShellLink.h"
#include "support/Support.h"
#include "support/Windows.h"

using testing::ElementsAre;

namespace {

/// By default a link to "..\A.MP3" with the description "note"; always with icon 3, show command 7 and Ctrl+Q.
QString MakeLink(const char* flags = "0c000000", const QByteArray& rest = QByteArray("\4\0note\10\0..\\A.MP3", 16))
{
    // The header comes to 76 bytes, the 4c at its start: 20, then 4 of flags, 32, 10 and 10. The
    // bytes 51 02 are little-endian and read as 0x251.
    return MakeFile("Links/a.lnk", QByteArray::fromHex("4c000000 0114020000000000c000000000000046")
                                       + QByteArray::fromHex(flags) + QByteArray(32, 0)
                                       + QByteArray::fromHex("03000000 07000000 5102") + QByteArray(10, 0) + rest);
}

} // namespace

TEST(ShellLink, ReadsALinkAndReadsItAgainOnUpdate)
{
    TShellLink link;
    link.SetPath(MakeLink());
    EXPECT_EQ(link.Target(), "..\\A.MP3");
    EXPECT_THAT(std::tuple(link.Description(), link.IconNumber(), link.ShowCmd(), link.HotKey()),
                testing::FieldsAre("note", 3, 7, 0x251));

    // One folder above the link and in lower case, so the target is found from the link's own
    // folder and regardless of case.
    const QString song = MakeFile("a.mp3");
    link.SetUpdate(false);
    EXPECT_EQ(link.Target(), song);

    link.Clear();
    EXPECT_THAT(std::tuple(link.Path(), link.Target(), link.HotKey(), link.Update()),
                testing::FieldsAre("", "", 0, true));
}

TEST(ShellLink, WhatIsNoLinkGivesAMessageAndChangesNothing)
{
    TDialogAnswers answers;
    TShellLink link;
    link.SetPath(MakeLink());
    for (const QString& name : {QString(), TempPath("missing.lnk"), MakeFile("text.lnk", "no link")})
        link.SetPath(name);
    EXPECT_THAT(answers.Messages, ElementsAre("File not found (or not link)", "File not found (or not link)"));
    EXPECT_THAT(answers.Captions, testing::Each("!! Error !!"));
    EXPECT_EQ(link.Path(), TempPath("Links/a.lnk"));
    EXPECT_EQ(link.Description(), "note");
}

TEST(ShellLink, TakesATargetThatOnlyTheShellsItemsName)
{
    // The computer, its drive "C:\" and the file "A.MP3" on it.
    TShellLink link;
    // 0x43 is 67: items of 20, 25 and 20 bytes, their size fields included, and two zero bytes
    // that close the list.
    link.SetPath(MakeLink("01000000", QByteArray::fromHex("4300 1400 1f50 e04fd020ea3a6910a2d808002b30309d"
                                                          "1900 2f 433a5c 00000000000000000000000000000000000000"
                                                          "1400 32 0000000000000000000000 412e4d503300 0000")));
    EXPECT_EQ(link.Target(), "C:\\A.MP3");

    // Lies beside the link, not at "C:\", so the update has to look for the file name in the
    // link's folder.
    const QString song = MakeFile("Links/a.mp3");
    link.SetUpdate(true);
    EXPECT_EQ(link.Target(), song);
}
