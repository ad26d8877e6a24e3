#pragma once

#include "platform/Exception.h"

#include <QPointer>

/// The object that an editor is about to change. Raises an error when it has been freed while the editor was up.
template <typename T>
T* StillThere(const QPointer<T>& object)
{
    if (!object)
        throw EInvalidOperation("This object is invalid.");
    return object;
}
