/*
 * Holds the check list's items and announces each change through the signals Qt's views rely on.
 * Methods that take a row check it before they emit anything, so a bad row raises its error with
 * the list and the views unchanged.
 */
#include "toolkit/widgets/CheckListModel.h"

#include "platform/Exception.h"
#include "toolkit/graphics/Color.h"

#include <QSize>

const TCheckListModel::TItem& TCheckListModel::At(int row) const
{
    CheckRow(row);
    return FItems[row];
}

void TCheckListModel::SetRowHeight(int height)
{
    // The layout signals make a view lay out its rows again and so ask for the new size hint.
    Q_EMIT layoutAboutToBeChanged();
    FRowHeight = std::max(height, 1);
    Q_EMIT layoutChanged();
}

void TCheckListModel::SetChecked(int row, bool checked)
{
    CheckRow(row);
    FItems[row].Checked = checked;
    Q_EMIT dataChanged(index(row), index(row));
}

void TCheckListModel::CheckEnabledItems(bool checked)
{
    for (TItem& item : FItems) {
        if (item.Enabled)
            item.Checked = checked;
    }
    // An empty list has no first or last index to report.
    if (!FItems.isEmpty())
        Q_EMIT dataChanged(index(0), index(rowCount() - 1));
}

void TCheckListModel::Add(TItem item)
{
    beginInsertRows({}, rowCount(), rowCount());
    FItems.append(std::move(item));
    endInsertRows();
}

void TCheckListModel::Delete(int row)
{
    CheckRow(row);
    beginRemoveRows({}, row, row);
    FItems.remove(row);
    endRemoveRows();
}

void TCheckListModel::Clear()
{
    beginResetModel();
    FItems = {};
    endResetModel();
}

void TCheckListModel::Move(int from, int to)
{
    CheckRow(from);
    CheckRow(to);
    // Qt wants the row in front of which the item goes, and refuses a move that changes nothing.
    if (!beginMoveRows({}, from, from, {}, to > from ? to + 1 : to))
        return;
    // Unlike beginMoveRows, QList::move takes the final position: for a move from 1 to 3, Qt is
    // told 4 and the list 3.
    FItems.move(from, to);
    endMoveRows();
}

QVariant TCheckListModel::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    const TItem& item = FItems[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return item.Text;
    case Qt::CheckStateRole:
        return item.Checked ? Qt::Checked : Qt::Unchecked;
    case Qt::ForegroundRole:
        // An empty value leaves the text colour to the view.
        return item.Enabled ? QVariant() : ToQColor(clGrayText);
    case Qt::SizeHintRole:
        return QSize(0, FRowHeight);
    default:
        return {};
    }
}

void TCheckListModel::CheckRow(int row) const
{
    // With three items, rows 0 to 2 pass; an empty list accepts none.
    if (row < 0 || row >= rowCount())
        throw EInvalidOperation(QString("List index out of bounds (%1)").arg(row));
}
