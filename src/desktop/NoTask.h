#pragma once

#include "toolkit/component/Component.h"

/// Shows or hides the task-bar button, and keeps that choice when its window is shown again.
class TNoTask : public TComponent {
    Q_OBJECT
    /// True shows the button. Callers and stored forms rely on this sense of the name.
    Q_PROPERTY(bool HideForm READ HideForm WRITE SetHideForm)
    Q_CLASSINFO("Defaults", "HideForm=True")

public:
    /// The owner, if there is one, must be a form.
    explicit TNoTask(TComponent* owner = nullptr);

    bool HideForm() const { return FHideForm; }
    /// Applies the value also when it is not new.
    void SetHideForm(bool shown);
    void UpdateTaskbar();

protected:
    void Loaded() override;

private:
    void CheckPlacement() const;
    void HookOwner();

    bool FHideForm = true;
};

class TFormNotOwner : public Exception {
public:
    using Exception::Exception;
};

class TDuplicateComponent : public Exception {
public:
    using Exception::Exception;
};
