/*
 * Drives a check list box and a masked edit with simulated mouse and keyboard input, and checks
 * the state they end in. Each test gets a new form from the fixture, and Show puts one control on
 * it and waits until the form is up. Keys are sent to the form, so the control under test must
 * have the focus by then, through a click or SetFocus.
 */
#include "support/Windows.h"
#include "toolkit/widgets/CheckListBox.h"
#include "toolkit/widgets/MaskEdit.h"

#include <QAbstractScrollArea>
#include <QScrollBar>

namespace {

class StockControls : public testing::Test {
protected:
    template <typename T>
    T* Show()
    {
        // The form is passed as the owner as well as the parent, so tests use the plain pointer
        // and delete nothing.
        auto* control = new T(Form.get());
        control->SetParent(Form.get());
        ShowAndWait(Form.get());
        return control;
    }

    TOwned<TForm> Form = MakeOwned<TForm>();
};

/// An "x" for each checked item and a "." for each other.
QString Checks(const TCheckListBox* list)
{
    QString checks;
    for (int index = 0; index < list->Count(); ++index)
        checks += list->Checked(index) ? u'x' : u'.';
    return checks;
}

QPoint RowPoint(int row, int x)
{
    // Rows are taken to be 13 pixels high, with y near the middle of one: row 0 gives 8 and row 2
    // gives 34.
    return {x, 8 + 13 * row};
}

TEST_F(StockControls, TheUserTogglesOnlyEnabledItems)
{
    auto* list = Show<TCheckListBox>();
    list->Add("one");
    list->Add("disabled", false, false);
    list->Add("three");

    ClickMouse(list, RowPoint(0, 10));
    ClickMouse(list, RowPoint(1, 10));
    // The click has selected the disabled item without checking it, and the space key must not
    // check it either.
    PressKey(Form.get(), Qt::Key_Space);
    EXPECT_EQ(list->ItemIndex(), 1);
    // At x = 60 the click lands beside the check box, so it selects the row and leaves its check
    // alone.
    ClickMouse(list, RowPoint(2, 60));
    EXPECT_EQ(Checks(list), "x..");
    PressKey(Form.get(), Qt::Key_Space);
    EXPECT_EQ(Checks(list), "x.x");
    // Minus clears all the checks, not just the selected row's, and plus sets those of the enabled
    // items.
    TypeText(Form.get(), "-");
    EXPECT_EQ(Checks(list), "...");
    TypeText(Form.get(), "+");
    EXPECT_EQ(Checks(list), "x.x");
}

TEST_F(StockControls, TheSelectionStaysWithItsItem)
{
    auto* list = Show<TCheckListBox>();
    for (const char* text : {"a", "b", "c", "d"})
        list->Add(text);
    list->SetItemIndex(2);

    // The moves build on each other and pass the selected item on both sides: "abcd" becomes
    // "bcda", "bacd", "cbad", the same again, "badc" and "abdc".
    for (const auto& [from, to] : {std::pair(0, 3), {3, 1}, {2, 0}, {0, 0}, {0, 3}, {0, 1}}) {
        list->MoveItem(from, to);
        EXPECT_EQ(list->ItemText(list->ItemIndex()), "c") << from << " to " << to;
    }
    list->Delete(0);
    EXPECT_EQ(list->ItemText(list->ItemIndex()), "c");
    list->Delete(list->ItemIndex());
    EXPECT_EQ(list->ItemIndex(), -1);
    // Two items are left, so 2 is the first index out of range.
    EXPECT_EQ(ErrorOf([&] { list->Checked(2); }), "List index out of bounds (2)");
}

TEST_F(StockControls, DraggingTheScrollBarScrollsAndDragsNoItem)
{
    auto* list = Show<TCheckListBox>();
    for (int number = 0; number < 100; ++number)
        list->Add(QString::number(number));
    // In this mode a press and a move can start dragging an item, which a press on the scroll bar
    // must not do.
    list->SetDragMode(TControl::dmAutomatic);
    bool dragged = false;
    list->OnStartDrag = [&](TObject*) { dragged = true; };
    const QScrollBar* bar = static_cast<QAbstractScrollArea*>(list->Widget())->verticalScrollBar();
    // Until the bar is shown, a press at its place would land on an item.
    ASSERT_TRUE(WaitFor([&] { return bar->isVisible(); }));

    DragMouse(list, {list->Width() - 10, 22}, {list->Width() - 10, 60});

    EXPECT_FALSE(dragged);
    // The point lies in the top visible row, so the list must have scrolled by more than 20 items.
    EXPECT_GT(list->ItemAtPos(RowPoint(0, 60)), 20);
}

TEST_F(StockControls, AMaskBindsTypingButLetsAnyTextBeDeleted)
{
    auto* edit = Show<TMaskEdit>();
    edit->SetEditMask("9999;1; ");
    edit->SetFocus();
    TypeText(Form.get(), "1x9 875");
    // The "x" and the space leave nothing behind, and the 5 finds the four places taken.
    EXPECT_EQ(edit->Text(), "1987");

    // SetText accepts letters that the mask refuses from the keyboard. Delete then removes the "l"
    // at the start, and the typed "y" is turned away.
    edit->SetText("late");
    PressKey(Form.get(), Qt::Key_Delete);
    TypeText(Form.get(), "y");
    EXPECT_EQ(edit->Text(), "ate");
}

} // namespace
