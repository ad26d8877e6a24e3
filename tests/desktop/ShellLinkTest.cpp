#include "desktop/ShellLink.h"
#include "support/Support.h"
#include "support/Windows.h"

using testing::ElementsAre;

namespace {

/// A link to "..\A.MP3" with the description "note", icon 3, show command 7 and Ctrl+Q.
QString MakeLink()
{
    return MakeFile("Links/a.lnk", QByteArray::fromHex("4c000000 0114020000000000c000000000000046 0c000000")
                                       + QByteArray(32, 0) + QByteArray::fromHex("03000000 07000000 5102")
                                       + QByteArray(10, 0) + QByteArray("\4\0note\10\0..\\A.MP3", 16));
}

} // namespace

TEST(ShellLink, ReadsALinkAndReadsItAgainOnUpdate)
{
    TShellLink link;
    link.SetPath(MakeLink());
    EXPECT_EQ(link.Target(), "..\\A.MP3");
    EXPECT_THAT(std::tuple(link.Description(), link.IconNumber(), link.ShowCmd(), link.HotKey()),
                testing::FieldsAre("note", 3, 7, 0x251));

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
