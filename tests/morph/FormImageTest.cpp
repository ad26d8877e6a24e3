/*
 * Checks that a form writes an image of itself as component text when it is destroyed and comes
 * back from that image when it is made again. The image carries changed properties and must leave
 * the event handlers working, although other components hook into them. Failed reads and writes
 * are provoked and must end in a message, with the form still created or destroyed as usual. The
 * log outlives the forms, so calls made during construction and destruction can be checked.
 */
#include "controls/QCoolForm.h"
#include "morph/FormStorage.h"
#include "morph/designer/FormDsg.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/Windows.h"
#include "toolkit/component/Classes.h"
#include "toolkit/component/Reader.h"
#include "toolkit/widgets/Buttons.h"

#include <QDir>

using testing::ElementsAre;

namespace {

QStringList Log;
/// Makes the form's image fail halfway through.
bool BreakImage = false;

/// A form whose events pass through two stores, the window shaper and the designer.
class TImagedForm : public TForm {
    Q_OBJECT
    Q_PROPERTY(int Fragile READ Fragile WRITE SetFragile)

public:
    TImagedForm()
    {
        RegisterClasses<TButton, TFormDsg, TFormStorage, TPopupMenu, TQCoolForm>();
        ReadComponentText(this, uR"(
            object Imaged: TImagedForm
              BorderStyle = bsSingle ClientWidth = 200 ClientHeight = 100 Color = clRed
              OnCreate = FormCreate OnShow = FormShow OnPaint = FormPaint OnDestroy = FormDestroy
              object Ok: TButton Left = 10 OnClick = OkClick end
              object Settings: TFormStorage Options = [] StoredProps.Strings = ('Ok.Caption') end
              object Shaper: TQCoolForm ShowTitleBar = True Mask.Data = {} end
              object Menu: TPopupMenu end
              object Dsg: TFormDsg FileName = '/elsewhere/Layout.old' PopUpMenu = Menu end
              object Spare: TFormStorage Active = False end
            end)");
        // Raised by hand after the text is read, since the handler named there is connected only
        // then.
        OnCreate(this);
    }

    TField<TButton> Ok{this, "Ok"};
    TField<TQCoolForm> Shaper{this, "Shaper"};
    TField<TFormDsg> Dsg{this, "Dsg"};

    int Fragile() const
    {
        if (BreakImage)
            throw Exception("Broken");
        return 0;
    }
    void SetFragile(int) {}

public Q_SLOTS:
    void FormCreate(TObject*) { Log.append("create"); }
    void FormShow(TObject*) { Log.append("show"); }
    void FormPaint(TObject*) { Canvas()->FillRect({150, 0, 5, 5}, clLime); }
    void FormDestroy(TObject*) { Log.append("destroy"); }
    void OkClick(TObject*) { Log.append("click"); }
};

QString ImageFile()
{
    // Only the base name of the designer's FileName counts: /elsewhere/Layout.old becomes
    // Layout.RFE in the data directory.
    return DataDirectory() + "/Layout.RFE";
}

} // namespace

TEST(FormImage, BringsBackAWorkingForm)
{
    auto form = MakeOwned<TImagedForm>();
    QImage mask(200, 100, QImage::Format_RGB32);
    mask.fill(Qt::black);
    mask.setPixelColor(199, 99, Qt::white);
    form->Shaper->Mask()->Bitmap()->SetImage(mask);
    form->Shaper->SetMasked(true);
    form->SetColor(clBtnFace);
    form->Ok->SetLeft(60);
    // Taken now, because this form is gone by the time the loop compares them.
    const QSize size = form->Bounds().size();
    const QRegion shape = form->Region();

    // The first turn reads the image of a form made from text, the second the image of a form that
    // itself came from an image. A handler that was lost or connected twice on the way would show
    // in the log.
    for (const QString caption : {"first", "second"}) {
        form.reset();
        Log.clear();
        form = MakeOwned<TImagedForm>();
        ShowAndWait(form.get());
        ClickMouse(form->Ok);
        EXPECT_THAT(Log, ElementsAre("create", "show", "click"));
        EXPECT_EQ(form->Ok->Left(), 60);
        EXPECT_EQ(form->Color(), clBtnFace);
        EXPECT_EQ(form->Bounds().size(), size);
        EXPECT_EQ(form->Region(), shape);
        EXPECT_EQ(Grab(form.get()).pixelColor(152, 2), QColor(Qt::green));
        EXPECT_EQ(form->Dsg->PopUpMenu(), form->FindComponent(u"Menu"));
        form->Ok->SetCaption(caption);
    }

    form.reset();
    EXPECT_EQ(Log.last(), "destroy");
    // Without the image the form is made from its text again, so the caption can come only from
    // the settings store.
    ASSERT_TRUE(QFile::remove(ImageFile()));
    form = MakeOwned<TImagedForm>();
    form->Show();
    EXPECT_EQ(form->Ok->Caption(), "second") << "the store from the image has saved";
}

TEST(FormImage, OneThatCannotBeReadIsReportedAndDropped)
{
    const TDialogAnswers answers;
    // The first image lacks its closing end, and the second names a class that is not registered.
    for (const char* image : {"object Imaged: TImagedForm", "object Imaged: TImagedForm object X: TUnknown end end"}) {
        QDir().mkpath(DataDirectory());
        WriteFile(ImageFile(), image);
        // The form of the previous turn has logged its destruction by now.
        Log.clear();
        const auto form = MakeOwned<TImagedForm>();
        EXPECT_THAT(Log, ElementsAre("create"));
        EXPECT_FALSE(FileExists(ImageFile()));
    }
    EXPECT_EQ(answers.Messages, QStringList(2, "Error While Loading Form Image from Disk !!! "));
    EXPECT_EQ(answers.Captions, QStringList(2, "Dsg"));
}

TEST(FormImage, AFailedWriteIsReportedAndTheFormStillWindsDown)
{
    const TDialogAnswers answers;
    // A directory in the place of the image file makes the write fail.
    QDir().mkpath(ImageFile());
    MakeOwned<TImagedForm>().reset();
    EXPECT_THAT(Log, ElementsAre("create", "destroy"));
    EXPECT_THAT(answers.Messages, ElementsAre("Error While Writing Form Image to Disk !!! "));
    EXPECT_THAT(answers.Captions, ElementsAre("Imaged"));
}

TEST(FormImage, AFailedWriteLeavesTheOldImageWhole)
{
    const TDialogAnswers answers;
    MakeOwned<TImagedForm>().reset();
    const QByteArray image = ReadFile(ImageFile());
    ASSERT_TRUE(image.contains("Ok: TButton"));

    auto form = MakeOwned<TImagedForm>();
    form->Ok->SetLeft(60);
    // Raised just for the destruction, so that writing breaks off when a whole image from the
    // first form is already on disk.
    BreakImage = true;
    form.reset();
    BreakImage = false;
    EXPECT_THAT(answers.Messages, ElementsAre("Error While Writing Form Image to Disk !!! "));
    EXPECT_EQ(ReadFile(ImageFile()), image);
}

#include "FormImageTest.moc"
