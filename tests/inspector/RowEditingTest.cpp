/*
 * Tests the editing of property and event rows with simulated keys and mouse. The fixture shows
 * the window and reveals Specimen. A test then selects a row by name, types or clicks at points
 * derived from the row's rectangle, and checks the specimen itself. A typed value is pending until
 * Enter, a change of row or a change of component hands it to the row where typing began.
 */
#include "inspector/InspectorFixture.h"
#include "inspector/editors/ClassEditors.h"

using testing::ElementsAre;

namespace {

class RowEditing : public TInspectorFixture {
protected:
    RowEditing()
    {
        ShowAndWait(Window);
        Inspector->RevealComponent(Specimen);
    }

    /// Scrolls to the row as well.
    QRect Select(const QString& name)
    {
        int index = 0;
        // Names carry an indent and an expansion mark in front, hence endsWith. The first match
        // wins, and the loop has no other end, so the row must exist.
        while (!Window->PropertyRows().At(index).NameText().endsWith(name))
            ++index;
        List->SetItemIndex(index);
        List->SetFocus();
        return List->ItemRect(index);
    }

    static QPoint NameOf(const QRect& row) { return {10, row.center().y()}; }
    // Far enough from the right edge to miss the arrow, which ArrowOf hits at 5 pixels.
    static QPoint ValueOf(const QRect& row) { return {row.right() - 25, row.center().y()}; }
    static QPoint ArrowOf(const QRect& row) { return {row.right() - 5, row.center().y()}; }

    // The base class has set Window by the time these are initialized.
    TOwnerDrawListBox* List = Window->ListBox1;
    TListScreen* Popup = Window->ListScreen();
};

} // namespace

TEST_F(RowEditing, TypingReplacesTheValueOfTheRowWhereItBegan)
{
    Select("Number");
    TypeText(Window, "25");
    EXPECT_EQ(Specimen->Number(), 0);
    // Down stores the 25 in Number and moves on to the next row, Tiny, which takes the 7.
    PressKey(Window, Qt::Key_Down);
    TypeText(Window, "7\r");
    EXPECT_EQ(Specimen->Number(), 25);
    EXPECT_EQ(Specimen->Tiny, 7);
    EXPECT_FALSE(Window->Edit1->Visible());

    TypeText(Window, "8");
    ClickMouse(List, NameOf(List->ItemRect(0)));
    EXPECT_EQ(Specimen->Tiny, 8);

    Specimen->Text = QString(100, u'x');
    Select("Text");
    // End puts the caret behind the old text, so the typing adds to it and does not replace it.
    PressKey(Window, Qt::Key_End);
    TypeText(Window, "!");
    Inspector->SelectComponent(Text);
    EXPECT_EQ(Specimen->Text, QString(100, u'x') + '!');
}

TEST_F(RowEditing, RefusedValueIsReportedOnceAndTheOldOneStays)
{
    TDialogAnswers answers;
    Select("Number");
    TypeText(Window, "13\r");
    // The refused value is gone from the edit. Neither this key nor the change of component may
    // report it a second time.
    PressKey(Window, Qt::Key_End);
    EXPECT_EQ(Window->Edit1->Text(), "0");
    Inspector->SelectComponent(Text);
    EXPECT_THAT(answers.Messages, ElementsAre("Unlucky"));
}

TEST_F(RowEditing, DoubleClicksStepExpandAndToggle)
{
    // The last of the three moods, so one step wraps around to the first.
    Specimen->Mood = TSpecimen::mdCross;
    DoubleClickMouse(List, ValueOf(Select("Mood")));
    EXPECT_EQ(Specimen->Mood, TSpecimen::mdCalm);

    const QPoint flag = ValueOf(Select("Flag"));
    // Moves the selection away, so that the double-click starts on a row that is not selected and
    // still toggles once.
    List->SetItemIndex(0);
    DoubleClickMouse(List, flag);
    EXPECT_FALSE(Specimen->Flag);

    const int count = List->Count();
    DoubleClickMouse(List, NameOf(Select("Tastes")));
    // The set has three elements, and each gets a row. Toggling tsBitter adds it to the tsSweet
    // that is already there.
    ASSERT_EQ(List->Count(), count + 3);
    DoubleClickMouse(List, ValueOf(Select("tsBitter")));
    EXPECT_EQ(Specimen->Tastes().toInt(), TSpecimen::tsSweet + TSpecimen::tsBitter);

    // On the scroll bar.
    Select("Flag");
    // Without a scroll bar the next click would land on a row and prove nothing.
    ASSERT_LT(List->ClientWidth(), List->Width());
    DoubleClickMouse(List, QPoint(List->Width() - 5, List->Height() - 5));
    EXPECT_EQ(List->TopIndex(), 2);
    EXPECT_FALSE(Specimen->Flag);
}

TEST_F(RowEditing, PopUpSetsTheValueThatTheMouseIsReleasedOn)
{
    const QPoint arrow = ArrowOf(Select("Mood"));
    ClickMouse(List, arrow);
    ASSERT_TRUE(Popup->Visible());
    // Three moods at 13 pixels each, and 16 for the rest of the popup.
    EXPECT_EQ(Popup->Height(), 16 + 3 * 13);
    ClickMouse(Popup->ListBox1, Popup->ListBox1->ItemRect(1).center());
    EXPECT_EQ(Specimen->Mood, TSpecimen::mdGlad);
    EXPECT_FALSE(Popup->Visible());

    ShowAndWait(Window);
    // One gesture: the press opens the popup, and the release 39 pixels lower is on the third
    // mood.
    DragMouse(List, arrow, arrow + QPoint(-10, 3 * 13));
    EXPECT_EQ(Specimen->Mood, TSpecimen::mdCross);

    ShowAndWait(Window);
    ClickMouse(List, arrow);
    // This point is in the popup but on no value, so it closes without a change and leaves the
    // edit open.
    ClickMouse(Popup, QPoint(10, 5));
    EXPECT_FALSE(Popup->Visible());
    EXPECT_TRUE(Window->Edit1->Visible());

    ShowAndWait(Window);
    ClickMouse(List, arrow);
    ASSERT_TRUE(Popup->Visible());
    // Activating another form closes the popup too, and the mood stays.
    ShowAndWait(Main.get());
    EXPECT_FALSE(Popup->Visible());
    EXPECT_EQ(Specimen->Mood, TSpecimen::mdCross);
}

TEST_F(RowEditing, OnlyAnObjectWithAnEditorHasTheButtonThatOpensIt)
{
    QList<TObject*> edited;
    RegisterClassEditor(TStrings::staticMetaObject, [&](TObject* object) { edited.append(object); });
    DoubleClickMouse(List, ValueOf(Select("Lines")));
    ClickMouse(Window->Button1);
    // Once from the double-click and once from the button.
    EXPECT_THAT(edited, ElementsAre(Specimen->Lines(), Specimen->Lines()));

    for (const char* name : {"Items", "Friend", "Number"}) {
        Select(name);
        EXPECT_FALSE(Window->Button1->Visible()) << name;
    }
}

TEST_F(RowEditing, ValuesThatChangeElsewhereAreDrawnAgain)
{
    Select("Tiny");
    // Finishes pending drawing first, since drawing also reads the values and could pick up the
    // new ones too early.
    Application().ProcessMessages();
    Specimen->SetNumber(5);
    Specimen->Tiny = 6;
    ASSERT_TRUE(IdleUntil([&] { return Window->PropertyRows().At(2).StoredText == "5"; }));
    // The refresh has stopped at that row, so only the drawing reads the next.
    EXPECT_TRUE(WaitFor([&] { return Window->PropertyRows().At(3).StoredText == "6"; }));
}

TEST_F(RowEditing, DoubleClickSwitchesAnEvent)
{
    Specimen->OnAsk = {Specimen.Get(), &TSpecimen::IsEven};
    Window->PageControl1->SetActivePage(Window->TabSheet2);
    // The first double-click switches the handler off, the second brings the same one back.
    for (const bool assigned : {false, true}) {
        DoubleClickMouse(Window->ListBox2, QPoint(8, 8));
        EXPECT_EQ(bool(Specimen->OnAsk), assigned);
    }
}

TEST_F(RowEditing, ColumnSplitCanBeDraggedWithinLimits)
{
    const QRect row = Select("Number");
    // Takes hold of the split near the middle of the list and pulls it past the left edge. It
    // stops at its limit, so x = 30 is then in the value column, where the edit starts at 22.
    DragMouse(List, {List->Width() / 2 + 3, row.center().y()}, {-5, 0});
    EXPECT_FALSE(Window->Edit1->Visible());
    ClickMouse(List, QPoint(30, row.center().y()));
    EXPECT_TRUE(Window->Edit1->Visible());
    EXPECT_EQ(Window->Edit1->Left(), 22);
}
