/*
 * Maps class names to functions that create components, so that CreateComponent can build one from
 * its name; registering a name again replaces its function.
 */
#include "toolkit/component/Classes.h"

#include <QHash>

namespace {

QHash<QString, TComponentFactory>& Factories()
{
    // Built on the first call, so it is ready even for registrations during static initialisation.
    static QHash<QString, TComponentFactory> factories;
    return factories;
}

} // namespace

void RegisterClass(const QMetaObject& metaObject, TComponentFactory factory)
{
    Factories().insert(metaObject.className(), factory);
}

QStringList RegisteredClassNames()
{
    return Factories().keys();
}

TComponent* CreateComponent(const QString& className, TComponent* owner)
{
    const TComponentFactory factory = Factories().value(className);
    if (!factory)
        throw EInvalidOperation(QString("Class %1 not found").arg(className));
    return factory(owner);
}
