#pragma once

#include "inspector/Inspector.h"
#include "inspector/PropertyRow.h"

/// The lines of the "Properties" page, with the sub-rows of an expanded one directly below it.
class TPropertyRows {
public:
    /// A row for each property that is no event and passes the filter. Without an object there are none.
    void Build(TObject* object, const TFilterPropertyEvent& filter = {});

    int Count() const { return int(FRows.size()); }
    const TPropertyRow& At(int index) const { return FRows.at(index); }

    /// Reads the row's value, and tells whether its text has changed since the last time.
    bool UpdateValueText(int index);
    /// Reads rows up to the first that has changed, and tells whether there is one.
    bool Refresh();

    /// Lists a set's elements, or the properties of an object; any other row stays as it is.
    void ExpandRow(int index);
    void CollapseRow(int index);

private:
    QList<TPropertyRow> FRows;
};
