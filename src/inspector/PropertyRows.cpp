#include "inspector/PropertyRows.h"

namespace {

constexpr qsizetype StoredTextLength = 75;

QList<TPropertyRow> RowsOf(TObject* object, int depth)
{
    QList<TPropertyRow> rows;
    for (const TProperty& property : PropertiesOf(object)) {
        if (property.Kind() == TPropertyKind::Method)
            continue;
        // Filled in place: g++ 12 takes the move of an empty optional for a read of uninitialized memory.
        TPropertyRow& row = rows.emplaceBack();
        row.Object = object;
        row.Property = &property;
        row.Depth = depth;
    }
    return rows;
}

QList<TPropertyRow> ElementRowsOf(const TPropertyRow& set)
{
    QList<TPropertyRow> rows;
    for (const TProperty::TEnumerator& element : set.Property->Enumerators())
        rows.append({.Object = set.Object, .Property = set.Property, .Element = element, .Depth = set.Depth + 1});
    return rows;
}

} // namespace

void TPropertyRows::Build(TObject* object, const TFilterPropertyEvent& filter)
{
    FRows.clear();
    if (!object)
        return;
    for (const TPropertyRow& row : RowsOf(object, 0)) {
        bool isOk = true;
        filter(object, row.Property->Name(), isOk);
        if (isOk) {
            FRows.append(row);
            UpdateValueText(Count() - 1);
        }
    }
}

bool TPropertyRows::UpdateValueText(int index)
{
    return StoreIfChanged(FRows[index].StoredText, At(index).ValueText().left(StoredTextLength));
}

bool TPropertyRows::Refresh()
{
    for (int index = 0; index < Count(); ++index) {
        if (UpdateValueText(index))
            return true;
    }
    return false;
}

void TPropertyRows::ExpandRow(int index)
{
    TPropertyRow& row = FRows[index];
    TPersistent* value = row.ValueObject();
    if (row.Expanded || !(value || row.Is(TPropertyKind::Set)))
        return;
    row.Expanded = true;
    for (const TPropertyRow& subRow : value ? RowsOf(value, row.Depth + 1) : ElementRowsOf(row))
        FRows.insert(++index, subRow);
}

void TPropertyRows::CollapseRow(int index)
{
    FRows[index].Expanded = false;
    while (index + 1 < Count() && At(index + 1).Depth > At(index).Depth)
        FRows.removeAt(index + 1);
}
