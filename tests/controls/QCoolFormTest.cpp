/*
 * Checks how a component cuts its form to the shape of a mask picture, makes room for a title bar
 * and paints a background picture. The fixture gives the form a yellow corner pixel to paint and
 * prepares a red picture with a blue block, whose outline the tests expect as the form's region.
 * Loading a mask only prepares the shape; it is applied while Masked is set.
 */
#include "controls/QCoolForm.h"

#include "support/Windows.h"
#include "toolkit/component/Classes.h"
#include "toolkit/component/Reader.h"

namespace {

class QCoolForm : public testing::Test {
protected:
    QCoolForm()
    {
        Form->OnPaint = [this](TObject*) { Form->Canvas()->FillRect({0, 0, 1, 1}, clYellow); };
        Shaper = new TQCoolForm(Form.get());
        Picture.fill(Qt::red);
        TCanvas(&Picture).FillRect({9, 10, 31, 20}, clBlue);
    }

    TOwned<TForm> Form = MakeOwned<TForm>();
    TQCoolForm* Shaper = nullptr;
    QImage Picture{200, 100, QImage::Format_RGB32};
    // The block is filled from column 9, but the region expected for it starts at column 10.
    const QRegion Shape{10, 10, 30, 20};
};

} // namespace

TEST_F(QCoolForm, ShapesTheFormOnlyWhileThereIsAShape)
{
    // Masked stays false as long as there is no mask to apply.
    Shaper->SetMasked(true);
    EXPECT_FALSE(Shaper->Masked());
    Shaper->Mask()->Bitmap()->SetImage(Picture);
    EXPECT_EQ(Shaper->MaskData(), 1);
    EXPECT_EQ(Shaper->Mask()->Image().pixelColor(20, 20), Qt::black);
    EXPECT_EQ(Form->Region(), QRegion());
    EXPECT_FALSE(Form->Visible());

    Shaper->SetMasked(true);
    Shaper->Mask()->Bitmap()->SetMonochrome(true);
    EXPECT_TRUE(Shaper->Mask()->Bitmap()->Monochrome());
    // Making the bitmap monochrome after the mask was applied leaves the region as it was.
    EXPECT_EQ(Form->Region(), Shape);

    Shaper->SetMask(nullptr);
    EXPECT_FALSE(Shaper->Masked());
    EXPECT_EQ(Form->Region(), QRegion());
}

TEST_F(QCoolForm, TheShapeFollowsTheTitleBarOnce)
{
    Shaper->Mask()->Bitmap()->SetImage(Picture);
    Shaper->SetMasked(true);
    Form->SetSize({200, 100});
    // The second pass proves that the title bar is counted once: the height goes from 100 to 122
    // and not on to 144. The shape moves 3 to the right and 22 down with the client area, and the
    // bar's own rectangle joins it.
    for (int repeat = 0; repeat < 2; ++repeat) {
        Shaper->SetShowTitleBar(true);
        EXPECT_EQ(Form->BorderStyle(), TForm::bsSingle);
        EXPECT_EQ(Form->Bounds().size(), QSize(200, 122));
        EXPECT_EQ(Form->Region(), Shape.translated(3, 22) + QRect(3, 3, 199, 18));
    }
    for (int repeat = 0; repeat < 2; ++repeat) {
        Shaper->SetShowTitleBar(false);
        EXPECT_EQ(Form->BorderStyle(), TForm::bsNone);
        EXPECT_EQ(Form->Bounds().size(), QSize(196, 100));
        // The region is compared inside the client area only.
        EXPECT_EQ(Form->Region() & Form->ClientRect(), Shape);
    }
    EXPECT_TRUE(Form->Visible());

    Shaper->ClearMask();
    EXPECT_EQ(Shaper->MaskData(), 0);
    EXPECT_EQ(Form->Bounds().size(), QSize(282, 101));
    EXPECT_TRUE(Form->Visible());
}

TEST_F(QCoolForm, TheFormNeverShrinksIntoItsShape)
{
    Form->SetBorderStyle(TForm::bsNone);
    Form->SetSize({42, 100});
    for (int repeat = 0; repeat < 5; ++repeat)
        Shaper->Mask()->Bitmap()->SetImage(Picture);
    // The shape ends at 10 + 30 = 40 and 10 + 20 = 30, and the client area stops there however
    // often the mask is loaded.
    EXPECT_EQ(Form->ClientRect().size(), QSize(40, 30));
    Shaper->SetShowTitleBar(true);
    EXPECT_EQ(Form->ClientRect().size(), QSize(40, 30));
}

TEST_F(QCoolForm, PaintsAChosenPictureUnderTheFormsOwnPainting)
{
    ASSERT_TRUE(Picture.save(TempPath("back.bmp")));
    TDialogAnswers answers;
    // The answers are used up in order: a good file, one that breaks off after its first two
    // bytes, and none for the third dialog, which therefore counts as cancelled.
    answers.Files = {{TempPath("back.bmp")}, {MakeFile("broken.bmp", "BM")}};
    EXPECT_TRUE(Shaper->OpenPicture());
    EXPECT_THROW(Shaper->OpenPicture(), EReadError);
    EXPECT_FALSE(Shaper->OpenMask());

    ShowAndWait(Form.get());
    // The failed load in between has left the first picture and the size taken from it in place.
    EXPECT_EQ(Form->ClientRect(), Picture.rect());
    EXPECT_EQ(Form->PixelAt({20, 20}), clBlue);
    EXPECT_EQ(Form->PixelAt({0, 0}), clYellow);

    Form->SetColor(clGreen);
    Shaper->ClearPicture();
    Form->SetColor(clNavy);
    // Clearing paints the background in the colour that the form has at that moment, so the later
    // navy does not show here.
    EXPECT_EQ(Form->PixelAt({20, 20}), clGreen);
}

TEST_F(QCoolForm, AnIconIsNoMask)
{
    Shaper->Mask()->SetIcon(Picture);
    EXPECT_TRUE(Shaper->Mask()->IsEmpty());
    EXPECT_EQ(Shaper->MaskData(), 0);
    // The owner has to be a form; another component is refused.
    EXPECT_THROW(TQCoolForm{Shaper}, EInvalidCast);
}

TEST_F(QCoolForm, AStoredMaskMakesRoomForTheTitleBar)
{
    RegisterClasses<TQCoolForm>();
    ReadComponentText(Form.get(), uR"(object Main: TForm
        BorderStyle = bsDialog
        ClientHeight = 116
        object MaskForm: TQCoolForm
          ShowTitleBar = True
          Mask.Data = {}
        end
      end)");
    // The title bar adds its 22 rows to the 116 that were stored, while the stored border style is
    // kept.
    EXPECT_EQ(Form->ClientHeight(), 138);
    EXPECT_EQ(Form->BorderStyle(), TForm::bsDialog);
    EXPECT_FALSE(Form->Visible());
}
