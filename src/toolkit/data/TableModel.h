#pragma once

#include <QAbstractTableModel>
#include <QSqlQuery>

/// The records of an SQLite table, read at once so that no lock stays on the file. A changed value is written at
/// once too; where the database refuses it, the user is told. Views and tables without row ids are read-only.
///
/// QSqlTableModel does not serve: it takes a name with quotes, brackets or dots for SQL that is already escaped.
class TTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    /// Raises EDatabaseError.
    TTableModel(const QString& fileName, QString tableName);

    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(FRecords.size()); }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : int(FColumns.size()); }
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    /// Qt::EditRole is a column's name. Qt::DisplayRole is the label that has been set, else the name too.
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role) override;

private:
    /// Qt keeps connections in a registry by name; this takes one out again.
    struct TConnection {
        TConnection();
        ~TConnection();
        Q_DISABLE_COPY_MOVE(TConnection)

        QString Name;
    };
    struct TColumn {
        QString Name;
        QString Label;
    };
    struct TRecord {
        QVariant RowId;
        QVariantList Values;
    };

    QSqlQuery Run(const QString& statement, const QVariantList& parameters = {}) const;
    QSqlQuery SelectRecords() const;
    TRecord ReadRecord(const QSqlQuery& query) const;
    void WriteValue(const QModelIndex& index, const QString& text);

    TConnection FConnection;
    QString FTableName;
    QList<TColumn> FColumns;
    QList<TRecord> FRecords;
};
