#pragma once

#include "toolkit/component/Component.h"

#include <QStringList>

using TComponentFactory = TComponent* (*)(TComponent* owner);

void RegisterClass(const QMetaObject& metaObject, TComponentFactory factory);

/// Lets descriptions name these classes. A form registers the ones it uses before it reads its description.
template <std::derived_from<TComponent>... Classes>
void RegisterClasses()
{
    (RegisterClass(Classes::staticMetaObject, [](TComponent* owner) -> TComponent* { return new Classes(owner); }),
     ...);
}

/// The names of the classes registered so far, in no particular order.
QStringList RegisteredClassNames();

/// Raises an error for a class that is not registered.
TComponent* CreateComponent(const QString& className, TComponent* owner);
