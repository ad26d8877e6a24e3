/*
 * Keeps a list of lines and the text of a Qt edit in step, both ways. A change of the lines
 * refreshes the widget's text; typing is split back into the lines. FShown tells the two
 * directions apart.
 */
#include "toolkit/widgets/Memo.h"

#include "platform/Text.h"

#include <QPlainTextEdit>

TMemo::TMemo(TComponent* owner)
    : TStockControl(owner)
{
    SetSize({185, 89});
    SetParentColor(false);
    FLines.OnChange = [this](TObject*) { Refresh(); };
}

QWidget* TMemo::CreateWidget(QWidget* parent)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setTabChangesFocus(true);
    FShown.clear();
    Relay(edit, &QPlainTextEdit::textChanged, [this] { TakeTypedLines(); });
    return edit;
}

void TMemo::UpdateWidget()
{
    auto* edit = WidgetAs<QPlainTextEdit>();
    const QSignalBlocker notTyped(edit);
    TStockControl::UpdateWidget();
    if (StoreIfChanged(FShown, FLines.Lines()))
        edit->setPlainText(JoinLines(FShown));
}

void TMemo::TakeTypedLines()
{
    // The raw text, because toPlainText would turn non-breaking blanks into plain ones.
    QString text = WidgetAs<QPlainTextEdit>()->document()->toRawText();
    // FShown is set before the lines, so that a refresh they cause finds nothing new and does not
    // replace the text being typed.
    FShown = SplitLines(text.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n'));
    FLines.SetLines(FShown);
}
