#pragma once

#include "toolkit/component/Event.h"

#include <QList>

/// A named object with an owner, which frees it. `new TFoo(owner)` hands the component to that owner; one that has
/// none lives on the stack or in a TOwned.
///
/// Free, not `delete`, ends a component: it lets the component and all that it owns wind down while the object is
/// still whole. By the time a destructor runs, the components that the object owned are gone.
class TComponent : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(QString Name READ Name WRITE SetName STORED false)
    Q_PROPERTY(int Tag READ Tag WRITE SetTag)
    Q_CLASSINFO("Defaults", "Tag=0")

public:
    explicit TComponent(TComponent* owner = nullptr);
    ~TComponent() override;
    void Free();

    QString Name() const { return objectName(); }
    /// Refuses what is not an identifier, and a name that the owner has given to another component.
    void SetName(const QString& name);
    int Tag() const { return FTag; }
    void SetTag(int tag) { FTag = tag; }

    TComponent* Owner() const { return FOwner; }
    /// Hands the component to another owner. With none, it is the caller's to free.
    void SetOwner(TComponent* owner);
    /// In the order of their creation.
    const QList<TComponent*>& Components() const { return FComponents; }
    /// Ignores letter case.
    TComponent* FindComponent(QStringView name) const;

    /// From the moment a description creates the component until its Loaded.
    bool IsLoading() const { return FLoading; }
    bool IsDestroying() const { return FDestroying; }
    /// True for a component that is only being laid out and must not act. What it creates inherits the state.
    bool IsDesigning() const { return FDesigning; }
    void SetDesigning(bool designing);

    /// Has the listener's Notification called when this component goes, whoever owns the two.
    void FreeNotification(TComponent* listener);

    /// The component inside which a description shows this one: a control's parent, a menu item's menu.
    virtual TComponent* ParentComponent() const { return nullptr; }
    /// The components whose ParentComponent this is, in their order.
    virtual QList<TComponent*> ChildComponents() const { return {}; }

protected:
    /// The whole description has been read and its references stand. Overrides call this version too.
    virtual void Loaded() { FLoading = false; }
    /// A component with the same owner, an owned one or one that FreeNotification was asked of is leaving.
    /// Only its address is to be used.
    virtual void Notification(TComponent* removed);
    /// The first step of Free: nothing has been taken apart yet. Must not raise.
    virtual void BeforeDestruction() {}
    virtual void SetParentComponent(TComponent*) {}

    /// For the destructor of a class whose components need it whole while they go.
    void DestroyComponents();

private:
    friend class TReader;

    void MarkDestroying();
    void Leave();
    void CheckNameIsFree(const TComponent* owner, const QString& name) const;

    TComponent* FOwner = nullptr;
    QList<TComponent*> FComponents;
    QList<QPointer<TComponent>> FListeners;
    int FTag = 0;
    bool FLoading = false;
    bool FDestroying = false;
    bool FDesigning = false;
};

struct TFreeComponent {
    void operator()(TComponent* component) const { component->Free(); }
};

/// Frees a component at the end of a scope.
template <typename T>
using TOwned = std::unique_ptr<T, TFreeComponent>;

template <typename T, typename... Args>
TOwned<T> MakeOwned(Args&&... arguments)
{
    return TOwned<T>(new T(std::forward<Args>(arguments)...));
}

/// A form's way to a component of its description, used like a pointer:
///
///     TField<TSlider> VolumeTrackBar{this, "VolumeTrackBar"};
///
/// Raises an error, instead of giving null, when the form has no such component.
template <typename T>
class TField {
public:
    TField(const TComponent* owner, const char* name)
        : FOwner(owner)
        , FName(name)
    {
    }

    T* Get() const
    {
        if (!FComponent)
            FComponent = qobject_cast<T*>(FOwner->FindComponent(QString(FName)));
        if (!FComponent)
            throw EInvalidOperation(QString("%1 has no component %2").arg(FOwner->Name(), FName));
        return static_cast<T*>(FComponent.data());
    }

    T* operator->() const { return Get(); }
    operator T*() const { return Get(); }

private:
    const TComponent* FOwner;
    const char* FName;
    mutable QPointer<TComponent> FComponent;
};
