/*
 * Checks the key tree in memory and the ini-like view that is stored as JSON. Keys are matched
 * without regard to case but keep their first spelling and their order.
 */
#include "platform/Registry.h"
#include "platform/RegIniFile.h"
#include "support/Support.h"

using testing::ElementsAre;

TEST(Registry, KeysFormATreeWithoutRegardToCase)
{
    TMemoryRegistry registry;
    registry.WriteString("Type\\shell\\Play\\command", "", "play");
    registry.WriteString("\\type\\Shell\\Add\\command\\", "", "add");
    // "Player" begins with "Play", so deleting by a bare text prefix would take it along.
    registry.WriteString("Type\\shell\\Player", "", "other");
    EXPECT_THAT(registry.SubKeys("TYPE\\SHELL"), ElementsAre("Play", "Add", "Player"));
    EXPECT_EQ(registry.ReadString("Type\\shell\\add\\Command"), "add");
    EXPECT_TRUE(registry.KeyExists("type"));
    // The key exists merely as a parent, which differs from holding an empty value.
    EXPECT_EQ(registry.ReadString("type"), std::nullopt);

    registry.DeleteKey("type\\shell\\play");
    EXPECT_THAT(registry.SubKeys("Type\\shell"), ElementsAre("Add", "Player"));
    EXPECT_FALSE(registry.KeyExists("Type\\shell\\Play\\command"));
}

TEST(RegIniFile, KeepsValuesExactlyAndInOrderAlsoOverADamagedFile)
{
    // This is valid JSON of the wrong shape: a number as key, values that are no pairs, and a
    // string in place of an object.
    MakeFile(".config/quor/Registry.json", "[{\"key\": 5, \"values\": [3, []]}, \"x\"]");
    TRegIniFile written("Software\\quor");
    written.WriteString("Old", "k", "v");
    written.WriteString("Main", "z", "'quoted'");
    written.WriteString("Main", "a", "two\nlines");
    written.EraseSection("old");
    written.UpdateFile();

    const TRegIniFile read("Software\\quor");
    // Unlike in an ini file, quotes and line breaks come back unchanged.
    EXPECT_THAT(read.ReadSectionValues("main"), ElementsAre("z='quoted'", "a=two\nlines"));
    EXPECT_EQ(read.ReadString("Old", "k", "none"), "none");
    EXPECT_EQ(TRegIniFile("Software\\other").ReadString("Main", "z", "none"), "none");
}
