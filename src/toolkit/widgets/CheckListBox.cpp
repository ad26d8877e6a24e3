/*
 * Shows a TCheckListModel in a QListView and turns mouse and keyboard input into checks. Texts and
 * checks live in the model, which exists from construction on, so the list can be filled before
 * there is a view. The selection is kept twice, in FItemIndex and in the view: ShowSelection
 * carries it to the view, and the selectionChanged handler brings it back.
 */
#include "toolkit/widgets/CheckListBox.h"

#include "toolkit/widgets/CheckListModel.h"

#include <QListView>
#include <QStyle>

namespace {

/// Where an index stands after the item at `from` has moved to `to`.
int IndexAfterMove(int index, int from, int to)
{
    if (index == from)
        return to;
    // The list closes up where the item left and then opens at its new place. For a move from 1 to
    // 3, index 2 becomes 1, while 4 closes up to 3 and opens again to 4. An index of -1 stays -1.
    const int closedUp = index > from ? index - 1 : index;
    return closedUp >= to ? closedUp + 1 : closedUp;
}

} // namespace

TCheckListBox::TCheckListBox(TComponent* owner)
    : TStockControl(owner)
    , FModel(new TCheckListModel(this))
{
    SetSize({121, 97});
    SetParentColor(false);
}

int TCheckListBox::Count() const
{
    return FModel->rowCount();
}

QString TCheckListBox::ItemText(int index) const
{
    return FModel->At(index).Text;
}

QStringList TCheckListBox::ItemTexts() const
{
    QStringList texts;
    std::ranges::transform(FModel->Items(), std::back_inserter(texts), &TCheckListModel::TItem::Text);
    return texts;
}

int TCheckListBox::IndexOf(const QString& text) const
{
    const auto& items = FModel->Items();
    const auto found = std::ranges::find(items, text, &TCheckListModel::TItem::Text);
    return found == items.end() ? -1 : int(found - items.begin());
}

int TCheckListBox::ItemAtPos(QPoint point) const
{
    const auto* view = WidgetAs<QListView>();
    return view && view->viewport()->geometry().contains(point) ? ItemAtHeight(point.y()) : -1;
}

int TCheckListBox::ItemAtHeight(int y) const
{
    const auto* view = WidgetAs<QListView>();
    if (!view)
        return -1;
    const QRect area = view->viewport()->geometry();
    // The height is clamped to the viewport and made relative to its top. With a viewport from 2
    // to 90, a y of 200 asks for the row at 88 and a y of -5 for the row at 0.
    return view->indexAt({0, qMax(0, qMin(y, area.bottom()) - area.top())}).row();
}

bool TCheckListBox::Checked(int index) const
{
    return FModel->At(index).Checked;
}

void TCheckListBox::SetChecked(int index, bool checked)
{
    FModel->SetChecked(index, checked);
}

bool TCheckListBox::ItemEnabled(int index) const
{
    return FModel->At(index).Enabled;
}

void TCheckListBox::SetItemIndex(int index)
{
    FItemIndex = index >= 0 && index < Count() ? index : -1;
    ShowSelection();
}

int TCheckListBox::ItemHeight() const
{
    return FModel->RowHeight();
}

void TCheckListBox::SetItemHeight(int height)
{
    FModel->SetRowHeight(height);
}

void TCheckListBox::Add(const QString& text, bool checked, bool enabled)
{
    FModel->Add({text, checked, enabled});
}

void TCheckListBox::Delete(int index)
{
    // Read before the row goes, because its removal can change the view's selection, whose handler
    // overwrites FItemIndex.
    const int selected = FItemIndex;
    FModel->Delete(index);
    // An item below the deleted one moves up: with 4 selected, deleting 2 selects 3.
    SetItemIndex(selected == index ? -1 : selected - int(selected > index));
}

void TCheckListBox::Clear()
{
    FModel->Clear();
    // A model reset clears the view's selection without emitting selectionChanged, so the index
    // has to be cleared here.
    FItemIndex = -1;
}

void TCheckListBox::MoveItem(int from, int to)
{
    FModel->Move(from, to);
    SetItemIndex(IndexAfterMove(FItemIndex, from, to));
}

QWidget* TCheckListBox::CreateWidget(QWidget* parent)
{
    auto* view = new QListView(parent);
    view->setUniformItemSizes(true);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setModel(FModel);
    // With nothing selected, value(0) gives an invalid index, whose row is -1.
    connect(view->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            [this, view] { FItemIndex = view->selectionModel()->selectedIndexes().value(0).row(); });
    return view;
}

void TCheckListBox::UpdateWidget()
{
    TStockControl::UpdateWidget();
    ShowSelection();
}

void TCheckListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    // The box is toggled before the base class raises OnMouseDown, so a handler already sees the
    // new check.
    if (button == mbLeft && IsOverBoxes(x))
        Toggle(ItemAtPos({x, y}));
    TStockControl::MouseDown(button, shift, x, y);
}

void TCheckListBox::KeyPress(QChar& key)
{
    TStockControl::KeyPress(key);
    if (key == u' ')
        Toggle(FItemIndex);
    else if (key == u'+' || key == u'-')
        FModel->CheckEnabledItems(key == u'+');
    else
        return;
    // Reached only for the three keys handled here; others keep their value for the caller.
    key = {};
}

bool TCheckListBox::DragsFrom(QPoint point) const
{
    // A press on a box toggles it and so must not also begin a drag.
    return ItemAtPos(point) >= 0 && !IsOverBoxes(point.x());
}

bool TCheckListBox::IsOverBoxes(int x) const
{
    const auto* view = WidgetAs<QListView>();
    const int margin = view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1;
    return x < view->viewport()->x() + margin + view->style()->pixelMetric(QStyle::PM_IndicatorWidth);
}

void TCheckListBox::Toggle(int index)
{
    if (index >= 0 && ItemEnabled(index))
        SetChecked(index, !Checked(index));
}

void TCheckListBox::ShowSelection()
{
    // Without a view FItemIndex alone holds the selection, and UpdateWidget shows it later. For -1
    // the model gives an invalid index, which selects nothing.
    if (const auto* view = WidgetAs<QListView>())
        view->selectionModel()->setCurrentIndex(FModel->index(FItemIndex), QItemSelectionModel::ClearAndSelect);
}
