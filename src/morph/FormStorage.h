#pragma once

#include "morph/FormPlacement.h"
#include "toolkit/component/Strings.h"

/// A placement that also keeps chosen properties of its owner's components, as TPropsStorage writes them.
class TFormStorage : public TFormPlacement {
    Q_OBJECT
    /// Lines of the form "Component.Property". An entry follows its component's name, and goes when that does.
    Q_PROPERTY(TStrings* StoredProps READ StoredProps WRITE SetStoredProps)

public:
    using TFormPlacement::TFormPlacement;

    TStrings* StoredProps() { return &FStoredProps; }
    /// A line that does not carry its component is dropped by the next save or restore.
    void SetStoredProps(const TStrings* entries);

    void DefineProperties(TFiler& filer) override;

protected:
    void Loaded() override;
    void Notification(TComponent* removed) override;
    void WritePlacementState() override;
    void ReadPlacementState() override;

private:
    void WatchStoredComponents();
    void WritePropertyValues();
    void ReadPropertyValues();

    TStrings FStoredProps;
};
