/*
 * Gives persistent objects their default copying: Assign hands over to the source's AssignTo,
 * whose base version raises the error, so a copy works only where one of the two classes overrides
 * its side.
 */
#include "toolkit/component/Persistent.h"

namespace {

EInvalidOperation AssignError(const TPersistent* source, const TPersistent* destination)
{
    return EInvalidOperation(
        QString("Cannot assign a %1 to a %2").arg(source ? ClassName(source) : "nil", ClassName(destination)));
}

} // namespace

void TPersistent::Assign(const TPersistent* source)
{
    if (!source)
        throw AssignError(source, this);
    source->AssignTo(this);
}

bool TPersistent::IsStored(QStringView) const
{
    return true;
}

void TPersistent::AssignTo(TPersistent* destination) const
{
    throw AssignError(this, destination);
}

QString ClassName(const TObject* object)
{
    return object->metaObject()->className();
}
