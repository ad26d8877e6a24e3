/*
 * Turns presses, double clicks and keys on the rows into changes of property values. OpenEditor
 * lays the selected row's text into Edit1 and remembers the row in FEditedRow; Edit1Exit, run as
 * Edit1 loses the focus, writes the text back through SetValue. Ending an edit therefore means
 * moving the focus, which is what EndEditing does. Enumerations can also be set from the drop-down
 * list, and a double click on a value goes to ChangeSelectedValue.
 */
#include "inspector/InspectorWindow.h"

#include "inspector/editors/ClassEditors.h"
#include "toolkit/widgets/MessageBoxes.h"

using namespace std::chrono_literals;

namespace {

constexpr auto SecondPressTime = 5280ms;

bool MovesInList(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

bool OpensEditor(int key)
{
    // Qt numbers Shift, Control, Meta, Alt and the three lock keys in a row, so this range covers
    // them; pressing one alone must not open the editor.
    const bool isModifier = key >= Qt::Key_Shift && key <= Qt::Key_ScrollLock;
    return !MovesInList(key) && !isModifier && key != Qt::Key_Return && key != Qt::Key_Tab;
}

} // namespace

void Tf_Inspector::ListBox1MouseDown(TObject*, TMouseButton, TShiftState, int x, int y)
{
    // Kept because the double click event brings no coordinates.
    FPressPoint = {x, y};
    FColumnDrag = IsOnSplit(x);
    if (FColumnDrag)
        return;
    if (ArrowRect().contains(FPressPoint))
        DropDown();
    else if (ValueRect().contains(FPressPoint))
        OpenEditorAt(FPressPoint);
}

void Tf_Inspector::ListBox1DblClick(TObject*)
{
    // The first press of a double click on the arrow has opened the list; the second must not
    // change the value as well.
    if (FListScreen->Visible() || ListBox1->ItemAt(FPressPoint) < 0)
        return;
    if (FPressPoint.x() < FSplitX)
        ToggleSelectedRow();
    else
        ChangeSelectedValue();
}

void Tf_Inspector::ListBox2DblClick(TObject*)
{
    if (ListBox2->ItemIndex() < 0)
        return;
    FEventRows.Switch(ListBox2->ItemIndex());
    ListBox2->Invalidate();
}

void Tf_Inspector::ListBox1KeyDown(TObject*, int& key, TShiftState)
{
    if (!OpensEditor(key))
        return;
    ListBox1->SetItemIndex(ListBox1->ItemIndex()); // The row may have been scrolled out of sight.
    OpenEditor();
}

void Tf_Inspector::Button1Click(TObject*)
{
    ChangeSelectedValue();
}

void Tf_Inspector::Edit1KeyDown(TObject*, int& key, TShiftState)
{
    if (key != Qt::Key_Return && !MovesInList(key))
        return;
    // Leaving Edit1 writes its text and hides it before Navigate moves to another row. The key is
    // zeroed so that it is not handled twice.
    EndEditing();
    ListBox1->Navigate(std::exchange(key, 0));
}

void Tf_Inspector::Edit1MouseDown(TObject*, TMouseButton button, TShiftState, int, int)
{
    // The press that opens Edit1 puts it under the mouse, so the second press lands here and not
    // on the list. Clearing the timer lets one press count once; a default QDeadlineTimer has
    // already expired.
    if (button == mbLeft && !std::exchange(FSecondPress, {}).hasExpired())
        ChangeSelectedValue();
}

void Tf_Inspector::Edit1Exit(TObject*)
{
    // The row is taken out first, so that a further exit raised while hiding or writing finds
    // nothing to write.
    const auto row = std::exchange(FEditedRow, std::nullopt);
    Edit1->Hide();
    if (row && Edit1->Modified())
        SetValue(*row, Edit1->Text());
}

void Tf_Inspector::ToggleSelectedRow()
{
    // Needs a selected row. The count has to follow the rows, or the list would ask for rows that
    // are gone.
    const int index = ListBox1->ItemIndex();
    if (FPropertyRows.At(index).Expanded)
        FPropertyRows.CollapseRow(index);
    else
        FPropertyRows.ExpandRow(index);
    ListBox1->SetCount(FPropertyRows.Count());
}

void Tf_Inspector::ChangeSelectedValue()
{
    // Moving the focus first writes back an open edit, so the row read next already has the typed
    // value.
    ListBox1->SetFocus();
    const auto row = SelectedRow();
    if (!row)
        return;
    if (TPersistent* value = row->ValueObject())
        EditObject(value);
    else
        row->StepValue();
    ListBox1->Invalidate();
}

/// A refusal is reported here, so that whatever has ended the editing goes on.
void Tf_Inspector::SetValue(const TPropertyRow& row, const QString& text)
{
    Application().Guarded([&] {
        if (!row.SetValueText(text))
            Beep();
    });
    ListBox1->Invalidate();
}

void Tf_Inspector::DropDown()
{
    if (FListScreen->Visible())
        return;
    QStringList names;
    // Relies on the selected row being an enumeration: ListBox1MouseDown gets here only by a press
    // within ArrowRect, which is empty for other rows.
    for (const TProperty::TEnumerator& value : SelectedRow()->Property->Enumerators())
        names.append(value.Name);
    FListScreen->DropDown(ListBox1, ValueRect() | ArrowRect(), ArrowRect().width(), names);
}

void Tf_Inspector::OpenEditor()
{
    FEditedRow = SelectedRow();
    if (!FEditedRow)
        return;
    FSecondPress = {};
    Edit1->SetText(FEditedRow->ValueText());
    Edit1->SetReadOnly(!FEditedRow->CanBeTypedIn());
    Edit1->SetVisible(true);
    Edit1->SetFocus();
    Edit1->Select(0, int(Edit1->Text().size()));
}

void Tf_Inspector::OpenEditorAt(QPoint point)
{
    OpenEditor();
    // Must follow OpenEditor, which selects the whole text and clears FSecondPress.
    Edit1->PlaceCaret(point - Edit1->Bounds().topLeft());
    FSecondPress.setRemainingTime(SecondPressTime);
}

void Tf_Inspector::EndEditing()
{
    // Without this check, choosing a node in the tree would pull the focus over to the list, as
    // TreeView1Change calls this each time.
    if (FEditedRow)
        ListBox1->SetFocus();
}
