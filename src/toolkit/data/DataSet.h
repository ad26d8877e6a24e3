#pragma once

#include "toolkit/component/Component.h"

#include <QAbstractItemModel>

class TDataSet;

class EDatabaseError : public Exception {
public:
    using Exception::Exception;
};

/// One column of a data set. A description shows it inside that data set.
class TDataField : public TComponent {
    Q_OBJECT
    /// The column's heading in a grid; while this is empty, FieldName serves.
    Q_PROPERTY(QString DisplayLabel READ DisplayLabel WRITE SetDisplayLabel)
    /// The column's name, whatever its letter case.
    Q_PROPERTY(QString FieldName READ FieldName WRITE SetFieldName)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_CLASSINFO("Defaults", "Visible=True")

public:
    using TComponent::TComponent;
    ~TDataField() override;

    TDataSet* DataSet() const { return FDataSet; }
    void SetDataSet(TDataSet* dataSet);
    TComponent* ParentComponent() const override;

    QString DisplayLabel() const { return FDisplayLabel; }
    void SetDisplayLabel(const QString& label) { Change(FDisplayLabel, label); }
    QString FieldName() const { return FFieldName; }
    void SetFieldName(const QString& name) { Change(FFieldName, name); }
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible) { Change(FVisible, visible); }

protected:
    void SetParentComponent(TComponent* parent) override;

private:
    friend class TDataSet;

    template <typename T>
    void Change(T& field, const T& value);

    TDataSet* FDataSet = nullptr;
    QString FDisplayLabel;
    QString FFieldName;
    bool FVisible = true;
};

/// Records that can be read while the data set is active. One that is opened without fields makes one for each
/// column, named after itself and the column, and frees them when it is closed.
class TDataSet : public TComponent {
    Q_OBJECT
    /// A failure to open raises an error and leaves the data set inactive.
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
    Q_CLASSINFO("Defaults", "Active=False")

public:
    using TComponent::TComponent;
    ~TDataSet() override;

    bool Active() const { return FModel != nullptr; }
    void SetActive(bool active);
    void Open();
    void Close();

    const QList<TDataField*>& Fields() const { return FFields; }
    /// Ignores letter case; null when there is none.
    TDataField* FindField(QStringView fieldName) const;
    /// One row for each record, under the columns' names; null while the data set is inactive.
    QAbstractItemModel* Model() const { return FModel.get(); }
    QStringList ColumnNames() const;
    /// What the records come from, such as a table's name.
    virtual QString SourceName() const { return {}; }

    QList<TComponent*> ChildComponents() const override;

Q_SIGNALS:
    /// The data set has been opened or closed, or its fields have changed.
    void LayoutChanged();

protected:
    /// Raises EDatabaseError when the records cannot be had.
    virtual std::unique_ptr<QAbstractItemModel> CreateModel() = 0;
    void CheckInactive() const;
    void Loaded() override;

private:
    friend class TDataField;

    void CreateDefaultFields();

    std::unique_ptr<QAbstractItemModel> FModel;
    QList<TDataField*> FFields;
    bool FOpenWhenLoaded = false;
};

template <typename T>
void TDataField::Change(T& field, const T& value)
{
    if (StoreIfChanged(field, value) && FDataSet)
        Q_EMIT FDataSet->LayoutChanged();
}
