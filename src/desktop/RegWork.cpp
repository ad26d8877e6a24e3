/*
 * Two shorthands over TRegistry: one puts a fallback in place of a missing default value, the
 * other collects subkey names.
 */
#include "desktop/RegWork.h"

QString RegQueryDefault(const TRegistry& root, const QString& key, const QString& defaultValue)
{
    return root.ReadString(key).value_or(defaultValue);
}

bool RegEnumSubKeys(const TRegistry& root, QStringList* list, const QString& key)
{
    if (!list)
        return false;
    const QStringList names = root.SubKeys(key);
    list->append(names);
    return !names.isEmpty();
}
