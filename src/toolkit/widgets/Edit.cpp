/*
 * Implements a one-line text box on QLineEdit, with FText as the master copy of the text. A change
 * by the program goes from SetText through Refresh to UpdateWidget. Typing goes the other way: the
 * validator asks Accepts, and textEdited then stores what got through. Both ways pass
 * StoreIfChanged, so an unchanged text raises no OnChange.
 */
#include "toolkit/widgets/Edit.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QValidator>

namespace {

class TLineEdit : public QLineEdit {
public:
    using QLineEdit::QLineEdit;

    bool KeepsSelection = false;

protected:
    void paintEvent(QPaintEvent* event) override
    {
        QLineEdit::paintEvent(event);
        if (!hasFrame())
            return;
        // At a fractional scale the style's own frame loses its lower edge.
        CalledByQt([this] {
            TCanvas canvas(this);
            // The inner call runs first, along the widget's edge, and the rectangle that it
            // returns takes the second frame.
            canvas.Frame3D(canvas.Frame3D(rect(), clBtnShadow, clBtnHighlight), cl3DDkShadow, clBtnFace);
        });
    }

    void focusOutEvent(QFocusEvent* event) override
    {
        // For this reason alone QLineEdit keeps its selection.
        QFocusEvent keepingSelection(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
        QLineEdit::focusOutEvent(KeepsSelection ? &keepingSelection : event);
    }
};

// Makes a validator of a yes-or-no rule. It answers Invalid and never Intermediate, so QLineEdit
// rejects a refused edit at once instead of letting it stand for completion.
class TRuleValidator : public QValidator {
public:
    TRuleValidator(QObject* parent, TEvent<const QString&, bool&> rule)
        : QValidator(parent)
        , FRule(std::move(rule))
    {
    }

    State validate(QString& text, int&) const override
    {
        // A rule that fails refuses the text.
        return CalledByQt(Invalid, [&] {
            bool accepted = true;
            FRule(text, accepted);
            return accepted ? Acceptable : Invalid;
        });
    }

private:
    TEvent<const QString&, bool&> FRule;
};

} // namespace

TEdit::TEdit(TComponent* owner)
    : TStockControl(owner)
{
    SetSize({121, 21});
    SetParentColor(false);
}

void TEdit::SetText(const QString& text)
{
    // Cleared before the comparison, so that setting the same text again also resets Modified.
    FModified = false;
    if (!StoreIfChanged(FText, text))
        return;
    Refresh();
    if (!IsLoading())
        OnChange(this);
}

QString TEdit::SelText() const
{
    // The selection lives in the widget alone, so there is none before the widget exists.
    return Widget() ? WidgetAs<QLineEdit>()->selectedText() : QString();
}

void TEdit::Select(int start, int length)
{
    static_cast<QLineEdit*>(EnsureWidget())->setSelection(start, length);
}

void TEdit::PlaceCaret(QPoint point)
{
    auto* edit = static_cast<QLineEdit*>(EnsureWidget());
    edit->setCursorPosition(edit->cursorPositionAt(point));
}

bool TEdit::Accepts(const QString& text) const
{
    // A text that the program set beyond the limit can still be shortened: with a limit of 5 and
    // 10 characters present, 9 pass but another 10 do not.
    return FMaxLength <= 0 || text.size() <= FMaxLength || text.size() < FText.size();
}

QWidget* TEdit::CreateWidget(QWidget* parent)
{
    auto* edit = new TLineEdit(parent);
    // The stored text passes whatever Accepts says, so an over-long one from the program is not
    // refused when UpdateWidget hands it to the widget.
    const auto rule = [this](const QString& text, bool& accepted) { accepted = text == FText || Accepts(text); };
    edit->setValidator(new TRuleValidator(edit, {this, rule}));
    // Qt raises textEdited for the user's edits but not for setText, so UpdateWidget's own writing
    // never counts as a modification.
    Relay(edit, &QLineEdit::textEdited, [this, edit] {
        if (!StoreIfChanged(FText, edit->text()))
            return;
        FModified = true;
        OnChange(this);
    });
    return edit;
}

void TEdit::UpdateWidget()
{
    TStockControl::UpdateWidget();
    auto* edit = WidgetAs<TLineEdit>();
    edit->KeepsSelection = !FHideSelection;
    edit->setFrame(FBorderStyle == bsSingle);
    edit->setReadOnly(FReadOnly);
    // Skipped while the texts agree, because setText would throw away the user's caret, selection
    // and undo history.
    if (edit->text() != FText) {
        edit->setText(FText);
        edit->setCursorPosition(0);
    }
}
