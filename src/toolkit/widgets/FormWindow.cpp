#include "toolkit/widgets/FormWindow.h"

#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Screen.h"
#include "toolkit/widgets/WindowManager.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMimeData>
#include <QUrl>

namespace {

QStringList LocalFiles(const QMimeData* data)
{
    QStringList files;
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            files.append(url.toLocalFile());
    }
    return files;
}

} // namespace

TFormWindow::TFormWindow(TForm* form)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint)
    , FForm(form)
{
    setAttribute(Qt::WA_AlwaysShowToolTips);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    setAcceptDrops(true);
}

void TFormWindow::Update(bool shown)
{
    if (!shown)
        return hide();

    // Sizing is the frame's business; a fixed size keeps the window manager out of it.
    setFixedSize(FForm->Bounds().size().expandedTo({1, 1}));
    if (pos() != FForm->Bounds().topLeft() || !isVisible())
        move(FForm->Bounds().topLeft());
    const QMargins frame = FForm->FrameMargins();
    FForm->Widget()->setGeometry(FForm->ClientRect().translated(frame.left(), frame.top()));
    if (mask() != FForm->Region())
        setMask(FForm->Region());
    setWindowTitle(FForm == Application().MainForm() ? Application().Title() : FForm->Caption());
    UpdateModality();
    if (isMinimized() != FForm->FMinimized)
        setWindowState(FForm->FMinimized ? Qt::WindowMinimized : Qt::WindowNoState);

    const bool justShown = !isVisible();
    show();
    UpdateManagedStates(justShown);
}

void TFormWindow::Retire()
{
    FForm = nullptr;
    hide();
    deleteLater();
}

void TFormWindow::UpdateModality()
{
    const bool modal = FForm->FModalLoop != nullptr;
    if (modal != isModal()) {
        hide();
        setWindowModality(modal ? Qt::ApplicationModal : Qt::NonModal);
    }
    if (modal && !isVisible())
        Application().KeepAboveActiveForm(*this);
}

void TFormWindow::UpdateManagedStates(bool justShown)
{
    // The window manager forgets the states of a window that is withdrawn.
    const bool skipsTaskbar = FForm != Application().MainForm() || !Application().HasTaskbarButton();
    if (StoreIfChanged(FAbove, FForm->IsTopmost()) || justShown)
        SetManagedState(*this, TManagedState::Above, FAbove);
    if (StoreIfChanged(FSkipsTaskbar, skipsTaskbar) || justShown)
        SetManagedState(*this, TManagedState::SkipTaskbar, FSkipsTaskbar);
}

bool TFormWindow::event(QEvent* event)
{
    if (!FForm)
        return QObject::event(event);

    switch (event->type()) {
    case QEvent::ApplicationPaletteChange:
        CalledByQt([this] { FForm->SystemColorsChanged(); });
        update();
        break;
    case QEvent::ApplicationFontChange:
        CalledByQt([this] { FForm->SystemFontChanged(); });
        update();
        break;
    default:
        break;
    }
    return QWidget::event(event);
}

void TFormWindow::changeEvent(QEvent* event)
{
    CalledByQt([this, event] { Changed(*event); });
}

void TFormWindow::Changed(const QEvent& event)
{
    if (event.type() == QEvent::ActivationChange) {
        FForm->InvalidateFrame();
        // The focus may reach a window late, when a modal one has come up over it since.
        const QWidget* modal = QApplication::activeModalWidget();
        if (isActiveWindow() && FForm->Visible() && (!modal || modal == this))
            Screen().SetActiveForm(FForm);
    } else if (event.type() == QEvent::WindowStateChange && event.spontaneous() && isVisible()) {
        if (isMinimized() != FForm->FMinimized)
            FForm->SetWindowState(isMinimized() ? TForm::wsMinimized : TForm::wsNormal);
    }
}

void TFormWindow::paintEvent(QPaintEvent*)
{
    CalledByQt([this] { Paint(); });
}

void TFormWindow::Paint()
{
    TCanvas canvas(this);
    if (FForm->BorderStyle() == TForm::bsNone)
        return canvas.FillRect(rect(), FForm->Color());

    DrawFrame(canvas, size());
    const QRect caption = FForm->GetCaptionRect();
    canvas.Painter().setClipRect(caption);
    canvas.Painter().translate(caption.topLeft());
    FForm->DrawCaption(canvas, FForm->IsFormActive());
}

void TFormWindow::moveEvent(QMoveEvent* event)
{
    // While the window is dragged, or has a move to come, the window manager's reports are behind the form.
    if (event->spontaneous() && isVisible() && !FForm->FUpdatePending && !QGuiApplication::mouseButtons())
        CalledByQt([this, event] { FForm->Move(event->pos()); });
}

void TFormWindow::closeEvent(QCloseEvent* event)
{
    event->ignore();
    CalledByQt([this] { FForm->Close(); });
}

void TFormWindow::keyPressEvent(QKeyEvent* event)
{
    CalledByQt([this, event] {
        if (event->key() == Qt::Key_Space && event->modifiers() == Qt::AltModifier)
            return ShowWindowMenu(WindowMenuPosition());
        if (event->modifiers().testFlag(Qt::ControlModifier))
            return;
        const int key = event->key() == Qt::Key_Enter ? Qt::Key_Return : event->key();
        FForm->OfferKey(FForm, key, event->text().isEmpty() ? QChar() : event->text().front());
    });
}

bool TFormWindow::focusNextPrevChild(bool next)
{
    if (FForm)
        CalledByQt([this, next] { FForm->SelectNext(next); });
    return true;
}

void TFormWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // Never as a move, after which the source would delete the files.
    event->setDropAction(Qt::CopyAction);
    event->setAccepted(FForm->OnDropFiles && !LocalFiles(event->mimeData()).isEmpty());
}

void TFormWindow::dropEvent(QDropEvent* event)
{
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // Later, because the source waits for the end of this event, and the handler may show a message.
    RunLater(FForm, [form = FForm, files = LocalFiles(event->mimeData())] { form->OnDropFiles(files); });
}
