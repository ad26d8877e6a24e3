#include "fuzz/FuzzInput.h"

#include "tests/support/OwnHome.h"
#include "toolkit/widgets/Application.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace {

QTemporaryDir& ScratchDirectory()
{
    static QTemporaryDir directory;
    return directory;
}

/// Nobody is there to answer: a message box takes its first button, any other dialog is cancelled.
class TDialogDismisser : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        auto* dialog = qobject_cast<QDialog*>(receiver);
        if (dialog && dialog->isModal() && event->type() == QEvent::Show)
            QMetaObject::invokeMethod(dialog, [dialog] { Dismiss(dialog); }, Qt::QueuedConnection);
        return false;
    }

private:
    static void Dismiss(QDialog* dialog)
    {
        if (auto* box = qobject_cast<QMessageBox*>(dialog); box && !box->buttons().isEmpty())
            box->buttons().first()->click();
        else
            dialog->reject();
    }
};

} // namespace

QString InputFile(const QString& name, QByteArrayView bytes)
{
    const QString path = ScratchDirectory().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(bytes.data(), bytes.size()) != bytes.size())
        qFatal("The input cannot be written to %s", qPrintable(path));
    return path;
}

void NeedApplication()
{
    // Never freed: the fuzzer ends the process with exit(), when Qt's own statics and the player's threads would
    // be wound down in no good order. So the end comes at once, once the application is there.
    static TApplication* application = nullptr;
    if (application)
        return;
    std::atexit([] {
        std::fflush(nullptr);
        std::_Exit(EXIT_SUCCESS);
    });
    const QByteArray home = QFile::encodeName(ScratchDirectory().path());
    UseOwnHome(home);
    // Nobody is there to answer the question about file associations either.
    QDir().mkpath(home + "/.config/quor");
    InputFile(".config/quor/Quor.ini", AssociationsAnswered);
    qputenv("QT_LOGGING_RULES", "*=false");
    static int argc = 1;
    static char name[] = "quor-fuzz";
    static char* argv[] = {name, nullptr};
    application = new TApplication(argc, argv);
    static TDialogDismisser dismisser;
    qApp->installEventFilter(&dismisser);
}
