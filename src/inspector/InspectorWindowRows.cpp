/*
 * Fills the two lists for the object selected in the tree, paints their rows and keeps them
 * current. The list boxes hold just a count, and drawing fetches each row by its index, so the
 * counts must agree with FPropertyRows and FEventRows. BuildRows starts afresh when the selection
 * changes, while RefreshRows looks for changed values from the idle handler. ValueRect and
 * ArrowRect follow from the selected row and the column split; painting, mouse presses and
 * PlaceEditors share them, so the controls lie where the cell is drawn.
 */
#include "inspector/InspectorWindow.h"

#include "inspector/RowPainter.h"
#include "inspector/editors/ClassEditors.h"

namespace {

/// Keeps the mark of an expandable row clear of the sunken frame of the selected one.
constexpr int NameIndent = 2;

bool HasEditorButton(const TPropertyRow& row)
{
    const TPersistent* value = row.ValueObject();
    return value && HasClassEditor(value);
}

} // namespace

void Tf_Inspector::TreeView1Change(TObject*, TTreeNode*)
{
    // Ends the edit while the old rows still stand, so that the typed text goes to the object it
    // was meant for.
    EndEditing();
    BuildRows();
}

void Tf_Inspector::TreeView1DblClick(TObject*)
{
    if (const TTreeNode* node = TreeView1->Selected(); node && node->Data())
        EditObject(node->Data());
}

void Tf_Inspector::ListBox1Change(TObject*)
{
    PlaceEditors();
}

void Tf_Inspector::ListBox1DrawItem(TObject*, TCanvas& canvas, int index, const QRect& rect)
{
    // Comes before the row is fetched, so that what is painted is the value of this moment.
    FPropertyRows.UpdateValueText(index);
    const TPropertyRow& row = FPropertyRows.At(index);
    const bool selected = index == ListBox1->ItemIndex();
    TRowPainter painter(canvas, rect, FSplitX, selected);
    painter.DrawCells();
    painter.DrawName(row.NameText(), NameIndent);
    // The rest is for the selected row, the one that ValueRect and ArrowRect describe.
    if (!selected)
        return painter.DrawValue(row.ValueText());

    painter.DrawSelectedValue(ValueRect(), row.ValueText());
    if (ListBox1->Focused())
        canvas.DrawFocusRect(rect);
    if (row.Is(TPropertyKind::Enumeration))
        painter.DrawDropDownButton(ArrowRect());
}

void Tf_Inspector::ListBox2DrawItem(TObject*, TCanvas& canvas, int index, const QRect& rect)
{
    const bool selected = index == ListBox2->ItemIndex();
    TRowPainter painter(canvas, rect, FSplitX, selected);
    painter.DrawCells();
    painter.DrawEvent(FEventRows.Name(index), FEventRows.State(index));
    if (selected && ListBox2->Focused())
        canvas.DrawFocusRect(rect);
}

void Tf_Inspector::BuildRows()
{
    // A list left open would offer the old row's names, and a choice from it would be written to
    // whichever row is selected by then.
    FListScreen->Hide();
    // Emptied before the rows are replaced, so that neither list can ask for one by an outdated
    // index.
    ListBox1->SetCount(0);
    ListBox2->SetCount(0);

    const TTreeNode* node = TreeView1->Selected();
    TObject* object = node ? node->Data() : nullptr;
    FPropertyRows.Build(object, FOwnerInspector->OnFilterProperty);
    FEventRows.Build(object);
    ListBox1->SetCount(FPropertyRows.Count());
    ListBox2->SetCount(FEventRows.Count());
    // The label behind the list says why it is gone.
    ListBox1->SetVisible(object || !node);
    if (object)
        SetCaption((object->objectName().isEmpty() ? "UNNAMED" : object->objectName()) + " : " + ClassName(object));
}

void Tf_Inspector::RefreshRows()
{
    // A selected node without an object has lost it. BuildRows then hides ListBox1, and the test
    // of its visibility keeps this from being repeated at every refresh.
    if (const TTreeNode* node = TreeView1->Selected(); node && !node->Data() && ListBox1->Visible()) {
        BuildRows();
    } else if (FPropertyRows.Refresh()) {
        // A changed value may bring or remove an object with an editor, and with it the button.
        // Names stay as they are, so painting starts at the split.
        PlaceEditors();
        ListBox1->Invalidate(ListBox1->ClientRect().adjusted(FSplitX, 0, 0, 0));
    }
}

std::optional<TPropertyRow> Tf_Inspector::SelectedRow() const
{
    if (ListBox1->ItemIndex() < 0)
        return std::nullopt;
    return FPropertyRows.At(ListBox1->ItemIndex());
}

QRect Tf_Inspector::ValueRect() const
{
    const auto row = SelectedRow();
    if (!row)
        return {};
    // Either kind of button needs room at the right end of the cell, so the value gets less width.
    const bool hasButton = row->Is(TPropertyKind::Enumeration) || HasEditorButton(*row);
    return ValueRectOf(ListBox1->ItemRect(ListBox1->ItemIndex()), FSplitX, hasButton);
}

QRect Tf_Inspector::ArrowRect() const
{
    const auto row = SelectedRow();
    return row && row->Is(TPropertyKind::Enumeration) ? ArrowRectOf(ListBox1->ItemRect(ListBox1->ItemIndex()))
                                                      : QRect();
}

void Tf_Inspector::PlaceEditors()
{
    const auto row = SelectedRow();
    const QRect value = ValueRect();
    Edit1->SetBounds(value);
    // QRect's right edge is its last pixel, hence the 1. A value at 100 that is 80 wide and 16
    // high ends at 179, and the button is a square of 16 from 180. Without a row the rectangle is
    // empty and the button hidden.
    Button1->SetBounds({value.right() + 1, value.top(), value.height(), value.height()});
    Button1->SetVisible(row && HasEditorButton(*row));
}
