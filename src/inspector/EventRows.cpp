/*
 * Lists an object's method properties as rows and switches them by moving handlers out of the
 * object and back. FSwitchedOff holds the removed handlers and survives a new Build, matched by
 * object and property.
 */
#include "inspector/EventRows.h"

void TEventRows::Build(TObject* object)
{
    FRows.clear();
    // The pointer of a destroyed object is null, and its handler can no longer be given back.
    FSwitchedOff.removeIf([](const TSwitchedOffEvent& entry) { return !entry.Event.Object; });
    if (!object)
        return;
    for (const TProperty& property : PropertiesOf(object)) {
        if (property.Kind() == TPropertyKind::Method)
            FRows.append({object, &property});
    }
}

TEventState TEventRows::State(int index) const
{
    const TEventRow& row = FRows.at(index);
    if (!row.Object)
        return TEventState::Unassigned;
    // Asked before the property itself, whose empty handler would otherwise read as Unassigned.
    if (std::ranges::find(FSwitchedOff, row, &TSwitchedOffEvent::Event) != FSwitchedOff.end())
        return TEventState::SwitchedOff;
    return row.Property->GetHandler(row.Object) ? TEventState::SwitchedOn : TEventState::Unassigned;
}

void TEventRows::Switch(int index)
{
    const TEventRow& row = FRows.at(index);
    if (const TEventState state = State(index); state == TEventState::SwitchedOn) {
        // Has to be read before ClearHandler, or there would be nothing to restore.
        const THandler handler = row.Property->GetHandler(row.Object);
        row.Property->ClearHandler(row.Object);
        FSwitchedOff.append({row, handler});
    } else if (state == TEventState::SwitchedOff) {
        const auto entry = std::ranges::find(FSwitchedOff, row, &TSwitchedOffEvent::Event);
        row.Property->SetHandler(row.Object, entry->Handler);
        // Erased last, because the entry still supplies the handler above.
        FSwitchedOff.erase(entry);
    }
}
