#include "app/GradientForm.h"
#include "support/Desktop.h"
#include "support/Windows.h"
#include "toolkit/component/Reader.h"
#include "toolkit/component/Writer.h"

namespace {

class GradientForm : public testing::Test {
protected:
    void SetUp() override
    {
        ReadComponentFile(&Form, QUOR_SOURCE_DIR "/tests/app/GradientForm.form");
        Application().SetMainForm(&Form);
        Application().SetTitle("Framed");
        ShowAndWait(&Form);
        Window = AwaitWindow("^Framed$");
    }

    [[nodiscard]] bool Reaches(const QRect& bounds) const
    {
        return WaitFor([&] { return WindowRect(Window) == bounds && Form.Bounds() == bounds; });
    }

    [[nodiscard]] static bool Shows(QPoint point, const QColor& color)
    {
        return WaitFor([&] { return Screenshot().pixelColor(point) == color; });
    }

    [[nodiscard]] bool HasState(const char* state, bool on = true) const
    {
        return WaitFor([&] { return WindowProperty(Window, "_NET_WM_STATE").contains(state) == on; });
    }

    TGradientForm Form;
    TWindowId Window;
};

} // namespace

TEST_F(GradientForm, FrameIsWorkedWithThePointer)
{
    PointerDrag({350, 212}, {400, 252});
    ASSERT_TRUE(Reaches({250, 240, 300, 200}));
    PointerDrag({251, 438}, {201, 458});
    ASSERT_TRUE(Reaches({200, 240, 350, 220}));

    QObject::connect(&Form, &TForm::SizeLimitsWanted, [](TSizeLimits& limits) {
        limits.MaxPosition = {100, 100};
        limits.MaxSize = {500, 400};
    });
    PointerClick({518, 252});
    ASSERT_TRUE(Reaches({100, 100, 500, 400}));
    PointerClick({568, 112});
    ASSERT_TRUE(Reaches({200, 240, 350, 220}));

    PointerClick({502, 252});
    ASSERT_TRUE(HasState("HIDDEN") && WaitFor([] { return !TApplication::Active(); }));
    Xdotool({"windowactivate", Window});
    ASSERT_TRUE(WaitFor([&] { return Form.WindowState() == TForm::wsNormal; }));
    ASSERT_TRUE(Shows({536, 252}, Qt::black));
    PointerClick({536, 252});
    EXPECT_TRUE(WaitFor([] { return Application().IsTerminated(); }));
}

TEST_F(GradientForm, CaptionInEachBorderStyleFollowsActivation)
{
    EXPECT_EQ(Form.GradientColors(), 64);
    TForm other;
    other.SetBounds({600, 500, 100, 100});
    const std::pair<TForm::TFormBorderStyle, int> frames[] = {
        {TForm::bsSingle, 3},     {TForm::bsSizeable, 4},    {TForm::bsDialog, 3},
        {TForm::bsToolWindow, 3}, {TForm::bsSizeToolWin, 4},
    };
    for (const auto& [style, frame] : frames) {
        Form.SetBorderStyle(style);
        const QPoint start(200 + frame, 200 + frame);
        const QPoint stop(499 - frame, 200 + frame);
        ShowAndWait(&Form);
        EXPECT_TRUE(Shows(start, Qt::red) && Shows(stop, Qt::blue)) << style;
        ShowAndWait(&other);
        EXPECT_TRUE(Shows(start, Qt::black) && Shows(stop, ToQColor(clInactiveCaption))) << style;
    }

    Form.SetBorderStyle(TForm::bsNone);
    ShowAndWait(&Form);
    EXPECT_TRUE(Shows({203, 203}, ToQColor(clBtnFace)));
}

TEST_F(GradientForm, CaptionFollowsItsProperties)
{
    const QPoint start(204, 204);
    Form.SetPaintGradient(TGradientForm::gfpNever);
    EXPECT_TRUE(Shows(start, ToQColor(clActiveCaption)));
    Form.SetPaintGradient(TGradientForm::gfpActive);
    EXPECT_TRUE(Shows(start, Qt::red));

    // The handler may paint, and may take the text's place.
    Form.OnCaptionPaint = [](TObject*, TCanvas& canvas, QRect& text) {
        canvas.FillRect(text, clYellow);
        text = {};
    };
    Form.SetGradientStartColor(clLime);
    EXPECT_TRUE(Shows(start, Qt::green));
    EXPECT_TRUE(Shows({300, 212}, Qt::yellow));

    TForm other;
    other.SetBounds({600, 500, 100, 100});
    ShowAndWait(&other);
    EXPECT_TRUE(Shows(start, ToQColor(clInactiveCaption)));
}

TEST_F(GradientForm, StopColourOfTheSystemIsTheDefault)
{
    Form.SetGradientStopColor(clPurple);
    EXPECT_TRUE(WriteComponentText(&Form).contains("GradientStopColor = clPurple"));
    Form.SetGradientStopColor(clActiveCaption);
    EXPECT_FALSE(WriteComponentText(&Form).contains("GradientStopColor"));
}

TEST_F(GradientForm, TopmostAndTaskbarChangeOnTheLiveWindowAndSurviveHiding)
{
    Form.SetTopmost(true);
    Application().SetTaskbarButton(false);
    EXPECT_TRUE(HasState("ABOVE") && HasState("SKIP_TASKBAR"));

    Form.Hide();
    ASSERT_TRUE(WaitFor([] { return FindWindow("^Framed$").isEmpty(); }));
    Form.Show();
    EXPECT_EQ(AwaitWindow("^Framed$"), Window);
    EXPECT_TRUE(HasState("ABOVE") && HasState("SKIP_TASKBAR"));

    Form.SetTopmost(false);
    EXPECT_TRUE(HasState("ABOVE", false));
}
