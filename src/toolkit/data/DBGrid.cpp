#include "toolkit/data/DBGrid.h"

#include <QHeaderView>
#include <QTableView>

namespace {

constexpr int RowPadding = 5;

} // namespace

TDBGrid::TDBGrid(TComponent* owner)
    : TStockControl(owner)
{
    SetSize({320, 120});
    SetParentColor(false);
}

void TDBGrid::SetDataSource(TDataSource* source)
{
    if (FDataSource)
        FDataSource->disconnect(this);
    FDataSource = source;
    if (source)
        connect(source, &TDataSource::LayoutChanged, this, &TDBGrid::Refresh);
    Refresh();
}

QWidget* TDBGrid::CreateWidget(QWidget* parent)
{
    auto* view = new QTableView(parent);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setWordWrap(false);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    view->horizontalHeader()->setHighlightSections(false);
    view->verticalHeader()->setMinimumSectionSize(0);
    view->verticalHeader()->hide();
    return view;
}

void TDBGrid::UpdateWidget()
{
    TStockControl::UpdateWidget();
    auto* view = WidgetAs<QTableView>();
    view->verticalHeader()->setDefaultSectionSize(view->fontMetrics().height() + RowPadding);

    QAbstractItemModel* model = FDataSource ? FDataSource->Model() : nullptr;
    const bool isNew = model != view->model();
    view->setModel(model);
    if (model)
        ShowFields(*FDataSource->DataSet());
    if (isNew)
        view->resizeColumnsToContents();
}

void TDBGrid::ShowFields(const TDataSet& dataSet)
{
    const QStringList names = dataSet.ColumnNames();
    for (int column = 0; column < names.size(); ++column) {
        const TDataField* field = dataSet.FindField(names[column]);
        WidgetAs<QTableView>()->setColumnHidden(column, !field || !field->Visible());
        dataSet.Model()->setHeaderData(column, Qt::Horizontal, field ? field->DisplayLabel() : QString(),
                                       Qt::DisplayRole);
    }
}
