/*
 * Shows rows that the owner draws, and keeps only their count, their height, the selected row and
 * the top row. Mouse, keys, scroll bar and program all go through the setters, which end in
 * Changed: it limits the top row, refreshes the widget and raises OnChange. UpdateWidget then
 * carries the state to the scroll bar, and Paint asks the owner for each row in the exposed area.
 */
#include "toolkit/widgets/OwnerDrawListBox.h"

#include "toolkit/widgets/Application.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QPaintEvent>
#include <QScrollBar>
#include <QStyle>

namespace {

// The Qt side of the list: passes the painting of its viewport to the list, and its key presses to
// the child that has the focus, if there is one.
class TRowArea : public QAbstractScrollArea {
public:
    TRowArea(QWidget* parent, TEvent<TCanvas&, const QRect&> paint)
        : QAbstractScrollArea(parent)
        , FPaint(std::move(paint))
    {
        setFrameShape(QFrame::NoFrame);
        // Only a viewport that lets the background through is repainted with the widget around it.
        viewport()->setAutoFillBackground(false);
        setAutoFillBackground(true);
        verticalScrollBar()->setCursor(Qt::ArrowCursor);
    }

protected:
    void paintEvent(QPaintEvent* event) override
    {
        CalledByQt([this, event] {
            TCanvas canvas(viewport());
            FPaint(canvas, event->rect());
        });
    }

    void keyPressEvent(QKeyEvent* event) override
    {
        // Not through sendEvent, which would bring a key that the child has no use for back here.
        if (QObject* focus = focusWidget(); focus && focus != this)
            focus->event(event);
        else
            event->ignore();
    }

private:
    TEvent<TCanvas&, const QRect&> FPaint;
};

} // namespace

TOwnerDrawListBox::TOwnerDrawListBox(TComponent* owner)
    : TStockControl(owner)
{
    SetSize({121, 97});
    SetParentColor(false);
    connect(this, &TWinControl::FocusChanged, this, [this] { Invalidate(ItemRect(FItemIndex)); });
}

void TOwnerDrawListBox::SetCount(int count)
{
    FCount = std::max(count, 0);
    if (FItemIndex >= FCount)
        FItemIndex = -1;
    Changed();
}

void TOwnerDrawListBox::SetItemHeight(int height)
{
    if (StoreIfChanged(FItemHeight, std::clamp(height, 1, MaxExtent)))
        Changed();
}

void TOwnerDrawListBox::SetItemIndex(int index)
{
    FItemIndex = index >= 0 && index < FCount ? index : -1;
    // Scrolls no further than needed. With six rows to a page and row 10 selected, a top row of 0
    // becomes 5 and one of 12 becomes 10.
    if (FItemIndex >= 0)
        FTopIndex = std::clamp(FTopIndex, FItemIndex + 1 - RowsPerPage(), FItemIndex);
    Changed();
}

void TOwnerDrawListBox::SetTopIndex(int index)
{
    if (StoreIfChanged(FTopIndex, index))
        Changed();
}

QRect TOwnerDrawListBox::ItemRect(int index) const
{
    // Rows above the top one get a negative y. So does index -1, which makes the rectangle
    // harmless when nothing is selected.
    return {0, (index - FTopIndex) * FItemHeight, ClientWidth(), FItemHeight};
}

int TOwnerDrawListBox::ItemAt(QPoint point) const
{
    // Division rounds toward zero, so a y of -5 would give the top row; the test against the
    // client area rules that out.
    const int index = FTopIndex + point.y() / FItemHeight;
    return ClientRect().contains(point) && index < FCount ? index : -1;
}

bool TOwnerDrawListBox::Navigate(int key)
{
    // A page step keeps one row in view: five rows when six fit.
    const int page = std::max(RowsPerPage() - 1, 1);
    const std::pair<int, int> steps[] = {
        {Qt::Key_Up, -1}, {Qt::Key_Down, 1}, {Qt::Key_PageUp, -page}, {Qt::Key_PageDown, page}};
    const auto* step = std::ranges::find(steps, key, &std::pair<int, int>::first);
    if (step == std::end(steps))
        return false;
    // With nothing selected, Down gives row 0. In an empty list the result is also 0, which
    // SetItemIndex turns into -1.
    SetItemIndex(std::max(std::min(FItemIndex + step->second, FCount - 1), 0));
    return true;
}

QWidget* TOwnerDrawListBox::CreateWidget(QWidget* parent)
{
    auto* area = new TRowArea(parent, {this, &TOwnerDrawListBox::Paint});
    // Raised for the user's actions, not for setValue, so UpdateWidget does not come back here.
    // The slider position has already moved by then, but the bar's value has not.
    Relay(area->verticalScrollBar(), &QScrollBar::actionTriggered,
          [this, area] { SetTopIndex(area->verticalScrollBar()->sliderPosition()); });
    return area;
}

void TOwnerDrawListBox::UpdateWidget()
{
    TStockControl::UpdateWidget();
    auto* area = WidgetAs<QAbstractScrollArea>();
    area->setVerticalScrollBarPolicy(LastTopIndex() > 0 ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
    QScrollBar* bar = area->verticalScrollBar();
    bar->setPageStep(RowsPerPage());
    // The range comes before the value, which Qt would otherwise limit to the old range.
    bar->setRange(0, LastTopIndex());
    bar->setValue(FTopIndex);
}

void TOwnerDrawListBox::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    // A handler may free the list, and may also scroll it, so the row is looked up only after the
    // handlers.
    const QPointer alive(this);
    TStockControl::MouseDown(button, shift, x, y);
    if (alive && button == mbLeft && ItemAt({x, y}) >= 0)
        SetItemIndex(ItemAt({x, y}));
}

void TOwnerDrawListBox::KeyDown(int& key, TShiftState shift)
{
    const QPointer alive(this);
    TStockControl::KeyDown(key, shift);
    // A handler that sets the key to 0 keeps the selection where it is.
    if (alive && Navigate(key))
        key = 0;
}

void TOwnerDrawListBox::Resized()
{
    TStockControl::Resized();
    Changed();
}

QMargins TOwnerDrawListBox::FrameMargins() const
{
    // Must reserve room under the same condition by which UpdateWidget shows the scroll bar.
    return {0, 0, LastTopIndex() > 0 ? QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0, 0};
}

void TOwnerDrawListBox::Changed()
{
    FTopIndex = std::clamp(FTopIndex, 0, LastTopIndex());
    Refresh();
    if (!IsLoading())
        OnChange(this);
}

void TOwnerDrawListBox::Paint(TCanvas& canvas, const QRect& area)
{
    // For an area from y 20 to 50, rows 16 high and top row 5, rows 6 to 8 are drawn.
    const int last = std::min(FTopIndex + area.bottom() / FItemHeight, FCount - 1);
    for (int index = FTopIndex + area.top() / FItemHeight; index <= last; ++index) {
        // Set anew for each row, since the handler may have changed it for the last one.
        canvas.SetFont(*Font());
        OnDrawItem(this, canvas, index, ItemRect(index));
    }
}
