#include "toolkit/widgets/MessageBoxes.h"

#include "toolkit/widgets/Application.h"

#include <QApplication>
#include <QMessageBox>

namespace {

struct TLook {
    QMessageBox::Icon Icon;
    const char* Caption;
};

/// In the order of TMessageType.
constexpr TLook Looks[] = {
    {QMessageBox::NoIcon, ""},         {QMessageBox::Information, "Information"}, {QMessageBox::Question, "Confirm"},
    {QMessageBox::Warning, "Warning"}, {QMessageBox::Critical, "Error"},
};

int Show(QString text, const QString& caption, TMessageType type, QMessageBox::StandardButtons buttons)
{
    text.replace("\r\n", "\n").replace("\n\r", "\n").replace(u'\r', u'\n');
    QMessageBox box(Looks[type].Icon, caption, text, buttons);
    box.setTextFormat(Qt::PlainText);
    if (Application().Execute(box))
        return box.result();
    qWarning("%s", qUtf8Printable(text));
    return QMessageBox::NoButton;
}

} // namespace

void MessageBox(const QString& text, const QString& caption, TMessageType type)
{
    Show(text, caption, type, QMessageBox::Ok);
}

void ShowMessage(const QString& text)
{
    MessageBox(text, Application().Title());
}

void MessageDlg(const QString& text, TMessageType type)
{
    MessageBox(text, Looks[type].Caption, type);
}

bool AskYesNo(const QString& text, TMessageType type)
{
    return Show(text, Looks[type].Caption, type, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void Beep()
{
    QApplication::beep();
}
