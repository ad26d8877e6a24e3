#include "toolkit/component/Strings.h"

#include "platform/Text.h"

QString TStrings::At(int index) const
{
    CheckIndex(index, Count());
    return FItems[index].Line;
}

void TStrings::SetAt(int index, const QString& line)
{
    CheckIndex(index, Count());
    if (StoreIfChanged(FItems[index].Line, line))
        OnChange(this);
}

TObject* TStrings::Object(int index) const
{
    CheckIndex(index, Count());
    return FItems[index].Object;
}

void TStrings::SetObject(int index, TObject* object)
{
    CheckIndex(index, Count());
    FItems[index].Object = object;
}

QStringList TStrings::Lines() const
{
    QStringList lines;
    lines.reserve(FItems.size());
    for (const TItem& item : FItems)
        lines.append(item.Line);
    return lines;
}

void TStrings::SetLines(const QStringList& lines)
{
    FItems.clear();
    for (const QString& line : lines)
        Place({line, nullptr});
    OnChange(this);
}

int TStrings::IndexOf(QStringView line) const
{
    const auto found = std::ranges::find_if(FItems, [line](const TItem& item) { return SameText(item.Line, line); });
    return found == FItems.end() ? -1 : int(found - FItems.begin());
}

QString TStrings::Value(QStringView name) const
{
    for (const TItem& item : FItems) {
        const qsizetype equals = item.Line.indexOf(u'=');
        if (equals >= 0 && SameText(QStringView(item.Line).first(equals), name))
            return item.Line.sliced(equals + 1);
    }
    return {};
}

int TStrings::Add(const QString& line, TObject* object)
{
    const int index = Place({line, object});
    OnChange(this);
    return index;
}

void TStrings::Insert(int index, const QString& line)
{
    CheckIndex(index, Count() + 1);
    FItems.insert(index, {line, nullptr});
    OnChange(this);
}

void TStrings::Delete(int index)
{
    CheckIndex(index, Count());
    FItems.removeAt(index);
    OnChange(this);
}

void TStrings::Clear()
{
    SetLines({});
}

void TStrings::Assign(const TPersistent* source)
{
    if (const auto* strings = qobject_cast<const TStrings*>(source))
        Refill(strings->FItems);
    else
        TPersistent::Assign(source);
}

void TStrings::DefineProperties(TFiler& filer)
{
    filer.DefineProperty<QStringList>(
        "Strings", [this](const QStringList& lines) { SetLines(lines); }, [this] { return Lines(); }, !IsEmpty());
}

int TStrings::Place(const TItem& item)
{
    FItems.append(item);
    return Count() - 1;
}

void TStrings::Refill(QList<TItem> items)
{
    FItems.clear();
    for (const TItem& item : std::as_const(items))
        Place(item);
    OnChange(this);
}

void TStrings::CheckIndex(int index, int count)
{
    if (index < 0 || index >= count)
        throw EInvalidOperation(QString("List index out of bounds (%1)").arg(index));
}

void TStringList::SetSorted(bool sorted)
{
    if (StoreIfChanged(FSorted, sorted) && sorted)
        Refill(FItems);
}

int TStringList::Place(const TItem& item)
{
    if (!FSorted)
        return TStrings::Place(item);

    const auto before = [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; };
    const int index = int(std::ranges::lower_bound(FItems, item.Line, before, &TItem::Line) - FItems.begin());
    if (index == Count() || !SameText(FItems[index].Line, item.Line))
        FItems.insert(index, item);
    return index;
}
