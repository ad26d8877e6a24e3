#include "toolkit/widgets/MessageBoxes.h"

#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Frame.h"

#include <QApplication>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QTextBoundaryFinder>

namespace {

constexpr QChar ZeroWidthSpace(0x200B);

/// The text with a zero-width space between the characters of each word wider than the width, so that word wrapping
/// can break such a word anywhere. A word runs from one line break opportunity to the next. All other text stays.
QString WithBreaksInWordsWiderThan(const QString& text, const QFontMetrics& metrics, int width)
{
    QString broken;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, text);
    for (qsizetype start = 0, end = lines.toNextBoundary(); end != -1; start = end, end = lines.toNextBoundary()) {
        const QString word = text.mid(start, end - start);
        // Spaces at the end of a line take no room.
        if (metrics.horizontalAdvance(word.trimmed()) <= width) {
            broken += word;
            continue;
        }
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, word);
        for (qsizetype from = 0, to = characters.toNextBoundary(); to != -1;
             from = to, to = characters.toNextBoundary()) {
            if (from > 0)
                broken += ZeroWidthSpace;
            broken += QStringView(word).mid(from, to - from);
        }
    }
    return broken;
}

/// A box framed like a dialog form: its caption drags it, and has only a close button and room for all of its text.
/// Its frame and caption lie in its contents margins, which the box's own sizing counts.
class TFramedBox : public QMessageBox {
public:
    TFramedBox(Icon icon, const QString& caption, const QString& text, StandardButtons buttons)
        : QMessageBox(icon, caption, text, buttons, nullptr, Qt::Dialog | Qt::FramelessWindowHint)
        , FMessage(text)
    {
        setTextFormat(Qt::PlainText);
        setContentsMargins(FrameMarginsOf(Style));
    }

protected:
    bool event(QEvent* event) override
    {
        // The box fits itself to its text whenever it shows and its layout, font or style changes.
        const bool handled = QMessageBox::event(event);
        switch (event->type()) {
        case QEvent::Show:
        case QEvent::LayoutRequest:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::WindowTitleChange:
            MakeRoomForCaption();
            break;
        case QEvent::ActivationChange:
            update(CaptionRect());
            break;
        default:
            break;
        }
        return handled;
    }

    void showEvent(QShowEvent* event) override
    {
        CalledByQt([this, event] {
            BreakWordsTooWideForTheBox();
            QMessageBox::showEvent(event);
        });
    }

    void paintEvent(QPaintEvent*) override
    {
        CalledByQt([this] { Paint(); });
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        CalledByQt([this, event] { MousePress(*event); });
    }

    void mouseMoveEvent(QMouseEvent* event) override
    {
        CalledByQt([this, event] { MouseMove(*event); });
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        CalledByQt([this, event] { MouseRelease(*event); });
    }

private:
    static constexpr TForm::TFormBorderStyle Style = TForm::bsDialog;
    static constexpr TForm::TBorderIcons Icons = TForm::biSystemMenu;

    void Paint()
    {
        TCanvas canvas(this);
        DrawFrame(canvas, size());
        const QRect caption = CaptionRect();
        const bool active = isActiveWindow();
        canvas.Painter().setClipRect(caption);
        canvas.Painter().translate(caption.topLeft());
        canvas.FillRect({QPoint(), caption.size()}, CaptionColor(active));
        const TCaptionLayout layout = CaptionLayout();
        for (const TCaptionLayout::TButton& button : layout.Buttons)
            DrawCaptionButton(canvas, button, FCloseHeld && FCloseIsDown, false);
        canvas.Painter().setFont(CaptionFont());
        canvas.SetTextColor(CaptionTextColor(active));
        DrawCaptionText(canvas, layout.Text, windowTitle());
    }

    void MousePress(QMouseEvent& event)
    {
        const QPoint point = event.position().toPoint();
        if (event.button() != Qt::LeftButton || !CaptionRect().contains(point))
            return QMessageBox::mousePressEvent(&event);
        FCloseHeld = FCloseIsDown = IsOnClose(point);
        if (FCloseHeld)
            update(CaptionRect());
        else
            FDragOffset = event.globalPosition().toPoint() - pos();
    }

    void MouseMove(QMouseEvent& event)
    {
        if (FDragOffset)
            move(event.globalPosition().toPoint() - *FDragOffset);
        else if (FCloseHeld && StoreIfChanged(FCloseIsDown, IsOnClose(event.position().toPoint())))
            update(CaptionRect());
        else
            QMessageBox::mouseMoveEvent(&event);
    }

    void MouseRelease(QMouseEvent& event)
    {
        FDragOffset.reset();
        if (!std::exchange(FCloseHeld, false))
            return QMessageBox::mouseReleaseEvent(&event);
        update(CaptionRect());
        // As the Escape key would: the box ends with its escape button's answer, or stays when it has none.
        if (IsOnClose(event.position().toPoint()))
            close();
    }

    QRect CaptionRect() const { return CaptionRectOf(Style, size()); }
    TCaptionLayout CaptionLayout() const { return LayOutCaption(Style, Icons, CaptionRect().size()); }

    bool IsOnClose(QPoint point) const
    {
        const QPoint inCaption = point - CaptionRect().topLeft();
        return std::ranges::any_of(CaptionLayout().Buttons, [inCaption](const TCaptionLayout::TButton& button) {
            return button.Kind == TCaptionButton::Close && button.Rect.contains(inCaption);
        });
    }

    /// Qt's box wraps its text at word boundaries only, and grows for its longest word up to a limit of its own; a
    /// word wider than that would run past its edge. Such a word alone is broken, as wide as the box lets it be.
    void BreakWordsTooWideForTheBox()
    {
        // Setting the text of a visible box sizes it, as wide as it may be if one word needs more.
        setText(FMessage);
        const auto* label = findChild<QLabel*>("qt_msgbox_label", Qt::FindDirectChildrenOnly);
        if (!label || label->minimumSizeHint().width() <= label->contentsRect().width())
            return;
        setText(WithBreaksInWordsWiderThan(FMessage, label->fontMetrics(), label->contentsRect().width()));
    }

    void MakeRoomForCaption()
    {
        const QRect workArea = screen()->availableGeometry();
        const int wanted = std::min(WindowWidthForCaption(Style, Icons, windowTitle()), workArea.width());
        if (!isVisible() || width() >= wanted)
            return;
        // Wrapped text takes fewer lines in a wider box.
        const int height =
            layout() && layout()->hasHeightForWidth() ? layout()->totalHeightForWidth(wanted) : this->height();
        setFixedSize(wanted, height);
        if (!workArea.contains(geometry()))
            move(std::clamp(x(), workArea.left(), workArea.right() + 1 - wanted), y());
    }

    /// The text as given, which the box shows with breaks when a word is too wide for it.
    const QString FMessage;
    std::optional<QPoint> FDragOffset;
    bool FCloseHeld = false;
    bool FCloseIsDown = false;
};

struct TLook {
    QMessageBox::Icon Icon;
    const char* Caption;
};

/// In the order of TMessageType.
constexpr TLook Looks[] = {
    {QMessageBox::NoIcon, ""},         {QMessageBox::Information, "Information"}, {QMessageBox::Question, "Confirm"},
    {QMessageBox::Warning, "Warning"}, {QMessageBox::Critical, "Error"},
};

QString WithLineBreaks(QString text)
{
    return text.replace("\r\n", "\n").replace("\n\r", "\n").replace(u'\r', u'\n');
}

int Show(const QString& text, const QString& caption, TMessageType type, QMessageBox::StandardButtons buttons)
{
    TFramedBox box(Looks[type].Icon, caption, WithLineBreaks(text), buttons);
    if (Application().Execute(box))
        return box.result();
    qWarning("%s", qUtf8Printable(text));
    return QMessageBox::NoButton;
}

} // namespace

std::unique_ptr<QWidget> ShowNotice(const QString& text, const QString& caption, TMessageType type)
{
    auto box = std::make_unique<TFramedBox>(Looks[type].Icon, caption, WithLineBreaks(text), QMessageBox::NoButton);
    // Set once more, or the box would give itself an OK button as it shows.
    box->setStandardButtons(QMessageBox::NoButton);
    box->setModal(false);
    box->show();
    return box;
}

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
