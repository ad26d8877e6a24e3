/*
 * Keeps track of the active form and tells the program when it changes. When the active form is
 * hidden, the first other visible form in the list takes over and SetActiveForm moves it to the
 * front. Both the list and FActiveForm are settled before a handler runs, because a handler may
 * activate yet another form.
 */
#include "toolkit/widgets/Screen.h"

#include "toolkit/widgets/Application.h"

#include <QGuiApplication>
#include <QScreen>

QRect TScreen::RectForNewForms() const
{
    if (const TForm* main = Application().MainForm(); main && main->Widget())
        return main->ScreenRect();
    // Null when the pointer is on no screen, hence the fallback to the primary one.
    const QScreen* screen = QGuiApplication::screenAt(QCursor::pos());
    return (screen ? screen : QGuiApplication::primaryScreen())->geometry();
}

void TScreen::RemoveForm(TForm* form)
{
    FForms.removeOne(form);
    if (FActiveForm != form)
        return;
    // No handler runs inside a destructor; the next form becomes active when it gets the focus.
    FActiveForm = nullptr;
}

TForm* TScreen::Successor(const TForm* form) const
{
    if (form != FActiveForm)
        return nullptr;
    const auto next =
        std::ranges::find_if(FForms, [form](const TForm* other) { return other != form && other->Visible(); });
    return next == FForms.end() ? nullptr : *next;
}

void TScreen::FormHidden(const TForm* form)
{
    if (form == FActiveForm)
        SetActiveForm(Successor(form));
}

void TScreen::SetActiveForm(TForm* form)
{
    TForm* previous = std::exchange(FActiveForm, form);
    if (previous == form)
        return;
    // The form must have been added before, as indexOf would otherwise give -1, which is no valid
    // position to move from.
    if (form)
        FForms.move(FForms.indexOf(form), 0);
    for (const TForm* changed : {previous, form}) {
        if (changed && changed->ActiveControl())
            Q_EMIT changed->ActiveControl()->FocusChanged();
    }

    Application().Guarded([this] { OnActiveFormChange(&Application()); });
    // If OnActiveFormChange has made another form active, this one's OnActivate is left out.
    if (form && form == FActiveForm)
        Application().Guarded([form] { form->OnActivate(form); });
}

TScreen& Screen()
{
    static TScreen screen;
    return screen;
}
