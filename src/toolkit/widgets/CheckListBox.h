#pragma once

#include "toolkit/widgets/StockControl.h"

class TCheckListModel;

/// A list of texts, each with a check box. An index outside the list raises an error.
///
/// The user toggles an enabled item by a click on its box or by Space; "+" checks and "-" unchecks all enabled items.
/// A disabled item can still be selected.
class TCheckListBox : public TStockControl {
    Q_OBJECT
    Q_PROPERTY(TDragMode DragMode READ DragMode WRITE SetDragMode)
    Q_PROPERTY(int ItemHeight READ ItemHeight WRITE SetItemHeight)
    Q_PROPERTY(TDragDropEvent OnDragDrop MEMBER OnDragDrop)
    Q_PROPERTY(TDragOverEvent OnDragOver MEMBER OnDragOver)
    Q_CLASSINFO("Defaults", "Color=clWindow ItemHeight=13 ParentColor=False")

public:
    explicit TCheckListBox(TComponent* owner = nullptr);

    int Count() const;
    QString ItemText(int index) const;
    QStringList ItemTexts() const;
    /// The first item with exactly this text, or -1.
    int IndexOf(const QString& text) const;
    /// The item at a point of the client area, or -1.
    int ItemAtPos(QPoint point) const;
    /// The item in view that is level with this height in the client area; -1 below the last one.
    int ItemAtHeight(int y) const;

    bool Checked(int index) const;
    void SetChecked(int index, bool checked);
    bool ItemEnabled(int index) const;

    /// The selected item, or -1. The selection stays with its item when that moves, and ends when it is deleted.
    int ItemIndex() const { return FItemIndex; }
    /// An index outside the list selects nothing.
    void SetItemIndex(int index);

    int ItemHeight() const;
    void SetItemHeight(int height);

    void Add(const QString& text, bool checked = false, bool enabled = true);
    void Delete(int index);
    void Clear();
    /// The item takes its check and its enabled state along.
    void MoveItem(int from, int to);

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void UpdateWidget() override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void KeyPress(QChar& key) override;
    bool DragsFrom(QPoint point) const override;

private:
    bool IsOverBoxes(int x) const;
    void Toggle(int index);
    void ShowSelection();

    TCheckListModel* FModel;
    int FItemIndex = -1;
};
