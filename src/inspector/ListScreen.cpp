/*
 * Shows a list of names below a cell of another list and reports the one chosen. DropDown takes a
 * picture of the cell, sizes the window to cover it and puts the names underneath; FormPaint draws
 * the picture as the top strip. Mouse and keyboard both end in Choose, which closes the window
 * before it raises OnChoose. While it is open it watches Screen().OnActiveFormChange, taken in
 * FormShow and given back in FormHide, and closes when another form becomes active.
 */
#include "inspector/ListScreen.h"

#include "toolkit/component/Classes.h"
#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Screen.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QRegion>
#include <QStyle>
#include <QWidget>

namespace {

constexpr int MostRowsShown = 6;
/// The form's own colour shows this far around the list.
constexpr int Border = 1;
/// Before a name and after it.
constexpr int TextMargin = 4;

} // namespace

TListScreen::TListScreen(TComponent* owner)
    : TForm(owner)
{
    RegisterClasses<TOwnerDrawListBox>();
    ReadDescription("ListScreen");
}

void TListScreen::DropDown(TControl* list, const QRect& cell, int arrowWidth, const QStringList& names)
{
    FNames = names;
    FValueRect = {0, 0, cell.width() - arrowWidth, cell.height()};
    // Wider than the cell where a name would be cut. The strip then shows what lies right of the cell in the list
    // too, and is cut away beyond that.
    const QRect strip(cell.topLeft(), QSize(std::max(cell.width(), WidthToShow(names)), cell.height()));
    QWidget* beneath = list->EnsureWidget();
    FSnapshot = beneath->grab(strip & beneath->rect()).toImage();

    // Nine names in rows of 16 give 6 * 16 = 96; under a cell of 16 the window is then 16 + 96 + 2
    // = 114 high.
    const int listHeight = std::min(int(names.size()), MostRowsShown) * ListBox1->ItemHeight();
    SetBounds({list->ClientToScreen(strip.topLeft()), strip.size() + QSize(0, listHeight + 2 * Border)});
    // The strip is only as wide as the picture, measured in logical pixels because a scaled screen
    // gives it more real ones. For a cell at 150 in a list 220 wide, a window 120 wide has 70 of
    // picture, and the 50 to the right of it are cut out.
    SetRegion(QRegion(QRect({}, FSnapshot.deviceIndependentSize().toSize()))
              + QRect(0, cell.height(), Width(), Height() - cell.height()));
    ListBox1->SetBounds(Inset(ClientRect().adjusted(0, cell.height(), 0, 0), Border));
    ListBox1->SetCount(int(names.size()));
    // No name is marked at first, so Return pressed at once closes the window without a choice.
    ListBox1->SetItemIndex(-1);
    ListBox1->SetTopIndex(0);
    // Otherwise the list could open behind a form that stays on top.
    SetTopmost(list->ParentForm()->IsTopmost());
    // Repeating this at each opening is no matter: Qt keeps one entry for a filter installed twice
    // on the same object.
    EnsureWidget()->installEventFilter(this);
    Invalidate();
    Show();
}

void TListScreen::TrackMouse(QPoint screenPoint)
{
    if (const int index = ListBox1->ItemAt(ListBox1->ScreenToClient(screenPoint)); index >= 0)
        ListBox1->SetItemIndex(index);
}

void TListScreen::ReleaseMouse(QPoint screenPoint)
{
    // The release of the press that opened the list is usually still over the arrow. It is ignored
    // and the list stays open; a release over a name, after dragging, chooses it.
    if (ListBox1->ItemAt(ListBox1->ScreenToClient(screenPoint)) < 0)
        return;
    TrackMouse(screenPoint);
    Choose();
}

/// The active form does not change when the user goes to another program.
bool TListScreen::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::WindowDeactivate && Screen().ActiveForm() == this)
        CalledByQt([this] { Hide(); });
    return false;
}

void TListScreen::FormShow(TObject*)
{
    FSavedActiveFormChange = Screen().OnActiveFormChange;
    // The handler holds its own copy of the saved one, because Hide leads to FormHide, which
    // empties FSavedActiveFormChange before the saved handler is called.
    Screen().OnActiveFormChange = {this, [this, saved = *FSavedActiveFormChange](TObject* sender) {
                                       if (Screen().ActiveForm() != this)
                                           Hide();
                                       saved(sender);
                                   }};
}

void TListScreen::FormHide(TObject*)
{
    if (const auto saved = std::exchange(FSavedActiveFormChange, std::nullopt))
        Screen().OnActiveFormChange = *saved;
    FSnapshot = {};
}

void TListScreen::FormPaint(TObject*)
{
    Canvas()->Draw({0, 0}, FSnapshot);
}

void TListScreen::FormMouseDown(TObject*, TMouseButton, TShiftState, int x, int y)
{
    // Closed before the event, whose receiver may move the focus. A press beside FValueRect, such
    // as on the button, does no more than close.
    Hide();
    if (FValueRect.contains(x, y))
        OnCellPress(ClientToScreen({x, y}));
}

void TListScreen::FormMouseMove(TObject*, TShiftState, int x, int y)
{
    SetCursor(FValueRect.contains(x, y) ? crIBeam : crArrow);
}

void TListScreen::ListBox1DrawItem(TObject*, TCanvas& canvas, int index, const QRect& rect)
{
    const bool selected = index == ListBox1->ItemIndex();
    canvas.FillRect(rect, selected ? clHighlight : clWindow);
    canvas.SetTextColor(selected ? clHighlightText : clWindowText);
    // Half the margin goes before the name; the other half is left after it by WidthToShow.
    canvas.DrawText(rect.adjusted(TextMargin / 2, 0, 0, 0), Qt::TextSingleLine, FNames.at(index));
}

void TListScreen::ListBox1KeyDown(TObject*, int& key, TShiftState)
{
    if (key == Qt::Key_Return)
        Choose();
    else if (key == Qt::Key_Escape)
        Hide();
}

void TListScreen::ListBox1MouseMove(TObject*, TShiftState, int x, int y)
{
    TrackMouse(ListBox1->ClientToScreen({x, y}));
}

void TListScreen::ListBox1MouseUp(TObject*, TMouseButton, TShiftState, int x, int y)
{
    ReleaseMouse(ListBox1->ClientToScreen({x, y}));
}

int TListScreen::WidthToShow(const QStringList& names) const
{
    const QFontMetrics metrics(ListBox1->Font()->ToQFont());
    int widest = 0;
    for (const QString& name : names)
        widest = std::max(widest, metrics.horizontalAdvance(name));
    const bool scrolls = names.size() > MostRowsShown;
    // A widest name of 80 among nine, with a scroll bar of 17, takes 80 + 4 + 17 + 2 = 103.
    return widest + TextMargin + (scrolls ? QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0)
           + 2 * Border;
}

void TListScreen::Choose()
{
    // The index and FNames are read after hiding, so FormHide must leave both alone.
    Hide();
    if (ListBox1->ItemIndex() >= 0)
        OnChoose(FNames.at(ListBox1->ItemIndex()));
}
