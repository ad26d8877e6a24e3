/*
 * Keeps a tree of owned components and takes it apart in order. Free marks the whole subtree as
 * destroying, calls BeforeDestruction, frees the owned components and then deletes the object,
 * whose destructor calls Leave. Leave unhooks it from its owner and tells the listeners, the owner
 * and the remaining siblings through Notification. SetOwner uses Leave too, so a mere change of
 * owner is announced in the same way.
 */
#include "toolkit/component/Component.h"

#include "platform/Text.h"
#include "toolkit/component/ComponentText.h"

TComponent::TComponent(TComponent* owner)
{
    SetOwner(owner);
}

TComponent::~TComponent()
{
    // For a component that ends without Free; after Free nothing is left to do here.
    DestroyComponents();
    Leave();
}

void TComponent::Free()
{
    MarkDestroying();
    BeforeDestruction();
    DestroyComponents();
    delete this;
}

void TComponent::SetName(const QString& name)
{
    if (!name.isEmpty() && !IsIdentifier(name))
        throw EInvalidOperation(QString("\"%1\" is not a valid component name").arg(name));
    CheckNameIsFree(FOwner, name);
    setObjectName(name);
}

void TComponent::SetOwner(TComponent* owner)
{
    if (owner == FOwner)
        return;
    // Checked before Leave, so that a refusal changes nothing.
    CheckNameIsFree(owner, Name());
    Leave();
    FOwner = owner;
    if (owner) {
        owner->FComponents.append(this);
        SetDesigning(owner->FDesigning);
    }
}

TComponent* TComponent::FindComponent(QStringView name) const
{
    if (name.isEmpty())
        return nullptr;
    const auto found = std::ranges::find_if(
        FComponents, [name](const TComponent* component) { return SameText(component->Name(), name); });
    return found == FComponents.end() ? nullptr : *found;
}

void TComponent::SetDesigning(bool designing)
{
    FDesigning = designing;
    for (TComponent* component : std::as_const(FComponents))
        component->SetDesigning(designing);
}

void TComponent::FreeNotification(TComponent* listener)
{
    FListeners.removeAll(nullptr);
    // Leave tells the owner and its components in any case, so listing them too would notify them
    // twice.
    const bool toldAnyway = FOwner && (listener == FOwner || listener->FOwner == FOwner);
    if (!toldAnyway && !FListeners.contains(listener))
        FListeners.append(listener);
}

void TComponent::Notification(TComponent*) {}

void TComponent::DestroyComponents()
{
    MarkDestroying();
    // Each Free takes its component off the list by way of Leave, which is what ends the loop.
    while (!FComponents.isEmpty())
        FComponents.last()->Free();
}

void TComponent::MarkDestroying()
{
    if (std::exchange(FDestroying, true))
        return;
    for (TComponent* component : std::as_const(FComponents))
        component->MarkDestroying();
}

void TComponent::Leave()
{
    // Guarded pointers, because a listener may free other listeners.
    QList<QPointer<TComponent>> listeners = std::exchange(FListeners, {});
    // Unhooked before anyone is told, so that a listener no longer finds it through the owner.
    if (TComponent* owner = std::exchange(FOwner, nullptr)) {
        owner->FComponents.removeOne(this);
        listeners.append(owner);
        std::ranges::copy(owner->FComponents, std::back_inserter(listeners));
    }
    for (const QPointer<TComponent>& listener : std::as_const(listeners)) {
        if (listener)
            listener->Notification(this);
    }
}

void TComponent::CheckNameIsFree(const TComponent* owner, const QString& name) const
{
    // FindComponent gives null for an empty name, so any number of components may go unnamed.
    const TComponent* bearer = owner ? owner->FindComponent(name) : nullptr;
    // Finding itself is no clash: "Volume" may become "volume".
    if (bearer && bearer != this)
        throw EInvalidOperation(QString("A component named %1 already exists").arg(name));
}
