#pragma once

#include <QAbstractListModel>

/// The items of a TCheckListBox, in the form in which Qt's views read them. A row outside the list raises an error.
class TCheckListModel : public QAbstractListModel {
public:
    struct TItem {
        QString Text;
        bool Checked;
        bool Enabled;
    };

    using QAbstractListModel::QAbstractListModel;

    const QList<TItem>& Items() const { return FItems; }
    const TItem& At(int row) const;
    int RowHeight() const { return FRowHeight; }
    void SetRowHeight(int height);

    void SetChecked(int row, bool checked);
    void CheckEnabledItems(bool checked);
    void Add(TItem item);
    void Delete(int row);
    void Clear();
    void Move(int from, int to);

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(FItems.size()); }
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void CheckRow(int row) const;

    QList<TItem> FItems;
    int FRowHeight = 13;
};
