#pragma once

#include "toolkit/data/DataSet.h"

/// A table or a view of an SQLite database. Its two names can be changed only while it is inactive.
class TTable : public TDataSet {
    Q_OBJECT
    /// The database's file, which must exist.
    Q_PROPERTY(QString DatabaseName READ DatabaseName WRITE SetDatabaseName)
    Q_PROPERTY(QString TableName READ TableName WRITE SetTableName)

public:
    using TDataSet::TDataSet;

    QString DatabaseName() const { return FDatabaseName; }
    void SetDatabaseName(const QString& fileName);
    QString TableName() const { return FTableName; }
    void SetTableName(const QString& name);

    QString SourceName() const override { return FTableName; }

protected:
    std::unique_ptr<QAbstractItemModel> CreateModel() override;

private:
    QString FDatabaseName;
    QString FTableName;
};
