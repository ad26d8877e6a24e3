#pragma once

#include "toolkit/component/Component.h"
#include "toolkit/component/Strings.h"

#include <optional>

// A stored-property list names one published property on each line, as "Component.Property". The line's object is
// that component.

struct TStoredEntry {
    QString Component;
    QString Property;
};

/// Nothing unless there is a name on both sides of the first ".".
std::optional<TStoredEntry> SplitStoredEntry(QStringView entry);
/// Empty when either name is.
QString MakeStoredEntry(const QString& component, const QString& property);

/// With `fromRoot`, each entry gets the root's component of its name; without, each takes the name that its component
/// has now. Entries that are left without a component are deleted.
void SyncStoredList(const TComponent* root, TStrings& list, bool fromRoot);
