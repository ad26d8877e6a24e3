/*
 * Works the inspector's editors as a user would: opens one for an object or a typed value, clicks
 * and types in its window, then checks what the object holds. A modal editor blocks its caller, so
 * the user's steps are queued beforehand with a zero timer and run in the window's own event loop.
 * TDialogAnswers stands in for the user in file dialogs and message boxes, and its answers must be
 * set before the click that needs them. The data set editor is not modal and outlives the call
 * that opens it.
 */
#include "inspector/editors/ClassEditors.h"

#include "inspector/editors/DataSetEditor.h"
#include "inspector/editors/PictureEditor.h"
#include "inspector/editors/StringListEditor.h"
#include "platform/Files.h"
#include "support/Database.h"
#include "support/Windows.h"
#include "toolkit/widgets/Timer.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QPushButton>
#include <QTableView>
#include <QTimer>

namespace {

constexpr auto Invalid = "This object is invalid.";

// Looks at the application's newest component and gives null if that is not a TEditor, which is
// also how a closed editor is recognised.
template <typename TEditor>
TEditor* OpenEditor()
{
    return qobject_cast<TEditor*>(Application().Components().value(Application().Components().size() - 1));
}

/// Edits the object, with the steps as the user's part in its modal window. They must close it.
template <typename TEditor>
void Edit(TObject* object, const std::function<void(TEditor*)>& steps)
{
    // Capturing by reference works because EditObject returns only after the steps have closed the
    // window, so steps is still alive when the timer fires.
    QTimer::singleShot(0, [&] {
        ShowAndWait(OpenEditor<TEditor>());
        steps(OpenEditor<TEditor>());
    });
    EditObject(object);
    EXPECT_EQ(OpenEditor<TEditor>(), nullptr);
}

// Must be called before the dialog is opened. The steps are copied, since this function returns
// before the timer fires.
template <typename TDialog>
void InNextDialog(std::function<void(TDialog*)> steps)
{
    QTimer::singleShot(0, [steps] { steps(qobject_cast<TDialog*>(QApplication::activeModalWidget())); });
}

void Click(TForm* editor, QStringView button)
{
    ClickMouse(As<TControl>(editor->FindComponent(button)));
}

// The suffix of the name decides the image format that Qt writes.
QString MakePictureFile(const QString& name)
{
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(TempPath(name));
    return TempPath(name);
}

TEST(ClassEditors, TheFirstRegisteredClassThatFitsGetsItsLatestEditor)
{
    TTimer timer;
    const TStringList list;
    EXPECT_TRUE(HasClassEditor(&list));
    EXPECT_FALSE(HasClassEditor(&timer));
    EXPECT_FALSE(HasClassEditor(nullptr));
    // An object without an editor is left alone, with no error.
    EditObject(&timer);

    QString calls;
    RegisterClassEditor(TComponent::staticMetaObject, [&](TObject*) { calls += "replaced"; });
    RegisterClassEditor(TTimer::staticMetaObject, [&](TObject*) { calls += "later"; });
    RegisterClassEditor(TComponent::staticMetaObject, [&](TObject* object) { calls += ClassName(object); });
    EditObject(&timer);
    // TComponent was registered before TTimer and fits a timer too, so "later" is never called.
    // Its second registration replaced the first, which leaves the one that adds the class name.
    EXPECT_EQ(calls, "TTimer");
}

TEST(ClassEditors, TypeEditorsGoByTheExactName)
{
    QColor shown;
    InNextDialog<QColorDialog>([&](QColorDialog* dialog) {
        shown = dialog->currentColor();
        dialog->reject();
    });
    FindTypeEditor("TColor")(QVariant::fromValue(clBlue));
    EXPECT_EQ(shown, QColor(Qt::blue));

    RegisterTypeEditor("TFont", [&](const QVariant&) { shown = Qt::red; });
    FindTypeEditor("TFont")({});
    EXPECT_EQ(shown, QColor(Qt::red));
    // The lookup is case-sensitive, and an unknown name gives an empty function.
    EXPECT_FALSE(FindTypeEditor("tfont"));
}

TEST(ClassEditors, AnAppliedFontOutlastsCancel)
{
    TFont font;
    InNextDialog<QFontDialog>([&](QFontDialog* dialog) {
        dialog->setCurrentFont(QFont("Liberation Sans", 14));
        // Apply writes size 14 to the font while the dialog is still open. The 20 chosen next is
        // dropped by reject.
        dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Apply)->click();
        EXPECT_EQ(font.Size(), 14);
        dialog->setCurrentFont(QFont("Liberation Sans", 20));
        dialog->reject();
    });
    EditObject(&font);
    EXPECT_EQ(font.Size(), 14);

    InNextDialog<QFontDialog>([](QFontDialog* dialog) {
        dialog->setCurrentFont(QFont("Liberation Sans", 20));
        dialog->accept();
    });
    // The value holds a pointer, so the type editor changes this very font.
    FindTypeEditor("TFont")(QVariant::fromValue(&font));
    EXPECT_EQ(font.Size(), 20);
}

TEST(ClassEditors, OnlyOkAfterALoadReplacesAPicture)
{
    TDialogAnswers answers;
    TPicture picture;
    picture.Bitmap()->SetSize({3, 2});
    // Used up in order: the first load gets junk, the save a name without a suffix, the second
    // load a real picture.
    answers.Files = {{MakeFile("junk.bmp", "junk")}, {TempPath("saved")}, {MakePictureFile("red.bmp")}};
    Edit<TPicturePropEdit>(&picture, [&](TPicturePropEdit* editor) {
        Click(editor, u"LoadButton");
        EXPECT_EQ(answers.Messages.size(), 1);
        // The junk was refused with a message, so there is nothing yet for OK to accept.
        EXPECT_FALSE(editor->PEDOKButton->Enabled());
        Click(editor, u"SaveButton");
        Click(editor, u"LoadButton");
        EXPECT_EQ(editor->Image1->Picture()->Width(), 16);
        Click(editor, u"PEDCancelButton");
    });
    EXPECT_EQ(picture.Width(), 3);
    // The save came after the failed load, so it holds the original 3 by 2 picture, under a name
    // completed with .bmp.
    EXPECT_EQ(QImage(TempPath("saved.bmp")).size(), QSize(3, 2));

    answers.Files = {{MakePictureFile("red.ico")}};
    Edit<TBitmapPropEdit>(picture.Bitmap(), [](TBitmapPropEdit* editor) {
        Click(editor, u"LoadButton");
        Click(editor, u"PEDOKButton");
    });
    // The original was 3 by 2, so a red pixel at (15, 15) proves that the loaded icon took its
    // place.
    EXPECT_EQ(picture.Image().pixel(15, 15), qRgb(255, 0, 0));
}

TEST(ClassEditors, OnlyOkChangesAStringList)
{
    TDialogAnswers answers;
    TStrings list;
    // The no-break space and the empty last line must both come through the memo unchanged.
    list.SetLines({"a\u00A0b", ""});
    answers.Files = {{TempPath("saved")}, {MakeFile("other.txt", "x\r\ny\r\n")}};
    Edit<Tf_StrListEd>(&list, [](Tf_StrListEd* editor) {
        Click(editor, u"BitBtn3");
        Click(editor, u"BitBtn4");
        EXPECT_EQ(editor->Memo1->Lines()->Lines(), (QStringList{"x", "y"}));
        Click(editor, u"BitBtn2");
    });
    // Each line ends in a line break, so the empty second line adds one of its own.
    EXPECT_EQ(ReadFile(TempPath("saved.txt")), "a\u00A0b\r\n\r\n");

    Edit<Tf_StrListEd>(&list, [](Tf_StrListEd* editor) {
        TypeText(editor, "lost");
        PressKey(editor, Qt::Key_Escape);
    });
    Edit<Tf_StrListEd>(&list, [](Tf_StrListEd* editor) {
        TypeText(editor, "new");
        // Return must start a new line in the memo and not press OK, which makes "new" a line
        // before the old first one.
        PressKey(editor, Qt::Key_Return);
        Click(editor, u"BitBtn1");
    });
    EXPECT_EQ(list.Lines(), (QStringList{"new", "a\u00A0b", ""}));
}

TEST(ClassEditors, ADataSetIsOpenedOnlyWithConsentAndShownUntilClosed)
{
    TDialogAnswers answers;
    TOwned<TTable> table = MakeSongTable();
    EditObject(table.get());
    EXPECT_EQ(answers.Messages, QStringList{"This table is inactive. Do you want to activate it?"});
    // Unless SayYes is set, the question is answered with no, so the table stays closed and no
    // window opens.
    EXPECT_FALSE(table->Active() || OpenEditor<TDSEdit>());

    answers.SayYes = true;
    EditObject(table.get());
    // The QPointer turns null when the window is deleted, which the last check waits for.
    const QPointer editor(OpenEditor<TDSEdit>());
    ASSERT_TRUE(editor);
    EXPECT_EQ(editor->Caption(), "Songs");
    const auto* view = static_cast<QTableView*>(editor->DBGrid1->EnsureWidget());
    EXPECT_EQ(view->model()->rowCount(), 2);
    table.reset();
    // Freeing the table takes the model from the grid, so the window that is still open shows no
    // dead data.
    EXPECT_EQ(view->model(), nullptr);
    editor->Close();
    EXPECT_TRUE(WaitFor([&] { return !editor; }));
}

TEST(ClassEditors, AnObjectThatIsFreedMeanwhileIsReported)
{
    auto font = std::make_unique<TFont>();
    InNextDialog<QFontDialog>([&](QFontDialog* dialog) {
        // The font goes while its dialog is up, so accepting must end in an error instead of a
        // write to freed memory.
        font.reset();
        dialog->accept();
    });
    EXPECT_EQ(ErrorOf([&] { EditObject(font.get()); }), Invalid);

    TDialogAnswers answers;
    auto list = std::make_unique<TStrings>();
    Edit<Tf_StrListEd>(list.get(), [&](Tf_StrListEd* editor) {
        list.reset();
        Click(editor, u"BitBtn1");
    });
    auto bitmap = std::make_unique<TBitmap>();
    answers.Files = {{MakePictureFile("red.bmp")}};
    Edit<TBitmapPropEdit>(bitmap.get(), [&](TBitmapPropEdit* editor) {
        Click(editor, u"LoadButton");
        bitmap.reset();
        Click(editor, u"PEDOKButton");
    });
    // One message each from the string list and the bitmap editor: their OK buttons report in a
    // message box, while the font and table cases throw to the caller.
    EXPECT_EQ(answers.Messages, (QStringList{Invalid, Invalid}));

    TOwned<TTable> table = MakeSongTable();
    answers.SayYes = true;
    // Frees the table while the question is still open, so the yes that follows comes too late to
    // activate it.
    answers.WhileMessageIsUp = [&] { table.reset(); };
    EXPECT_EQ(ErrorOf([&] { EditObject(table.get()); }), Invalid);
}

} // namespace
