// The two ways to find a colour's number for the inspector.

#include "app/main/MainForm.h"
#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Dialogs.h"
#include "toolkit/widgets/MessageBoxes.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {

void OfferColour(TColor colour, TMessageType type)
{
    const QString number = QString::number(colour);
    const QString question = "The RGB Value for that colour is: " + number
                             + "\r\nDo you wish to copy that value to the clipboard?\n\r"
                               "(You can paste it later by hitting Ctrl+V)";
    if (AskYesNo(question, type))
        QGuiApplication::clipboard()->setText(number);
}

} // namespace

void TQ1MainForm::ColourCodeFinder1Click(TObject*)
{
    if (ColorDialog1->Execute())
        OfferColour(ColorDialog1->Color(), mtConfirmation);
}

/// The grabber waits for as long as the cursor is the cross.
void TQ1MainForm::ColourGrabber1Click(TObject*)
{
    SetCursor(crCross);
}

/// The grabber stands in front of the designer, which would take every press on a control for itself.
void TQ1MainForm::HookColourGrabber()
{
    const auto filter = [this, next = Application().OnMessage](const TInputMessage& message, bool& handled) {
        handled = GrabColour(message);
        if (!handled)
            next(message, handled);
    };
    Application().OnMessage = {this, filter};
}

/// Any press on the window switches the grabber off. Tells whether it was the left one, which picks.
bool TQ1MainForm::GrabColour(const TInputMessage& message)
{
    const bool isPress = message.Kind == TInputMessage::TKind::MouseDown;
    if (Cursor() != crCross || !isPress || message.Window->ParentForm() != this)
        return false;
    RestoreCursor();
    if (message.Button != mbLeft)
        return false;
    OfferColour(PixelAt(ScreenToClient(message.ScreenPos)), mtInformation);
    return true;
}
