#include "support/Support.h"
#include "toolkit/Specimen.h"
#include "toolkit/component/Property.h"

using testing::ElementsAre;

TEST(Component, TellsItsOwnerSiblingsAndListenersOnceWhenItGoes)
{
    TSpecimen owner;
    TSpecimen stranger;
    auto* sibling = new TSpecimen(&owner);
    auto* leaver = new TSpecimen(&owner);
    const QPointer<TComponent> owned = new TComponent(leaver);
    leaver->FreeNotification(&stranger);
    leaver->FreeNotification(sibling);

    leaver->Free();

    EXPECT_FALSE(owned);
    EXPECT_THAT(owner.Components(), ElementsAre(sibling));
    for (const TSpecimen* listener : {&owner, sibling, &stranger})
        EXPECT_THAT(listener->Removed, ElementsAre(leaver));
}

TEST(Component, RefusesBadAndTakenNames)
{
    TComponent owner;
    (new TComponent(&owner))->SetName("First");
    auto* second = new TComponent(&owner);

    EXPECT_EQ(ErrorOf([&] { second->SetName("FIRST"); }), "A component named FIRST already exists");
    EXPECT_EQ(ErrorOf([&] { second->SetName("a.b"); }), "\"a.b\" is not a valid component name");
    EXPECT_EQ(second->Name(), "");
}

TEST(Event, CanBeChainedSwitchedOffAndPutBack)
{
    TSpecimen specimen;
    specimen.OnAsk = {&specimen, &TSpecimen::IsEven};
    specimen.OnAsk = [inner = specimen.OnAsk](TObject* sender, int number, bool& answer) {
        inner(sender, number + 1, answer);
    };
    const auto ask = [&](int number) {
        bool answer = false;
        specimen.OnAsk(&specimen, number, answer);
        return answer;
    };
    const TProperty* event = FindProperty(&specimen, u"onask");
    const THandler kept = event->GetHandler(&specimen);

    event->ClearHandler(&specimen);
    EXPECT_FALSE(ask(1));
    event->SetHandler(&specimen, kept);
    EXPECT_TRUE(ask(1));
    EXPECT_THROW(event->SetHandler(&specimen, TNotifyEvent([](TObject*) {})), EInvalidCast);
}

TEST(Event, BecomesEmptyWithItsTarget)
{
    auto target = MakeOwned<TSpecimen>();
    const TSpecimen::TAskEvent event(target.get(), &TSpecimen::IsEven);
    target.reset();

    bool answer = false;
    event(nullptr, 2, answer);
    EXPECT_FALSE(event);
    EXPECT_FALSE(answer);
}

TEST(Strings, SortedListIgnoresCaseAndRepeats)
{
    TStrings source;
    source.SetLines({"b=2", "A=1=one", "B=2", "c"});
    TStringList sorted;
    sorted.SetSorted(true);
    int changes = 0;
    sorted.OnChange = [&](TObject*) { ++changes; };

    sorted.Assign(&source);

    EXPECT_THAT(sorted.Lines(), ElementsAre("A=1=one", "b=2", "c"));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(sorted.Value(u"a"), "1=one");
    EXPECT_EQ(sorted.Value(u"c"), "");
}
