#include "toolkit/widgets/Application.h"

#include "toolkit/component/Reader.h"
#include "toolkit/widgets/FormWindow.h"
#include "toolkit/widgets/InputRouter.h"
#include "toolkit/widgets/MessageBoxes.h"
#include "toolkit/widgets/Screen.h"
#include "toolkit/widgets/TerminationSignals.h"
#include "toolkit/widgets/WindowManager.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QDialog>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QWindow>

namespace {

TApplication* Instance = nullptr;

/// Sets an environment variable that Qt reads when it starts, unless the user has, and keeps it from child processes.
auto Preferring(const char* name, const char* value, bool applies = true)
{
    const bool isOurs = applies && !qEnvironmentVariableIsSet(name) && qputenv(name, value);
    return qScopeGuard([name, isOurs] {
        if (isOurs)
            qunsetenv(name);
    });
}

/// The same look and the same metrics on every desktop, since morphs are laid out to the pixel.
void UseClassicLook()
{
    QPalette palette = QApplication::setStyle("Windows")->standardPalette();
    palette.setColor(QPalette::Dark, Qt::darkGray);
    palette.setColor(QPalette::Highlight, Qt::darkBlue);
    palette.setColor(QPalette::HighlightedText, Qt::white);
    QApplication::setPalette(palette);
    QApplication::setFont(TFont().ToQFont());
}

} // namespace

class TApplication::TQtApplication : public QApplication {
public:
    using QApplication::QApplication;

    bool notify(QObject* receiver, QEvent* event) override
    {
        if (!TInputRouter::IsInput(event->type()))
            return Deliver(receiver, event);
        try {
            return Router.Route(receiver, event, [&] { return Deliver(receiver, event); });
        } catch (const std::exception& error) {
            // From a handler that the router called itself, with no frame of Qt's in between.
            Application().HandleException(error);
            return true;
        }
    }

    TInputRouter Router;

private:
    /// Qt's own delivery, which calls our overrides. Each of them hands its errors on before they reach Qt's frames;
    /// one that came out here would have unwound through those frames already, and Qt cannot go on from that.
    bool Deliver(QObject* receiver, QEvent* event) noexcept { return QApplication::notify(receiver, event); }

protected:
    bool event(QEvent* event) override
    {
        if (event->type() != QEvent::Quit)
            return QApplication::event(event);
        Application().EndSession();
        return true;
    }
};

TApplication::TApplication(int& argc, char** argv)
{
    Instance = this;
    // A shaped window that places itself needs X, also on a Wayland desktop.
    const auto platform = Preferring("QT_QPA_PLATFORM", "xcb", !qEnvironmentVariableIsEmpty("DISPLAY"));
    QApplication::setDesktopSettingsAware(false);
    FQt = std::make_unique<TQtApplication>(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    UseClassicLook();

    connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this, &TApplication::Idle);
    connect(FQt.get(), &QGuiApplication::focusWindowChanged, this, &TApplication::FocusWindowChanged);
    OnTerminationSignal(FQt.get(), [this] { EndSession(); });
}

TApplication::~TApplication()
{
    FQt->disconnect(this);
    DestroyComponents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    FQt.reset();
    Instance = nullptr;
}

TForm* TApplication::MainForm() const
{
    return qobject_cast<TForm*>(FMainForm);
}

void TApplication::SetMainForm(TForm* form)
{
    FMainForm = form;
}

int TApplication::Run()
{
    if (FTerminated)
        return FStatus;

    MainForm()->Show();
    FFormHasFocus = true;
    Guarded([this] { OnActivate(this); });
    if (!FTerminated) {
        FRunning = true;
        QApplication::exec();
    }
    if (!FMainFormClosed && FSessionEnding)
        CloseUnasked();
    return FStatus;
}

void TApplication::Terminate(int status)
{
    FTerminated = true;
    FStatus = status;
    if (FRunning)
        QCoreApplication::exit();
}

void TApplication::MainFormClosed()
{
    FMainFormClosed = true;
    Terminate(FStatus);
}

void TApplication::EndSession()
{
    // Dialogs and menus return first, so that the main form closes with no handler half done.
    FSessionEnding = FTerminated = true;
    QCoreApplication::exit();
}

void TApplication::CloseUnasked()
{
    TForm* form = MainForm();
    TCloseAction action = TForm::caHide;
    Guarded([form] { form->CloseQuery(); });
    Guarded([form, &action] { form->OnClose(form, action); });
}

void TApplication::ProcessMessages()
{
    if (TReader::IsReading())
        return;
    // From inside a posted event, processEvents alone passes over those that were posted with it.
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

QStringList TApplication::Arguments()
{
    return QCoreApplication::arguments().mid(1);
}

void TApplication::SetTitle(const QString& title)
{
    if (StoreIfChanged(FTitle, title) && MainForm())
        MainForm()->RequestUpdate();
}

QIcon TApplication::Icon() const
{
    const QIcon icon = QApplication::windowIcon();
    return icon.isNull() ? QApplication::style()->standardIcon(QStyle::SP_TitleBarMenuButton) : icon;
}

void TApplication::SetIcon(const QIcon& icon)
{
    QApplication::setWindowIcon(icon);
}

bool TApplication::HasTaskbarButton() const
{
    return FTaskbarButton || !QSystemTrayIcon::isSystemTrayAvailable();
}

void TApplication::SetTaskbarButton(bool shown)
{
    if (StoreIfChanged(FTaskbarButton, shown) && MainForm())
        MainForm()->RequestUpdate();
}

bool TApplication::Active()
{
    return QGuiApplication::applicationState() == Qt::ApplicationActive;
}

bool TApplication::IsMinimized() const
{
    return MainForm() && MainForm()->WindowState() == TForm::wsMinimized;
}

void TApplication::Minimize()
{
    if (MainForm())
        MainForm()->SetWindowState(TForm::wsMinimized);
}

void TApplication::Restore()
{
    if (IsMinimized())
        MainForm()->SetWindowState(TForm::wsNormal);
}

void TApplication::MinimizedChanged()
{
    for (TForm* form : Screen().Forms()) {
        form->FGoneWithMainForm = IsMinimized() && form != MainForm() && !form->FModalLoop;
        form->RequestUpdate();
    }
    // Behind the updates of the forms that come back, which would otherwise cover the one that was asked for.
    const auto showMainForm = [this] {
        if (!IsMinimized() && MainForm() && MainForm()->Visible() && !QApplication::activeModalWidget())
            MainForm()->Show();
    };
    RunLater(this, showMainForm);
    Guarded([this] { (IsMinimized() ? OnMinimize : OnRestore)(this); });
}

void TApplication::BringToFront()
{
    // Behind the forms' pending updates, so that a window just restored is there.
    const auto activate = [this] {
        for (const TForm* form : {MainForm(), Screen().ActiveForm()}) {
            if (form && form->FWindow && form->FWindow->isVisible())
                ActivateForUser(*form->FWindow);
        }
    };
    RunLater(this, activate);
}

void TApplication::HandleException(const std::exception& error)
{
    if (const QString message = error.what(); IsNewError(message))
        ShowError(message);
}

void TApplication::HandleExceptionLater(const std::exception& error)
{
    if (const QString message = error.what(); IsNewError(message))
        QMetaObject::invokeMethod(this, [this, message] { ShowError(message); }, Qt::QueuedConnection);
}

bool TApplication::IsNewError(const QString& message)
{
    if (FErrorsShown.contains(message))
        return false;
    FErrorsShown.append(message);
    return true;
}

void TApplication::ShowError(const QString& message)
{
    MessageBox(message, FTitle, mtError);
    FErrorsShown.removeOne(message);
}

void TApplication::Guarded(const std::function<void()>& step)
{
    try {
        step();
    } catch (const std::exception& error) {
        HandleException(error);
    }
}

bool TApplication::Execute(QDialog& dialog)
{
    if (FSessionEnding || (FTerminated && FRunning))
        return false;
    CancelPress();
    KeepAboveActiveForm(dialog);
    const QPointer<QWidget> before = WindowWithFocus();
    dialog.exec();
    if (FSessionEnding)
        return false;
    GiveFocusBack(before);
    return true;
}

void TApplication::GiveFocusBack(QWidget* window)
{
    // The window manager would choose a window itself, often the main form's. Qt's focus inside the window then
    // returns to the control that had it. A user who has gone to another program keeps the focus there.
    if (!window || !window->isVisible() || window->isMinimized() || !Active())
        return;
    FFocusOnItsWay = window;
    window->activateWindow();
    // The request is the user's, whose last input may have been no more than a click on the form going away.
    ActivateForUser(*window);
}

QWidget* TApplication::WindowWithFocus() const
{
    // Just after another modal window has closed, Qt knows no active window, or only the hidden one, until the window
    // manager has answered the hand-back. The window that the focus is on its way to is the one meant.
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible())
        return active;
    if (FFocusOnItsWay)
        return FFocusOnItsWay;
    // A dialog that comes up while another program has the focus, as after a second start, stands over the active
    // form, and a user who answers it is back in the program.
    const TForm* form = Screen().ActiveForm();
    return form ? form->FWindow.data() : nullptr;
}

void TApplication::CancelPress()
{
    FQt->Router.CancelPress();
}

void TApplication::KeepAboveActiveForm(QWidget& window)
{
    const QWidget* below = QApplication::activeModalWidget();
    if (const TForm* form = Screen().ActiveForm(); !below && form)
        below = form->FWindow;
    window.createWinId();
    const bool canHold = below && below != &window && below->isVisible() && !below->isMinimized();
    window.windowHandle()->setTransientParent(canHold ? below->windowHandle() : nullptr);
}

void TApplication::FocusWindowChanged()
{
    // A dialog that opens takes the focus before the window manager has answered; any other window of ours that gets
    // it is the answer, or the user's own choice since.
    const QWidget* active = QApplication::activeWindow();
    if (active && (active == FFocusOnItsWay || !active->isModal()))
        FFocusOnItsWay = nullptr;
    const bool formHasFocus = qobject_cast<const TFormWindow*>(active) != nullptr;
    if (StoreIfChanged(FFormHasFocus, formHasFocus) && formHasFocus)
        Guarded([this] { OnActivate(this); });
}

void TApplication::Idle()
{
    if (FInIdle || TReader::IsReading())
        return;
    const QScopedValueRollback idling(FInIdle, true);
    bool done = true;
    Guarded([&] { OnIdle(this, done); });
}

TApplication& Application()
{
    return *Instance;
}

void RunLater(QObject* context, std::function<void()> step)
{
    QMetaObject::invokeMethod(context, [step = std::move(step)] { CalledByQt(step); }, Qt::QueuedConnection);
}
