#include "support/Desktop.h"
#include "controls/QCoolForm.h"
#include "controls/Slider.h"
#include "controls/TransparentButton.h"
#include "support/Windows.h"

TEST(SkinControls, WorkOnAShapedFormThatLetsOtherClicksThrough)
{
    QStringList clicks;
    const auto makeForm = [&](const QString& name) {
        auto form = MakeOwned<TForm>();
        form->SetBorderStyle(TForm::bsNone);
        form->SetBounds({100, 100, 300, 200});
        form->OnClick = [&clicks, name](TObject*) { clicks += name; };
        return form;
    };
    const auto behind = makeForm("behind");
    const auto form = makeForm("shaped");

    auto* button = new TTransparentButton(form.get());
    button->SetParent(form.get());
    button->Move({10, 10});
    button->OnClick = [&](TObject*) { clicks += "button"; };
    auto* slider = new TSlider(form.get());
    slider->SetParent(form.get());
    slider->SetBounds({10, 60, 231, 24});

    QImage mask(300, 200, QImage::Format_RGB32);
    mask.fill(Qt::white);
    TCanvas(&mask).FillRect({0, 0, 300, 100}, clBlack);
    auto* shaper = new TQCoolForm(form.get());
    shaper->Mask()->Bitmap()->SetImage(mask);
    shaper->SetMasked(true);
    ShowAndWait(behind.get());
    ShowAndWait(form.get());

    PointerDrag(slider->ClientToScreen({9, 12}), slider->ClientToScreen({114, 12}));
    EXPECT_TRUE(WaitFor([&] { return slider->Value() == 50 && !slider->ThumbTracking(); }));
    SendKey("Right");
    EXPECT_TRUE(WaitFor([&] { return slider->Value() == 60; }));

    for (const QPoint point : {QPoint(20, 20), QPoint(150, 20), QPoint(150, 130)}) {
        const qsizetype before = clicks.size();
        PointerClick(form->ClientToScreen(point));
        ASSERT_TRUE(WaitFor([&] { return clicks.size() > before; }));
    }
    EXPECT_EQ(clicks.join(' '), "button shaped behind");
}
