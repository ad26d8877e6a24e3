#pragma once

#include "morph/FormPlacement.h"

/// Lets something that is no published property take part in a placement's saves and restores.
class TIniLink : public TPersistent {
    Q_OBJECT

public:
    ~TIniLink() override { SetStorage(nullptr); }

    TFormPlacement* Storage() const { return FStorage; }
    void SetStorage(TFormPlacement* storage)
    {
        if (FStorage)
            FStorage->RemoveLink(this);
        if (storage)
            storage->AddLink(this);
    }

    /// The store that is being written or read; null at other times.
    TCustomIniFile* IniObject() const { return FStorage ? FStorage->IniObject() : nullptr; }

    virtual void NotifySave() { OnSave(this); }
    virtual void NotifyRestore() { OnLoad(this); }

    TNotifyEvent OnSave;
    TNotifyEvent OnLoad;

private:
    friend class TFormPlacement;

    QPointer<TFormPlacement> FStorage;
};
