/*
 * Checks how a text sheet is cut into settings and glyphs, and that errors name the right line.
 */
#include "controls/GlyphSheet.h"

#include "support/Support.h"

using testing::ElementsAre;

TEST(GlyphSheet, CutsBandsIntoGlyphs)
{
    // Under @49 two glyphs stand side by side, so the second gets 0x4A, which is J.
    const TGlyphSheet sheet =
        ParseGlyphSheet("; Two letters.\nShades 9  8\n\n@49\n  ###  .#\n; Aside.\n  .#.  #+\n@FF\n#");

    EXPECT_THAT(sheet.Settings["Shades"], ElementsAre("9", "8"));
    EXPECT_THAT(sheet.Glyphs.keys(), ElementsAre('I', 'J', 255));
    EXPECT_THAT(sheet.Glyphs['I'], ElementsAre("###", ".#."));
    EXPECT_THAT(sheet.Glyphs['J'], ElementsAre(".#", "#+"));
}

TEST(GlyphSheet, NamesTheLineWhereTheHandSlipped)
{
    for (const char* text : {"@41\n## #\n##", "@41\n## #\n# #", "@41\n#\nx", "\n@FF\n# #", "\n\n@letter"})
        EXPECT_EQ(ErrorOf([&] { ParseGlyphSheet(text); }), "Invalid glyph sheet line 3") << text;
}
