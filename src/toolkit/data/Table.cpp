#include "toolkit/data/Table.h"

#include "toolkit/data/TableModel.h"

void TTable::SetDatabaseName(const QString& fileName)
{
    CheckInactive();
    FDatabaseName = fileName;
}

void TTable::SetTableName(const QString& name)
{
    CheckInactive();
    FTableName = name;
}

std::unique_ptr<QAbstractItemModel> TTable::CreateModel()
{
    return std::make_unique<TTableModel>(FDatabaseName, FTableName);
}
