/*
 * Keeps a form's state and lets the real window follow it later. Showing, hiding and placing
 * change fields at once and call RequestUpdate, which queues a single UpdateWindow; that makes the
 * widget if needed, brings the window into line and settles focus and activation. ShowModal adds a
 * nested event loop, which SetModalResult ends. Close and ShowModal both put the question to
 * AskToClose before the form goes.
 */
#include "toolkit/widgets/Form.h"

#include "toolkit/component/Reader.h"
#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/FormWindow.h"
#include "toolkit/widgets/Screen.h"

#include <QEventLoop>
#include <QScopeGuard>
#include <QScopedValueRollback>

TForm::TForm(TComponent* owner)
    : TCustomControl(owner)
{
    FVisible = false;
    FBounds = {0, 0, 320, 240};
    SetColor(clBtnFace);
    FIcon.OnChange = [this](TObject*) { InvalidateFrame(); };
    Screen().AddForm(this);
}

TForm::~TForm()
{
    // Taken down from the inside out: components, client widget, then the window around it. Left
    // to the base destructors, the components would outlive the fields of this class.
    DestroyComponents();
    DestroyWidget();
    if (FWindow)
        FWindow->Retire();
    Screen().RemoveForm(this);
}

void TForm::ReadDescription(const QString& name)
{
    {
        // FCreating also covers OnCreate, so a Show in that handler is only noted. It must be
        // false again before the Show below, which would otherwise be noted as well.
        const QScopedValueRollback creating(FCreating, true);
        ReadComponentFile(this, ":/forms/" + name + ".form");
        Application().Guarded([this] { OnCreate(this); });
    }
    if (FShowWhenCreated)
        Show();
}

void TForm::BeforeDestruction()
{
    Application().Guarded([this] { OnDestroy(this); });
    TCustomControl::BeforeDestruction();
}

void TForm::SetVisible(bool visible)
{
    if (FCreating || IsLoading()) {
        FShowWhenCreated = visible;
    } else if (visible) {
        SetShown(true);
    } else if (std::exchange(FVisible, false)) {
        // Reached only if the form was visible, so hiding it twice raises a single OnHide.
        RequestUpdate();
        OnHide(this);
    }
}

void TForm::Show()
{
    FActivationPending = true;
    FGoneWithMainForm = false;
    if (FMinimized)
        SetWindowState(wsNormal);
    SetVisible(true);
    // SetShown returns early for a form that is already visible, so the request to come to the
    // front needs an update of its own.
    RequestUpdate();
}

void TForm::Reappear()
{
    // A form never shown before takes the ordinary way, which raises OnShow and heeds FCreating.
    if (FHasBeenShown && !IsLoading())
        SetShown(false);
    else
        SetVisible(true);
}

void TForm::SetShown(bool announce)
{
    if (std::exchange(FVisible, true))
        return;
    RequestUpdate();
    if (!std::exchange(FHasBeenShown, true)) {
        // For a 320 by 240 form in an area of 1920 by 1080 at the origin, the centres are (959,
        // 539) and (159, 119), so the form moves to (800, 420).
        if (FPosition == poScreenCenter)
            Move(Screen().RectForNewForms().center() - QRect(QPoint(), Bounds().size()).center());
        if (!FActiveControl)
            SelectNext(true);
    }
    Q_EMIT Showing();
    if (announce)
        Application().Guarded([this] { OnShow(this); });
}

TModalResult TForm::ShowModal()
{
    if (Visible())
        throw EInvalidOperation("Cannot make a visible window modal");

    QEventLoop loop;
    FModalLoop = &loop;
    // Runs on every way out, an exception from OnCloseQuery included. UpdateWindow is called
    // directly so that the window is gone before the caller goes on, not just when the event loop
    // next runs.
    const auto leave = qScopeGuard([this] {
        FModalLoop = nullptr;
        Application().Guarded([this] {
            Hide();
            UpdateWindow();
        });
    });
    // Reset before Show, because OnShow may already set a result; the loop below then asks to
    // close without waiting for input.
    FModalResult = mrNone;
    Show();
    // Each quit of the loop leads back here. A refused close clears the result and waits again;
    // caFree is treated like caHide, so a modal form is hidden and remains for its caller.
    while (!Application().IsTerminated()) {
        if (FModalResult == mrNone)
            loop.exec(QEventLoop::DialogExec);
        else if (AskToClose() != caNone)
            return FModalResult;
        else
            FModalResult = mrNone;
    }
    return mrCancel;
}

void TForm::SetModalResult(TModalResult result)
{
    FModalResult = result;
    if (FModalLoop && result != mrNone)
        FModalLoop->quit();
}

void TForm::Close()
{
    // Only the result is set here. ShowModal does the asking, so the close handlers are not called
    // twice.
    if (FModalLoop)
        return SetModalResult(mrCancel);

    const TCloseAction action = AskToClose();
    if (action == caNone)
        return;
    if (this == Application().MainForm())
        return Application().MainFormClosed();
    Hide();
    if (action == caFree)
        Release();
}

bool TForm::CloseQuery()
{
    bool canClose = true;
    OnCloseQuery(this, canClose);
    return canClose;
}

TCloseAction TForm::AskToClose()
{
    if (!CloseQuery())
        return caNone;
    TCloseAction action = caHide;
    // An error in OnClose does not stop the closing, which goes on with the action as the handler
    // left it. OnCloseQuery is not guarded, so its error passes to the caller and the form stays
    // open.
    Application().Guarded([&] { OnClose(this, action); });
    return action;
}

void TForm::Release()
{
    RunLater(this, [this] { Free(); });
}

void TForm::SetActiveControl(TWinControl* control)
{
    if (control && (control == this || control->ParentForm() != this || !control->CanFocus()))
        throw EInvalidOperation("Cannot focus a disabled or invisible window");

    // The field changes before any event is raised, so OnExit already sees the new control as the
    // active one.
    const QPointer<TWinControl> previous = std::exchange(FActiveControl, control);
    if (IsDestroying())
        return;
    // Done even if the control is the same, to fetch back a Qt focus that has strayed; only the
    // events are left out then.
    ApplyFocus();
    if (previous == control)
        return;
    if (previous && !previous->IsDestroying()) {
        Q_EMIT previous->FocusChanged();
        previous->OnExit(previous);
    }
    // The handler above may have moved the focus on.
    if (control && FActiveControl == control) {
        Q_EMIT control->FocusChanged();
        control->OnEnter(control);
    }
}

void TForm::SelectNext(bool forward)
{
    QList<TWinControl*> stops;
    CollectTabStops(stops, FActiveControl);
    if (!forward)
        std::ranges::reverse(stops);
    // With no active control indexOf gives -1, so the first stop is chosen; from the last of four,
    // (3 + 1) % 4 wraps to 0. In the reversed list the same step leads backwards.
    if (!stops.isEmpty())
        SetActiveControl(stops[(stops.indexOf(FActiveControl) + 1) % stops.size()]);
}

void TForm::ApplyFocus()
{
    // Controls are compared, not widgets, so focus on an inner part of the right control is left
    // alone. Without a widget nothing happens yet; UpdateWindow calls again when the window
    // appears.
    QWidget* widget = FActiveControl ? FActiveControl->Widget() : Widget();
    if (widget && TControl::Of(widget->window()->focusWidget()) != TControl::Of(widget))
        widget->setFocus(Qt::TabFocusReason);
}

bool TForm::OfferKey(const TWinControl* parent, int key, QChar character)
{
    // The list is copied because a control that takes the key may change it. A control is asked
    // before its children, the first taker ends the search, and a hidden or disabled container
    // shuts out all that it holds.
    return std::ranges::any_of(QList(parent->Controls()), [&](TControl* control) {
        if (!control->Visible() || !control->Enabled())
            return false;
        if (control->DialogKey(key) || (character.isPrint() && control->DialogChar(character)))
            return true;
        const auto* container = qobject_cast<TWinControl*>(control);
        return container && OfferKey(container, key, character);
    });
}

void TForm::Paint(TCanvas& canvas)
{
    const QScopedValueRollback painting(FCanvas, &canvas);
    OnPaint(this);
}

TColor TForm::PixelAt(QPoint point)
{
    if (!ClientRect().contains(point))
        return Color();
    // grab renders the widget and its children anew, so this also works while the form is hidden
    // or covered.
    return ToColor(EnsureWidget()->grab({point, QSize(1, 1)}).toImage().pixelColor(0, 0));
}

QWidget* TForm::HostWidget()
{
    if (!FWindow)
        FWindow = new TFormWindow(this);
    return FWindow;
}

void TForm::RequestUpdate()
{
    // A form that is neither visible nor has a window needs no update. The flag lets further calls
    // join the one already queued.
    if ((FWindow || FVisible) && !std::exchange(FUpdatePending, true))
        RunLater(this, [this] { UpdateWindow(); });
}

void TForm::TakeFocusBack()
{
    if (!FMinimized && !FGoneWithMainForm)
        Application().GiveFocusBack(FWindow);
}

void TForm::UpdateWindow()
{
    const bool wanted = FVisible && !FGoneWithMainForm;
    if (wanted)
        EnsureWidget();
    // Cleared only after EnsureWidget, whose PlaceWidget calls RequestUpdate and would otherwise
    // queue a second update.
    FUpdatePending = false;
    if (!FWindow)
        return;

    // Must be read before FWindow->Update, which changes the window's visibility.
    const bool appears = wanted && !FWindow->isVisible();
    // The window manager would hand the focus of a window that goes to a window of its own choice, often the main
    // form's, so it is handed on first.
    if (TForm* successor = !wanted && FWindow->isVisible() ? Screen().Successor(this) : nullptr)
        successor->TakeFocusBack();
    FWindow->Update(wanted);
    // A Repaint in the middle of a handler has Qt paint all that waits in the window, for the size that the form had
    // at that moment. A size that has come back by now leaves Qt nothing to repaint, so the window is repainted here,
    // once and whole: the client area too, which Qt leaves out of its window's update because it covers its part.
    if (wanted && std::exchange(FReshaped, false)) {
        InvalidateFrame();
        Invalidate();
    }
    // The pending flag is tested first so that it is used up in any case, even by a minimised
    // form, which is not activated. A window that newly appears is activated without the flag, as
    // after Reappear.
    if (!wanted) {
        Screen().FormHidden(this);
    } else if ((std::exchange(FActivationPending, false) || appears) && !FMinimized) {
        ApplyFocus();
        FWindow->raise();
        FWindow->activateWindow();
        Screen().SetActiveForm(this);
    }
}
