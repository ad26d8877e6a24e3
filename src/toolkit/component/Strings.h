#pragma once

#include "toolkit/component/Event.h"

/// A list of lines, each of which can refer to an object. An index outside the list raises an error.
class TStrings : public TPersistent {
    Q_OBJECT

public:
    int Count() const { return int(FItems.size()); }
    bool IsEmpty() const { return FItems.isEmpty(); }
    QString At(int index) const;
    void SetAt(int index, const QString& line);
    /// The reference does not own, and becomes empty when its object dies.
    TObject* Object(int index) const;
    void SetObject(int index, TObject* object);

    QStringList Lines() const;
    void SetLines(const QStringList& lines);

    /// The first line that is equal but for letter case, or -1.
    int IndexOf(QStringView line) const;
    /// What follows the "=" in the first line of the form name=value, whatever the name's letter case; else empty.
    QString Value(QStringView name) const;

    /// Gives the line's index.
    int Add(const QString& line, TObject* object = nullptr);
    void Insert(int index, const QString& line);
    void Delete(int index);
    void Clear();

    /// Copies lines and references.
    void Assign(const TPersistent* source) override;
    void DefineProperties(TFiler& filer) override;

    /// Raised once for each operation that changes the lines.
    TNotifyEvent OnChange;

protected:
    struct TItem {
        QString Line;
        QPointer<TObject> Object;
    };

    /// Puts a new item where this kind of list wants it, and gives that index.
    virtual int Place(const TItem& item);
    void Refill(QList<TItem> items);

    QList<TItem> FItems;

private:
    static void CheckIndex(int index, int count);
};

/// A list that can keep itself sorted, without regard to letter case. It then holds no line twice.
class TStringList : public TStrings {
    Q_OBJECT

public:
    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);

protected:
    int Place(const TItem& item) override;

private:
    bool FSorted = false;
};
