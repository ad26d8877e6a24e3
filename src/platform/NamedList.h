#pragma once

#include <QHash>
#include <QList>
#include <QString>

/// Items in the order in which they were added, found by their member `Name` in constant time and without regard
/// to case. Of several with one name, the first is found. Adding and removing invalidate references.
template <typename T>
class TNamedList {
public:
    const T* Find(const QString& name) const
    {
        const qsizetype index = IndexOf(name);
        return index < 0 ? nullptr : &FItems[index];
    }

    T& Add(T item)
    {
        if (IndexOf(item.Name) < 0)
            FIndexes.insert(item.Name.toCaseFolded(), FItems.size());
        return FItems.emplaceBack(std::move(item));
    }

    T& FindOrAdd(const QString& name)
    {
        if (const qsizetype index = IndexOf(name); index >= 0)
            return FItems[index];
        T item;
        item.Name = name;
        return Add(std::move(item));
    }

    void RemoveIf(const auto& condition)
    {
        FIndexes.clear();
        for (T& item : std::exchange(FItems, {})) {
            if (!condition(item))
                Add(std::move(item));
        }
    }

    bool IsEmpty() const { return FItems.isEmpty(); }
    T& Last() { return FItems.last(); }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    qsizetype IndexOf(const QString& name) const { return FIndexes.value(name.toCaseFolded(), -1); }

    QList<T> FItems;
    QHash<QString, qsizetype> FIndexes;
};
