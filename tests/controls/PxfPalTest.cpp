/*
 * Loads palettes of three bytes a colour from files and checks the entries, the messages shown on
 * failure and the path built from a bare name.
 */
#include "controls/PxfPal.h"

#include "platform/Paths.h"
#include "support/Windows.h"

using testing::ElementsAre;

TEST(PxfPal, LoadsAsFarAsTheFileGoes)
{
    TDialogAnswers dialogs;
    TPxfPal palette;
    // 256 entries take 768 bytes, and what follows them is ignored. The first byte of an entry is
    // its lowest.
    palette.SetFileName(MakeFile("whole.col", QByteArray("\1\2\3").repeated(256) + "more"));
    EXPECT_EQ(palette.Palette()[255], 0x030201U);
    EXPECT_THAT(dialogs.Messages, ElementsAre());

    palette.SetFileName(MakeFile("short.col", "\4\5\6\7"));
    EXPECT_EQ(palette.Palette()[0], 0x060504U);
    // The lone fourth byte makes no whole entry, so entry 1 keeps its colour from the file before.
    EXPECT_EQ(palette.Palette()[1], 0x030201U);
    EXPECT_THAT(dialogs.Messages, ElementsAre("Error loading color palette from file.",
                                              "Error loading Palette from File:" + TempPath("short.col")));
    EXPECT_THAT(dialogs.Captions, ElementsAre("Info", "Info"));
}

TEST(PxfPal, CompletesABareName)
{
    TDialogAnswers dialogs;
    TPxfPal palette;
    palette.SetFileName("");
    palette.SetFileName("Fire");

    EXPECT_EQ(palette.FileName(), "Fire");
    EXPECT_THAT(dialogs.Messages, ElementsAre("Error loading Palette from:" + ProgramDirectory() + "/Fire.COL"));
}
