/*
 * Connects events to what they call. Binding by name finds a slot in the target's meta-object,
 * checks its parameters against the event's and wraps the meta-call in a TCall, while functions
 * given in code go to BindCall directly. Either way the handler holds one immutable shared
 * binding, which Invoke calls only while the handler is non-empty.
 */
#include "toolkit/component/Event.h"

#include <QMetaMethod>

namespace {

QByteArray Unqualified(const QByteArray& typeName)
{
    // Without a colon lastIndexOf gives -1, so the whole name is kept; "A::TKey&" becomes "TKey&".
    return typeName.sliced(typeName.lastIndexOf(':') + 1);
}

} // namespace

QString THandler::Name() const
{
    return *this ? FBinding->Name : QString();
}

void THandler::Bind(QObject* target, const QString& slotName)
{
    const QMetaObject* metaObject = target->metaObject();
    const QByteArray name = slotName.toLatin1();
    // Going down from the last method finds a subclass's slot before an ancestor's of the same
    // name. QObject's own methods, such as deleteLater, are out of reach.
    for (int index = metaObject->methodCount() - 1; index >= QObject::staticMetaObject.methodCount(); --index) {
        const QMetaMethod method = metaObject->method(index);
        if (method.name() != name)
            continue;
        if (!Fits(method))
            throw EInvalidOperation(QString("The parameters of %1 are not those of the event").arg(slotName));
        const auto call = [target, index](void** arguments) {
            QMetaObject::metacall(target, QMetaObject::InvokeMetaMethod, index, arguments);
        };
        BindCall(target, call, slotName);
        return;
    }
    throw EInvalidOperation(QString("%1 has no handler %2").arg(ClassName(target), slotName));
}

void THandler::CopyBinding(const THandler& source)
{
    // Each event type has one static parameter array, so equal addresses mean equal parameters. An
    // empty source passes whatever its type.
    if (source && source.FParameters.data() != FParameters.data())
        throw EInvalidCast();
    FBinding = source.FBinding;
}

void THandler::BindCall(QObject* target, TCall call, const QString& name)
{
    // A null QPointer alone cannot tell a dead target from none given, so HasTarget records which
    // it was.
    FBinding = std::make_shared<const TBinding>(TBinding{target, target != nullptr, std::move(call), name});
}

void THandler::Invoke(void** arguments) const
{
    if (!*this)
        return;
    // The handler may replace this event, or free the component that holds it.
    const auto binding = FBinding;
    binding->Call(arguments);
}

bool THandler::Fits(const QMetaMethod& method) const
{
    if (method.parameterCount() != std::ssize(FParameters))
        return false;
    for (int index = 0; const TParameter& parameter : FParameters) {
        // Qt has no meta-type for a reference, only its spelling.
        const bool same = parameter.ByReference
                              ? Unqualified(method.parameterTypeName(index)) == Unqualified(parameter.Type.name()) + '&'
                              : method.parameterMetaType(index) == parameter.Type;
        if (!same)
            return false;
        ++index;
    }
    return true;
}
