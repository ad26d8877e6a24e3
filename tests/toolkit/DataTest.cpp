#include "platform/Files.h"
#include "support/Database.h"
#include "support/Windows.h"
#include "toolkit/component/Classes.h"
#include "toolkit/component/Reader.h"
#include "toolkit/data/DBGrid.h"

#include <QTableView>

namespace {

class Data : public testing::Test {
protected:
    void ShowGrid(TDataSet* dataSet)
    {
        Source->SetDataSet(dataSet);
        Grid->SetDataSource(Source);
        Grid->SetParent(Form.get());
        ShowAndWait(Form.get());
    }

    QTableView* View() const { return static_cast<QTableView*>(Grid->Widget()); }

    /// Column by column, each under its heading.
    QString Shown() const
    {
        QStringList cells;
        const QAbstractItemModel* model = View()->model();
        for (int column = 0; model && column < model->columnCount(); ++column) {
            if (View()->isColumnHidden(column))
                continue;
            cells.append(model->headerData(column, Qt::Horizontal).toString());
            for (int row = 0; row < model->rowCount(); ++row)
                cells.append(model->index(row, column).data().toString());
        }
        return cells.join(u',');
    }

    void Enter(int row, int column, const QByteArray& text)
    {
        View()->setCurrentIndex(View()->model()->index(row, column));
        TypeText(Form.get(), text);
        PressKey(Form.get(), Qt::Key_Return);
        Application().ProcessMessages();
    }

    TOwned<TTable> Table = MakeSongTable();
    TOwned<TForm> Form = MakeOwned<TForm>();
    TDataSource* Source = new TDataSource(Form.get());
    TDBGrid* Grid = new TDBGrid(Form.get());
};

TEST_F(Data, TheGridFollowsItsDataSet)
{
    ShowGrid(Table.get());
    Table->SetName("Table1");
    Table->Open();
    EXPECT_EQ(Shown(), "Id,1,2,Title,Night,Day,Gain,0.125,");
    EXPECT_EQ(Table->Fields().at(1)->Name(), "Table1Title");
    EXPECT_THROW(Table->SetTableName("Other"), EDatabaseError);

    Table->FindField(u"id")->SetVisible(false);
    Table->FindField(u"Gain")->Free();
    EXPECT_EQ(Shown(), "Title,Night,Day");
    Source->SetEnabled(false);
    EXPECT_EQ(Shown(), "");
    Source->SetEnabled(true);
    Table->Close();
    EXPECT_EQ(Shown(), "");
    EXPECT_TRUE(Table->Fields().isEmpty());
}

TEST_F(Data, ADescriptionOpensATableWithItsOwnFields)
{
    RegisterClasses<TDataField, TTable>();
    ReadComponentFile(Form.get(), MakeFile("Form.form", "object Form1: TForm object Table1: TTable Active = True "
                                                        "TableName = 'Songs' DatabaseName = '"
                                                            + TempPath("test.db").toUtf8()
                                                            + "' object Song: TDataField FieldName = 'title' "
                                                              "DisplayLabel = 'Song' end end end"));
    ShowGrid(As<TTable>(Form->FindComponent(u"Table1")));
    EXPECT_EQ(Shown(), "Song,Night,Day");
    Form->FindComponent(u"Table1")->Free();
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(As<TDataField>(Form->FindComponent(u"Song"))->DataSet(), nullptr);
}

TEST_F(Data, TypedValuesAreWrittenOrRefusedAloud)
{
    TDialogAnswers answers;
    Table->Open();
    ShowGrid(Table.get());
    Enter(1, 0, "7");
    Enter(1, 2, "0.0625");
    EXPECT_EQ(RunSql({"SELECT Gain * 16 FROM Songs WHERE Id = 7"}), "1");

    Enter(1, 1, "Night");
    ASSERT_TRUE(WaitFor([&] { return !answers.Messages.isEmpty(); }));
    EXPECT_EQ(answers.Messages, QStringList{"UNIQUE constraint failed: Songs.Title"});
    EXPECT_EQ(Shown(), "Id,1,7,Title,Night,Day,Gain,0.125,0.0625");
}

TEST_F(Data, NamesAreNeverTakenForSql)
{
    for (const QString name : {"a.b", "[Songs]", "\"Songs\"", "Songs\"; DROP TABLE Songs; --", "it's :x ?"}) {
        const QString quoted = u'"' + QString(name).replace(u'"', "\"\"") + u'"';
        RunSql({QString("CREATE TABLE %1 AS SELECT 'old' AS %1").arg(quoted)});
        Table->SetTableName(name);
        Table->Open();
        EXPECT_EQ(Table->ColumnNames(), QStringList{name});
        EXPECT_TRUE(Table->Model()->setData(Table->Model()->index(0, 0), "new"));
        EXPECT_EQ(RunSql({"SELECT * FROM " + quoted}), "new");
        Table->Close();
    }
}

TEST_F(Data, RecordsThatCannotBeToldApartAreReadOnly)
{
    RunSql({"CREATE VIEW Titles AS SELECT Title FROM Songs", "CREATE TABLE Twins AS SELECT 1 AS _rowid_ FROM Songs",
            "CREATE TABLE Keyed (k PRIMARY KEY) WITHOUT ROWID", "INSERT INTO Keyed VALUES (1), (2)"});
    for (const char* name : {"Titles", "Twins", "Keyed"}) {
        Table->SetTableName(name);
        Table->Open();
        EXPECT_EQ(Table->Model()->rowCount(), 2) << name;
        EXPECT_FALSE(Table->Model()->index(0, 0).flags().testFlag(Qt::ItemIsEditable)) << name;
        Table->Close();
    }
}

TEST_F(Data, AFailureToOpenLeavesNothingBehind)
{
    Table->SetTableName("Albums");
    EXPECT_EQ(ErrorOf([&] { Table->Open(); }), "no such table: Albums");
    Table->SetDatabaseName(TempPath("missing.db"));
    EXPECT_THROW(Table->Open(), EDatabaseError);
    EXPECT_FALSE(Table->Active());
    EXPECT_FALSE(FileExists(TempPath("missing.db")));
    EXPECT_EQ(QSqlDatabase::connectionNames().size(), 1);
}

} // namespace
