#include "toolkit/data/DataSet.h"

#include "platform/Text.h"
#include "toolkit/component/ComponentText.h"

TDataField::~TDataField()
{
    SetDataSet(nullptr);
}

void TDataField::SetDataSet(TDataSet* dataSet)
{
    if (TDataSet* previous = std::exchange(FDataSet, dataSet)) {
        previous->FFields.removeOne(this);
        Q_EMIT previous->LayoutChanged();
    }
    if (dataSet) {
        dataSet->FFields.append(this);
        Q_EMIT dataSet->LayoutChanged();
    }
}

TComponent* TDataField::ParentComponent() const
{
    return FDataSet;
}

void TDataField::SetParentComponent(TComponent* parent)
{
    SetDataSet(As<TDataSet>(parent));
}

TDataSet::~TDataSet()
{
    Close();
    for (TDataField* field : std::as_const(FFields))
        field->FDataSet = nullptr;
}

void TDataSet::SetActive(bool active)
{
    if (IsLoading())
        FOpenWhenLoaded = active;
    else if (active)
        Open();
    else
        Close();
}

void TDataSet::Open()
{
    if (Active())
        return;
    FModel = CreateModel();
    if (FFields.isEmpty())
        CreateDefaultFields();
    Q_EMIT LayoutChanged();
}

void TDataSet::Close()
{
    // The model lives on until its views have let go of it.
    const std::unique_ptr<QAbstractItemModel> model = std::move(FModel);
    if (!model)
        return;
    Q_EMIT LayoutChanged();
    for (TDataField* field : QList(FFields)) {
        if (field->Owner() == this)
            field->Free();
    }
}

TDataField* TDataSet::FindField(QStringView fieldName) const
{
    const auto found = std::ranges::find_if(
        FFields, [fieldName](const TDataField* field) { return SameText(field->FieldName(), fieldName); });
    return found == FFields.end() ? nullptr : *found;
}

QStringList TDataSet::ColumnNames() const
{
    QStringList names;
    for (int column = 0; FModel && column < FModel->columnCount(); ++column)
        names.append(FModel->headerData(column, Qt::Horizontal, Qt::EditRole).toString());
    return names;
}

QList<TComponent*> TDataSet::ChildComponents() const
{
    return {FFields.begin(), FFields.end()};
}

void TDataSet::CheckInactive() const
{
    if (Active())
        throw EDatabaseError("Cannot perform this operation on an open dataset");
}

void TDataSet::Loaded()
{
    TComponent::Loaded();
    SetActive(FOpenWhenLoaded);
}

void TDataSet::CreateDefaultFields()
{
    for (const QString& column : ColumnNames()) {
        auto* field = new TDataField(this);
        if (const QString name = Name() + column; IsIdentifier(name) && !FindComponent(name))
            field->SetName(name);
        field->FFieldName = column;
        field->FDataSet = this;
        FFields.append(field);
    }
}
