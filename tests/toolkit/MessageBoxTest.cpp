/*
 * Opens real message boxes on the desktop, compares what the X server and the screen show with
 * what the toolkit's own layout and drawing functions give, and closes the boxes with pointer
 * clicks. A box blocks its caller until it is closed, so WhileInFront queues the check first and
 * lets it run inside the box's own event loop. A check starts from the window's rectangle on the
 * screen, works out the caption and its button from that, and then reads pixels or clicks there.
 * Once a box has moved, its rectangle must be read again.
 */
#include "support/Desktop.h"
#include "toolkit/graphics/Canvas.h"
#include "toolkit/widgets/Frame.h"
#include "toolkit/widgets/MessageBoxes.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTimer>

namespace {

// The helpers recompute a box's caption from this style and these icons, so both must match what
// the boxes really use, or the clicks and screenshots land in the wrong place.
constexpr TForm::TFormBorderStyle Style = TForm::bsDialog;
constexpr TForm::TBorderIcons Icons = TForm::biSystemMenu;

/// White where a caption's pixels differ from its bar's colour, black elsewhere, over the columns from the first
/// that differs to the last.
QImage TextMarks(const QImage& caption)
{
    // RGB_MASK leaves the alpha byte out of the comparison, so only red, green and blue decide
    // whether a pixel belongs to the text.
    const QRgb bar = ToQColor(CaptionColor(true)).rgb();
    QImage marks(caption.size(), QImage::Format_RGB32);
    int first = caption.width();
    int last = -1;
    for (int y = 0; y < caption.height(); ++y) {
        for (int x = 0; x < caption.width(); ++x) {
            const bool differs = (caption.pixel(x, y) & RGB_MASK) != (bar & RGB_MASK);
            marks.setPixel(x, y, differs ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
            if (differs) {
                first = std::min(first, x);
                last = std::max(last, x);
            }
        }
    }
    // Cropping the columns makes two images comparable whatever the margin beside their text:
    // marks in columns 12 to 51 give an image 40 wide. The height stays whole, so text drawn a row
    // too high or too low still counts as a difference.
    return marks.copy(first, 0, last + 1 - first, caption.height());
}

/// The caption's text, whole, as an active caption shows it.
QImage ExpectedTextMarks(const QString& caption, int height)
{
    // The 40 extra pixels give the text room to be drawn uncut. Their exact number does not
    // matter, because TextMarks crops the columns again.
    QImage image(QFontMetrics(CaptionFont()).horizontalAdvance(caption) + 40, height, QImage::Format_RGB32);
    {
        // The canvas lives in a block of its own, so that it is gone, and its painting finished,
        // before TextMarks reads the image.
        TCanvas canvas(&image);
        canvas.FillRect(image.rect(), CaptionColor(true));
        canvas.Painter().setFont(CaptionFont());
        canvas.SetTextColor(CaptionTextColor(true));
        DrawCaptionText(canvas, image.rect(), caption);
    }
    return TextMarks(image);
}

/// Shows the box, and once it is in front, has the check work it; the check must close it.
void WhileInFront(const std::function<void()>& show, const std::function<void(QMessageBox& box)>& check)
{
    // The timer is set before show() blocks, and fires once the box's modal loop handles events.
    // It holds its own copy of the check.
    QTimer::singleShot(0, [check] {
        // The pointer turns null if the box is deleted, which can happen during either wait or the
        // check itself, so it is tested again after each.
        const QPointer box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_TRUE(box);
        EXPECT_TRUE(WaitFor([&] { return box && ActiveWindow() == IdOf(*box) && box->isActiveWindow(); }));
        if (box)
            check(*box);
        // A click reaches the box by way of the X server, so the box may still be up when the
        // check returns. If it stays for five seconds it is closed here, as show() would otherwise
        // not return and the test run would hang.
        if (box && !WaitFor([&] { return !box || !box->isVisible(); }, std::chrono::seconds(5))) {
            ADD_FAILURE() << "The box stayed up";
            box->close();
        }
    });
    show();
}

/// The screen's pixels of the box's caption, less its close button.
QImage CaptionTextOnScreen(const QRect& window)
{
    const QRect caption = CaptionRectOf(Style, window.size());
    const TCaptionLayout layout = LayOutCaption(Style, Icons, caption.size());
    QRect text = caption.translated(window.topLeft());
    // The layout is relative to the caption, so the button's left edge is also the width of what
    // lies before it: a button at 280 leaves columns 0 to 279.
    text.setWidth(layout.Buttons.front().Rect.left());
    return Screenshot(text);
}

// The button's centre in screen coordinates, from three nested offsets: a window at (100, 200), a
// caption at (3, 3) in it and a button centred on (280, 9) in that give (383, 212).
QPoint CloseButtonOf(const QRect& window)
{
    const QRect caption = CaptionRectOf(Style, window.size());
    const TCaptionLayout layout = LayOutCaption(Style, Icons, caption.size());
    return window.topLeft() + caption.topLeft() + layout.Buttons.front().Rect.center();
}

} // namespace

TEST(MessageBox, ShowsItsWholeCaptionBesideOnlyACloseButtonInAFrameOfItsOwn)
{
    struct TCase {
        const char* Caption;
        const char* Text;
    };
    // The last caption is far longer than its text, so a box sized by its text alone would cut it
    // short.
    const TCase cases[] = {
        {"Quor", "Exited Edit Mode."},
        {"Quor: Two -", "File Moved!"},
        {"Quor: A Song Whose Title Goes On And On, And Then Some More - The Band With The Long Name", "Song Deleted."},
    };
    for (const auto& [caption, text] : cases) {
        WhileInFront(
            [&] { MessageBox(text, caption); },
            [&](QMessageBox& box) {
                const TWindowId id = IdOf(box);
                // The window manager reports here the borders that it adds around a window. Four
                // zeros mean that it adds none, so the caption on the screen is the one the box
                // draws within its own rectangle.
                const QString extents = WindowProperty(id, "_NET_FRAME_EXTENTS");
                EXPECT_TRUE(extents.endsWith("= 0, 0, 0, 0")) << caption << ": " << qUtf8Printable(extents);
                const QRect window = WindowRect(id);
                const TCaptionLayout layout = LayOutCaption(Style, Icons, CaptionRectOf(Style, window.size()).size());
                // A failure here leaves this lambda but not the test, with the box still up;
                // WhileInFront then closes it after its wait.
                ASSERT_EQ(layout.Buttons.size(), 1) << caption;
                const int closeButton = layout.Buttons.front().Rect.width();
                EXPECT_GE(window.width(), QFontMetrics(CaptionFont()).horizontalAdvance(caption) + closeButton
                                              + 2 * FrameMetrics::DialogFrame)
                    << caption;

                const QImage expected = ExpectedTextMarks(caption, CaptionRectOf(Style, window.size()).height());
                QImage shown;
                // The screen may lag behind the window, so screenshots are taken until one
                // matches. The assignment keeps the latest for the failure message.
                const bool whole = WaitFor([&] { return (shown = TextMarks(CaptionTextOnScreen(window))) == expected; },
                                           std::chrono::seconds(5));
                EXPECT_TRUE(whole) << caption << ": " << shown.width() << " columns of text on the screen, "
                                   << expected.width() << " expected";
                if (!whole) {
                    // This is a new screenshot in its own colours and uncropped, while the
                    // expected image holds black and white marks.
                    CaptionTextOnScreen(window).save(TempPath("shown.png"));
                    expected.save(TempPath("expected.png"));
                }

                // Halfway across and 10 pixels down lies on the caption, away from the close
                // button at its right. The window must follow the pointer exactly, 30 pixels left
                // and 40 down.
                const QPoint onCaption = window.topLeft() + QPoint(window.width() / 2, 10);
                PointerDrag(onCaption, onCaption + QPoint(-30, 40));
                EXPECT_TRUE(WaitFor([&] { return WindowRect(id).topLeft() == window.topLeft() + QPoint(-30, 40); }))
                    << caption << ": " << testing::PrintToString(WindowRect(id));

                PointerClick(CloseButtonOf(WindowRect(id)));
            });
    }
}

TEST(MessageBox, IsNeverWiderThanTheScreen)
{
    // The phrase has 38 characters, so the caption has 760.
    const QString caption = QString("A Caption Far Too Long For Any Screen ").repeated(20);
    WhileInFront([&] { MessageBox("Text", caption); },
                 [&](QMessageBox& box) {
                     const QRect window = WindowRect(IdOf(box));
                     // The whole rectangle must fit, so a box of allowed width that hangs over an
                     // edge fails too.
                     EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(window))
                         << testing::PrintToString(window);
                     PointerClick(CloseButtonOf(window));
                 });
}

TEST(MessageBox, ShowsAllOfItsTextAndBreaksOnlyAWordTooWideForTheScreen)
{
    constexpr QChar zeroWidthSpace(0x200B);
    const QString sentences = QString("Wraps at its spaces. ").repeated(12);
    // At 223 characters this path is nearly as long as the word that is too wide, yet it must be
    // shown without added breaks.
    const QString folders = "/tmp/" + QString("Folder/").repeated(30) + "Song.mp3";
    // The box grows past half the screen for the first, but cannot grow to the width of the second.
    const QString wideWord = QString(90, u'B') + ".m3u";
    const QString tooWideWord = QString(240, u'A') + ".m3u";
    const QString sentence = " is too large to read, and so it stays closed.";
    struct TCase {
        QString Before;
        QString Word;
        QString After;
        /// Whether the word is shown with breaks in it.
        bool Broken;
    };
    const TCase cases[] = {
        // clang-format off
        // text before the word           word          text after it  broken
        {"File Moved!",                   "",           "",            false},
        {sentences,                       "",           "",            false},
        {"Cannot open file ",             folders,      "",            false},
        {"Cannot open file /tmp/",        wideWord,     "",            false},
        {"Cannot open file /tmp/quor/",   tooWideWord,  "",            true},
        {"",                              tooWideWord,  sentence,      true},
        // clang-format on
    };
    for (const auto& [before, word, after, broken] : cases) {
        const QString message = before + word + after;
        WhileInFront([&] { MessageBox(message, "Quor"); },
                     [&](QMessageBox& box) {
                         const QRect window = WindowRect(IdOf(box));
                         EXPECT_TRUE(QGuiApplication::primaryScreen()->availableGeometry().contains(window))
                             << qUtf8Printable(message) << ": " << testing::PrintToString(window);

                         // The label wraps its text as Qt's plain text does; the lines that it needs fit in it.
                         const auto* label = box.findChild<QLabel*>("qt_msgbox_label");
                         ASSERT_TRUE(label);
                         const QString shown = label->text();
                         const QRect room = label->contentsRect();
                         // The rectangle returned grows beyond the room when the wrapped text
                         // needs more, so comparing the two finds lines that would be cut off.
                         const QRect lines =
                             label->fontMetrics().boundingRect(room, int(label->alignment()) | Qt::TextWordWrap, shown);
                         EXPECT_TRUE(room.contains(lines))
                             << qUtf8Printable(message) << ": " << testing::PrintToString(lines) << " in "
                             << testing::PrintToString(room);
                         // A label may hold all its text and still reach past the edge of the box,
                         // so its place in the box is checked as well.
                         EXPECT_TRUE(box.rect().contains(QRect(label->mapTo(&box, QPoint()), label->size())))
                             << qUtf8Printable(message);
                         // A zero width space lets a line break without showing anything. With
                         // those removed the message must be back character for character, so
                         // nothing is lost or shortened.
                         EXPECT_EQ(QString(shown).remove(zeroWidthSpace), message);
                         EXPECT_EQ(shown != message, broken) << qUtf8Printable(message);
                         // With the text before and after the word unchanged, added breaks can lie
                         // only within the word.
                         EXPECT_TRUE(shown.startsWith(before) && shown.endsWith(after)) << qUtf8Printable(shown);

                         PointerClick(CloseButtonOf(window));
                     });
    }
}

TEST(MessageBox, CloseButtonAnswersAsTheEscapeKeyDoes)
{
    // Starts as true, so that the false expected below must come from the box.
    bool answer = true;
    WhileInFront([&] { answer = AskYesNo("Delete?"); },
                 [&](QMessageBox& box) { PointerClick(CloseButtonOf(WindowRect(IdOf(box)))); });
    EXPECT_FALSE(answer);
}
