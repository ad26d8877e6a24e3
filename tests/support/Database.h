#pragma once

#include "support/Support.h"
#include "toolkit/data/Table.h"

#include <QSqlError>
#include <QSqlQuery>

/// Runs statements on the test's own database, and gives the first value of the last one's result.
inline QString RunSql(const QStringList& statements)
{
    if (!QSqlDatabase::contains())
        QSqlDatabase::addDatabase("QSQLITE").setDatabaseName(TempPath("test.db"));
    QSqlQuery query("PRAGMA synchronous = OFF", QSqlDatabase::database());
    for (const QString& statement : statements)
        EXPECT_TRUE(query.exec(statement)) << query.lastError().text().toStdString();
    return query.next() ? query.value(0).toString() : QString();
}

/// An inactive table of two songs in that database.
inline TOwned<TTable> MakeSongTable()
{
    RunSql({"CREATE TABLE Songs (Id INTEGER PRIMARY KEY, Title TEXT UNIQUE, Gain REAL)",
            "INSERT INTO Songs VALUES (1, 'Night', 0.125), (2, 'Day', NULL)"});
    auto table = MakeOwned<TTable>();
    table->SetDatabaseName(TempPath("test.db"));
    table->SetTableName("Songs");
    return table;
}
