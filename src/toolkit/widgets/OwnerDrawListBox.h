#pragma once

#include "toolkit/widgets/StockControl.h"

/// Sender, the canvas in the list's font, the row's index and its rectangle.
using TDrawItemEvent = TEvent<TObject*, TCanvas&, int, const QRect&>;

/// A list without a border whose rows are all of one height, and are kept and drawn by its owner.
///
/// OnMouseDown and OnKeyDown come before the selection moves. A control that stands on the list, and is given the
/// focus in OnKeyDown, gets that key.
class TOwnerDrawListBox : public TStockControl {
    Q_OBJECT
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    /// Another row is selected, or the rows have other rectangles.
    Q_PROPERTY(TNotifyEvent OnChange MEMBER OnChange)
    Q_PROPERTY(TNotifyEvent OnDblClick MEMBER OnDblClick)
    Q_PROPERTY(TDrawItemEvent OnDrawItem MEMBER OnDrawItem)
    Q_CLASSINFO("Defaults", "Color=clWindow ItemHeight=16 ParentColor=False")

public:
    explicit TOwnerDrawListBox(TComponent* owner = nullptr);

    int Count() const { return FCount; }
    void SetCount(int count);
    int ItemHeight() const { return FItemHeight; }
    void SetItemHeight(int height);
    /// The selected row, or -1. Selecting a row scrolls to it.
    int ItemIndex() const { return FItemIndex; }
    void SetItemIndex(int index);
    int TopIndex() const { return FTopIndex; }
    void SetTopIndex(int index);

    /// In the client area, which leaves out the scroll bar.
    QRect ItemRect(int index) const;
    /// -1 where no row is to be seen.
    int ItemAt(QPoint point) const;
    /// Moves the selection as this key does; false for a key that does not.
    bool Navigate(int key);

    TNotifyEvent OnChange;
    TDrawItemEvent OnDrawItem;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void UpdateWidget() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyDown(int& key, TShiftState shift) override;
    void Resized() override;

private:
    QMargins FrameMargins() const override;
    int RowsPerPage() const { return std::max(Height() / FItemHeight, 1); }
    int LastTopIndex() const { return std::max(FCount - RowsPerPage(), 0); }
    void Changed();
    void Paint(TCanvas& canvas, const QRect& area);

    int FCount = 0;
    int FItemHeight = 16;
    int FItemIndex = -1;
    int FTopIndex = 0;
};
