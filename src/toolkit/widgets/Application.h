#pragma once

#include "toolkit/component/Component.h"
#include "toolkit/widgets/Input.h"

#include <QIcon>

class QDialog;
class TForm;

/// The program as a whole: it owns the forms, runs the event loop and reports errors. There is one, made first.
///
/// An error that leaves a handler is shown in a message box. It is caught in our own code before it can reach a
/// frame of Qt's: around the input that the router hands to controls, and in each step that Qt calls (CalledByQt).
/// Logging out, SIGTERM, SIGINT and SIGHUP close the main form without asking anything.
class TApplication : public TComponent {
    Q_OBJECT

public:
    /// A handler gets the application, and a flag that stays true: being idle never keeps the loop awake.
    using TIdleEvent = TEvent<TObject*, bool&>;

    TApplication(int& argc, char** argv);
    ~TApplication() override;

    /// The first form made this way is the main form.
    template <typename T>
    T* CreateForm()
    {
        T* form = new T(this);
        if (!MainForm())
            SetMainForm(form);
        return form;
    }
    TForm* MainForm() const;
    void SetMainForm(TForm* form);

    /// Shows the main form and runs until the application is terminated; gives the exit status.
    int Run();
    /// Ends Run, or keeps it from starting, once the handler that is running has returned.
    void Terminate(int status = 0);
    bool IsTerminated() const { return FTerminated; }
    /// Handles what is waiting. Does nothing while a description is being read.
    void ProcessMessages();
    /// Without the program's own name.
    static QStringList Arguments();

    /// What the window manager calls the main form's window.
    QString Title() const { return FTitle; }
    void SetTitle(const QString& title);
    QIcon Icon() const;
    void SetIcon(const QIcon& icon);
    /// Whether the main form's window is in the task bar. Where there is no tray to bring it back, it always is.
    bool HasTaskbarButton() const;
    void SetTaskbarButton(bool shown);
    /// What was last asked for.
    bool WantsTaskbarButton() const { return FTaskbarButton; }

    /// Whether one of the program's windows has the keyboard focus.
    static bool Active();
    /// The other forms disappear with the minimised main form, until it is restored or they are shown anew.
    bool IsMinimized() const;
    void Minimize();
    void Restore();
    /// Puts the active form in front of other programs' windows.
    void BringToFront();

    /// Shows the error's message, unless a box with that message is up or on its way already.
    void HandleException(const std::exception& error);
    /// The same once control is back in the event loop, for a step in which no box may be shown, such as a paint.
    void HandleExceptionLater(const std::exception& error);
    /// Runs a step whose error must not travel on.
    void Guarded(const std::function<void()>& step);
    /// Runs one of Qt's dialogs over the active form; false, without showing it, when nothing may be asked any more.
    bool Execute(QDialog& dialog);
    /// The mouse press in progress will give no click and open no menu.
    void CancelPress();

    /// The user has come to a form from outside the forms, or the program has started.
    TNotifyEvent OnActivate;
    TNotifyEvent OnMinimize;
    TNotifyEvent OnRestore;
    /// The event loop is about to wait.
    TIdleEvent OnIdle;
    /// Sees the mouse and key input of forms before their controls do.
    TMessageEvent OnMessage;
    /// Sees every key before OnMessage does, also those typed in menus and dialogs.
    TMessageEvent OnKeyHook;

private:
    friend class TForm;
    friend class TFormWindow;
    class TQtApplication;

    void MainFormClosed();
    void MinimizedChanged();
    void KeepAboveActiveForm(QWidget& window);
    /// To a window of the program's, as a dialog or a pop-up over it closes.
    void GiveFocusBack(QWidget* window);
    /// The window that a dialog opening now will hand the focus back to: the active one, or the one that the focus
    /// was last handed back to while the window manager has not yet answered, or else the active form's.
    QWidget* WindowWithFocus() const;
    void FocusWindowChanged();
    void Idle();
    void EndSession();
    void CloseUnasked();
    /// False for a message whose box is up or on its way; otherwise it is noted as on its way.
    bool IsNewError(const QString& message);
    void ShowError(const QString& message);

    std::unique_ptr<TQtApplication> FQt;
    QPointer<TComponent> FMainForm;
    QString FTitle;
    /// The window that the focus was last handed back to, until a window of ours that no dialog holds gets it.
    QPointer<QWidget> FFocusOnItsWay;
    /// The messages whose boxes are up or on their way.
    QStringList FErrorsShown;
    int FStatus = 0;
    bool FRunning = false;
    bool FTerminated = false;
    bool FSessionEnding = false;
    bool FMainFormClosed = false;
    bool FTaskbarButton = true;
    bool FFormHasFocus = false;
    bool FInIdle = false;
};

TApplication& Application();

/// Runs a step that Qt calls from its own frames: an override of a virtual method of one of its classes, an event
/// filter, a slot of one of its signals, a call posted to the event loop. Qt's Gui and Widgets libraries are built
/// without exception tables, so an error that unwound through them would skip all their clean-up. It is handed to
/// the application here instead, which shows it once control is back in the event loop: the step may be a paint.
template <typename TStep>
void CalledByQt(TStep&& step) noexcept
{
    try {
        std::forward<TStep>(step)();
    } catch (const std::exception& error) {
        Application().HandleExceptionLater(error);
    }
}

/// The same for a step with a result, which is the fallback when the step fails.
template <typename TResult, typename TStep>
TResult CalledByQt(TResult fallback, TStep&& step) noexcept
{
    try {
        return std::forward<TStep>(step)();
    } catch (const std::exception& error) {
        Application().HandleExceptionLater(error);
        return fallback;
    }
}

/// Runs the step once control is back in the event loop, unless the context has gone by then.
void RunLater(QObject* context, std::function<void()> step);
