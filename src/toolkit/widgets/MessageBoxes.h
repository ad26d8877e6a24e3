#pragma once

#include <QString>

#include <memory>

class QWidget;

// Each waits for the user's answer while the event loop runs. The text is plain; CR, LF and either pair of the two
// break a line. While the program is ending nothing is shown: the text goes to the standard error stream.

enum TMessageType { mtPlain, mtInformation, mtConfirmation, mtWarning, mtError };

/// An OK button under the given caption.
void MessageBox(const QString& text, const QString& caption, TMessageType type = mtPlain);
/// Under the application's title.
void ShowMessage(const QString& text);
/// Under the type's name, such as "Error".
void MessageDlg(const QString& text, TMessageType type);
/// The buttons Yes and No; true for Yes.
bool AskYesNo(const QString& text, TMessageType type = mtConfirmation);

/// A box without buttons that stays up, and holds nothing up, until it is destroyed.
std::unique_ptr<QWidget> ShowNotice(const QString& text, const QString& caption, TMessageType type);

void Beep();
