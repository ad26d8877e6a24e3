/*
 * Divides the window between the tree, the splitter bar and the lists, and each list between names
 * and values. PlaceSplitter sets the panes from one left edge, and SetSplitX moves the column
 * split, which both lists share through FSplitX. A drag is a state begun by a press, followed by
 * the moves and ended by the release: FSplitterAnchor for the bar, FColumnDrag for the columns.
 */
#include "inspector/InspectorWindow.h"

namespace {

constexpr int SmallestPane = 40;
constexpr int SmallestColumn = 20;
/// How far from the column split a press still takes hold of it.
constexpr int SplitReach = 3;

} // namespace

void Tf_Inspector::FormResize(TObject*)
{
    for (TControl* pane : Controls())
        pane->SetHeight(ClientHeight() - pane->Top());
    // The lists keep their width and the tree takes the rest. With a bar of 5 and lists of 300, a
    // client width of 500 gives the tree 195. At 60 the tree gets 40 and the lists 40, and the
    // next line widens the window to 85.
    PlaceSplitter(std::max(ClientWidth() - PageControl1->Width() - PaintBox1->Width(), SmallestPane));
    SetClientWidth(std::max(ClientWidth(), PageControl1->Left() + PageControl1->Width()));
}

/// The height goes in steps that leave the list with whole rows.
void Tf_Inspector::Sizing(Qt::Edges edges, QRect& bounds)
{
    const int growth = bounds.height() - Height();
    if (!edges.testAnyFlags(Qt::TopEdge | Qt::BottomEdge) || growth == 0)
        return;
    const int rowHeight = ActiveList()->ItemHeight();
    const int excess = (ActiveList()->ClientHeight() + growth) % rowHeight;
    // Rounds towards the old height. With rows of 16 and a list of 160, growing by 20 gives 180,
    // an excess of 4 and a list of 176; shrinking by 20 gives 140, an excess of 12, a correction
    // of 4 and a list of 144.
    const int correction = growth < 0 ? rowHeight - excess : -excess;
    if (edges.testFlag(Qt::TopEdge))
        bounds.setTop(bounds.top() - correction);
    else
        bounds.setBottom(bounds.bottom() + correction);
}

void Tf_Inspector::PaintBox1MouseDown(TObject*, TMouseButton, TShiftState, int x, int)
{
    FSplitterAnchor = x;
    EndEditing();
}

void Tf_Inspector::PaintBox1MouseMove(TObject*, TShiftState, int x, int)
{
    if (!FSplitterAnchor)
        return;
    // The x is relative to the bar, which itself moves. Taking off the anchor keeps the pressed
    // point under the mouse: left 200, anchor 2 and x 12 give 210.
    const int wanted = PaintBox1->Left() + x - *FSplitterAnchor;
    PlaceSplitter(std::min(std::max(wanted, SmallestPane), ClientWidth() - PaintBox1->Width() - SmallestPane));
    TreeView1->SetWidth(PaintBox1->Left() - 1);
}

void Tf_Inspector::PaintBox1MouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    FSplitterAnchor.reset();
}

void Tf_Inspector::ListBox2MouseDown(TObject*, TMouseButton, TShiftState, int x, int)
{
    FColumnDrag = IsOnSplit(x);
}

void Tf_Inspector::ListBox1MouseMove(TObject*, TShiftState, int x, int y)
{
    TOwnerDrawListBox* list = ActiveList();
    // The list that was pressed goes on getting the mouse while the button is down, so it passes
    // the moves on to the drop-down window.
    if (FListScreen->Visible())
        FListScreen->TrackMouse(list->ClientToScreen({x, y}));
    else if (FColumnDrag)
        SetSplitX(std::max(std::min(x, list->ClientWidth() - SmallestColumn), SmallestColumn));
    else if (IsOnSplit(x))
        list->SetCursor(crHSplit);
    else
        list->SetCursor(list == ListBox1 && ValueRect().contains(x, y) ? crIBeam : crDefault);
}

void Tf_Inspector::ListBox1MouseUp(TObject*, TMouseButton, TShiftState, int x, int y)
{
    FColumnDrag = false;
    if (FListScreen->Visible())
        FListScreen->ReleaseMouse(ActiveList()->ClientToScreen({x, y}));
}

TOwnerDrawListBox* Tf_Inspector::ActiveList() const
{
    return PageControl1->ActivePage() == TabSheet2 ? ListBox2 : ListBox1;
}

void Tf_Inspector::PlaceSplitter(int left)
{
    TreeView1->SetWidth(left);
    PaintBox1->SetLeft(left);
    PageControl1->SetLeft(left + PaintBox1->Width());
    PageControl1->SetWidth(std::max(ClientWidth() - PageControl1->Left(), SmallestPane));
    // A split beyond the list's edge would leave no values in sight; a list of 150 with its split
    // at 180 gets it at 75.
    if (ActiveList()->ClientWidth() < FSplitX)
        SetSplitX(ActiveList()->ClientWidth() / 2);
}

bool Tf_Inspector::IsOnSplit(int x) const
{
    return std::abs(x - FSplitX) <= SplitReach;
}

void Tf_Inspector::SetSplitX(int x)
{
    FSplitX = x;
    // Edit1 and Button1 lie over the value cell, whose left edge is the split.
    PlaceEditors();
    ActiveList()->Invalidate();
}
