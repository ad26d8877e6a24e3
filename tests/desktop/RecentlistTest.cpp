/*
 * Checks a list of recently used files through the captions of the menu it fills. The fixture
 * links a TRecentlist to a menu item and turns hidden extensions off, so that captions show full
 * names; tests add files, click entries and compare.
 */
#include "desktop/Recentlist.h"
#include "platform/Paths.h"
#include "support/Support.h"

using testing::ElementsAre;

namespace {

class Recentlist : public testing::Test {
protected:
    Recentlist()
    {
        FList.SetHideExt(false);
        FList.SetLinkedMenuItem(&FMenu);
    }

    QStringList Captions() const
    {
        QStringList captions;
        for (const TMenuItem* item : FMenu.Items())
            captions.append(item->Caption());
        return captions;
    }

    // FMenu comes first, so it still exists while FList is destroyed.
    TMenuItem FMenu;
    TRecentlist FList;
};

} // namespace

TEST_F(Recentlist, KeepsTheNineNewestOnceEach)
{
    EXPECT_FALSE(FMenu.Enabled());
    for (const QChar letter : QString("abcdefghij"))
        EXPECT_TRUE(FList.AddFile(QString("/") + letter));
    // Names are compared without regard to case: "/E" replaces "/e" at the top and returns false
    // as nothing new. "/a" had already dropped out as the tenth.
    EXPECT_FALSE(FList.AddFile("/E"));
    EXPECT_TRUE(FMenu.Enabled());
    EXPECT_THAT(Captions(),
                ElementsAre("&1 /E", "&2 /j", "&3 /i", "&4 /h", "&5 /g", "&6 /f", "&7 /d", "&8 /c", "&9 /b"));
}

TEST_F(Recentlist, AChosenEntryIsReportedAsItIsAndThenMovesUp)
{
    FList.AddFile("/R&B && %1 more.mp3");
    FList.AddFile("/other.mp3");
    QStringList reports;
    FList.OnClick = [&](TObject* sender) { reports << As<TMenuItem>(sender)->Caption() << FList.FileName(); };

    FMenu.Items().last()->Click();
    // The handler still sees the old number 2, as the entry moves up only afterwards. Each & is
    // doubled in the caption, where a single one marks a shortcut key.
    EXPECT_THAT(reports, ElementsAre("&2 /R&&B &&&& %1 more.mp3", "/R&B && %1 more.mp3"));
    EXPECT_THAT(Captions(), ElementsAre("&1 /R&&B &&&& %1 more.mp3", "&2 /other.mp3"));
}

TEST_F(Recentlist, PutsAHiddenPathAndExtensionBack)
{
    FList.SetHideExt(true);
    FList.SetDefaultExt("mp3");
    FList.AddFile(ProgramDirectory() + "/a.b.mp2");
    EXPECT_THAT(Captions(), ElementsAre("&1 a.b"));
    FMenu.Items().first()->Click();
    // The extension put back is the default one: "a.b.mp2" was added and "a.b.mp3" is reported.
    EXPECT_EQ(FList.FileName(), ProgramDirectory() + "/a.b.mp3");
    EXPECT_THAT(Captions(), ElementsAre("&1 a.b"));
}

TEST_F(Recentlist, OutlivesItsMenuItem)
{
    // The menu item is gone when this statement ends, so AddFile must find the link already
    // cleared.
    FList.SetLinkedMenuItem(MakeOwned<TMenuItem>().get());
    EXPECT_TRUE(FList.AddFile("/a.mp3"));
    EXPECT_EQ(FList.LinkedMenuItem(), nullptr);
}
