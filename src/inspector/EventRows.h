#pragma once

#include "toolkit/component/Property.h"

enum class TEventState { Unassigned, SwitchedOn, SwitchedOff };

/// A line of the "Events" page.
struct TEventRow {
    QPointer<TObject> Object;
    const TProperty* Property = nullptr;

    bool operator==(const TEventRow&) const = default;
};

/// The lines of the "Events" page. An event that is switched off stays so while other objects are shown.
class TEventRows {
public:
    /// Without an object there are no rows.
    void Build(TObject* object);

    int Count() const { return int(FRows.size()); }
    QString Name(int index) const { return FRows.at(index).Property->Name(); }
    TEventState State(int index) const;
    /// Empties an event that has a handler, or gives one that was emptied here its handler back.
    void Switch(int index);

private:
    struct TSwitchedOffEvent {
        TEventRow Event;
        THandler Handler;
    };

    QList<TEventRow> FRows;
    QList<TSwitchedOffEvent> FSwitchedOff;
};
