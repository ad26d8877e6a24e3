#pragma once

#include "toolkit/widgets/Form.h"

/// The program's forms, and which of them is the active one.
class TScreen {
public:
    /// All that exist, shown or not; the one that was active last comes first.
    const QList<TForm*>& Forms() const { return FForms; }
    /// Changes when a form is shown or hidden or takes the focus from another. It stays while the user is in
    /// another program, a menu or a message box.
    TForm* ActiveForm() const { return FActiveForm; }

    /// The screen that the main form is on, or before there is one, the pointer.
    QRect RectForNewForms() const;

    TNotifyEvent OnActiveFormChange;

private:
    friend class TForm;
    friend class TFormWindow;

    void AddForm(TForm* form) { FForms.append(form); }
    void RemoveForm(TForm* form);
    /// The form that becomes the active one when this one goes, if this one is active.
    TForm* Successor(const TForm* form) const;
    void FormHidden(const TForm* form);
    void SetActiveForm(TForm* form);

    QList<TForm*> FForms;
    TForm* FActiveForm = nullptr;
};

TScreen& Screen();
