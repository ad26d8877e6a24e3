/*
 * Serves one SQLite table or view to Qt's views from rows held in memory. The constructor opens
 * the connection, lists the columns and then reads the records; the order matters, since
 * SelectRecords looks through the column names and ReadRecord counts them. An edit enters through
 * setData and goes to WriteValue, which replaces the record in memory with what the database gives
 * back. Statements go through Run, which turns a failure to prepare or execute into
 * EDatabaseError.
 */
#include "toolkit/data/TableModel.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "toolkit/data/DataSet.h"
#include "toolkit/widgets/Application.h"

#include <QFileInfo>
#include <QSqlError>
#include <QUuid>

namespace {

// Doubling the inner quotes keeps them part of the name: a"b becomes "a""b".
QString Quoted(QString identifier)
{
    return u'"' + identifier.replace(u'"', "\"\"") + u'"';
}

// A null does not count as a blob, so flags leaves it editable.
bool IsBlob(const QVariant& value)
{
    return value.typeId() == QMetaType::QByteArray && !value.isNull();
}

} // namespace

// The name must be unique, as addDatabase replaces a connection that already has the same name.
TTableModel::TConnection::TConnection()
    : Name(QUuid::createUuid().toString())
{
}

TTableModel::TConnection::~TConnection()
{
    // No query or database handle may still use the connection here. If the constructor throws,
    // its locals are destroyed before this member, so that holds then too.
    QSqlDatabase::removeDatabase(Name);
}

TTableModel::TTableModel(const QString& fileName, QString tableName)
    : FTableName(std::move(tableName))
{
    QSqlDatabase database = QSqlDatabase::addDatabase("QSQLITE", FConnection.Name);
    database.setDatabaseName(QFileInfo(fileName).absoluteFilePath());
    // SQLite would create a missing file on opening, hence the check before it.
    if (!FileExists(fileName) || !database.open())
        throw EDatabaseError(QString("Cannot open database %1").arg(fileName));

    // Hidden value 1 marks columns that SELECT * leaves out, while generated columns have other
    // values and stay. FColumns thus matches the * of SelectRecords position by position.
    for (QSqlQuery columns = Run("SELECT name FROM pragma_table_xinfo(?) WHERE hidden <> 1", {FTableName});
         columns.next();)
        FColumns.append({columns.value(0).toString(), {}});
    QSqlQuery records = SelectRecords();
    while (records.next())
        FRecords.append(ReadRecord(records));
    // next() gives false both at the end and on a failure; only the error tells them apart.
    if (records.lastError().isValid())
        throw EDatabaseError(records.lastError().databaseText());
}

Qt::ItemFlags TTableModel::flags(const QModelIndex& index) const
{
    // WriteValue finds its record by row id, so without one nothing can be edited. A blob shows
    // only a placeholder, which an edit would store in its place.
    const bool editable = index.isValid() && !FRecords[index.row()].RowId.isNull()
                          && !IsBlob(FRecords[index.row()].Values[index.column()]);
    return QAbstractTableModel::flags(index).setFlag(Qt::ItemIsEditable, editable);
}

QVariant TTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // Always text: Qt would edit a number in a spin box, which rounds it.
    const QVariant& value = FRecords[index.row()].Values[index.column()];
    return IsBlob(value) ? "(Blob)" : value.toString();
}

bool TTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (role != Qt::EditRole || !flags(index).testFlag(Qt::ItemIsEditable))
        return false;
    return CalledByQt(false, [&] {
        // Comparing with the shown text means that closing an editor unchanged writes nothing, and
        // a null is not turned into an empty text.
        if (value != data(index, role))
            WriteValue(index, value.toString());
        return true;
    });
}

QVariant TTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    // A section out of range gives an empty column, and so an empty text.
    const TColumn column = FColumns.value(section);
    return role == Qt::EditRole || column.Label.isEmpty() ? column.Name : column.Label;
}

bool TTableModel::setHeaderData(int section, Qt::Orientation orientation, const QVariant& value, int role)
{
    // Only the label can be set; the name stays as the database has it, because WriteValue builds
    // SQL from it.
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole || section < 0 || section >= FColumns.size())
        return false;
    if (StoreIfChanged(FColumns[section].Label, value.toString()))
        Q_EMIT headerDataChanged(orientation, section, section);
    return true;
}

QSqlQuery TTableModel::Run(const QString& statement, const QVariantList& parameters) const
{
    QSqlQuery query(QSqlDatabase::database(FConnection.Name));
    query.setForwardOnly(true);
    const bool prepared = query.prepare(statement);
    for (const QVariant& parameter : parameters)
        query.addBindValue(parameter);
    // After a failed prepare, exec is skipped, so the error reported is that of prepare.
    if (!prepared || !query.exec())
        throw EDatabaseError(query.lastError().databaseText());
    return query;
}

/// Gives each record's row id, or null, and then its values.
QSqlQuery TTableModel::SelectRecords() const
{
    // A real column called _rowid_ hides SQLite's row id, and its values need not be unique, so
    // such a table is treated as having none.
    const bool isHidden =
        std::ranges::any_of(FColumns, [](const TColumn& column) { return SameText(column.Name, u"_rowid_"); });
    const bool hasRowIds =
        !isHidden && Run("SELECT 1 FROM pragma_table_list(?) WHERE type = 'table' AND NOT wr", {FTableName}).next();
    // The NULL holds the place of the row id, so values start at position 1 in either case.
    return Run(QString("SELECT %1, * FROM %2").arg(hasRowIds ? "_rowid_" : "NULL", Quoted(FTableName)));
}

TTableModel::TRecord TTableModel::ReadRecord(const QSqlQuery& query) const
{
    TRecord record{query.value(0), {}};
    for (int column = 0; column < FColumns.size(); ++column)
        record.Values.append(query.value(column + 1));
    return record;
}

void TTableModel::WriteValue(const QModelIndex& index, const QString& text)
{
    TRecord& record = FRecords[index.row()];
    // RETURNING gives the row as stored, which may differ from the text: "007" in an INTEGER
    // column comes back as 7. The row id is read again because editing an INTEGER PRIMARY KEY
    // changes it.
    QSqlQuery update = Run(QString("UPDATE %1 SET %2 = ? WHERE _rowid_ = ? RETURNING _rowid_, *")
                               .arg(Quoted(FTableName), Quoted(FColumns[index.column()].Name)),
                           {text, record.RowId});
    if (!update.next())
        throw EDatabaseError("The record has been deleted");
    const TRecord written = ReadRecord(update);
    // The change is committed only when the statement runs to its end.
    if (!update.next() && update.lastError().isValid())
        throw EDatabaseError(update.lastError().databaseText());
    // Assigned only now, so a refused change leaves the old record in memory.
    record = written;
    // The whole row is announced, since generated columns can change along with the edited one.
    Q_EMIT dataChanged(index.siblingAtColumn(0), index.siblingAtColumn(int(FColumns.size()) - 1));
}
