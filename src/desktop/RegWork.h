#pragma once

#include "platform/Exception.h"
#include "platform/Registry.h"

/// A value that the registry could not keep.
class ERegistryException : public Exception {
public:
    using Exception::Exception;
};

/// The key's default value, or `defaultValue` when there is none.
QString RegQueryDefault(const TRegistry& root, const QString& key, const QString& defaultValue = {});
/// Appends the names of the key's subkeys to the list, and tells whether there were any.
bool RegEnumSubKeys(const TRegistry& root, QStringList* list, const QString& key);
