#include "app/GradientForm.h"
#include "support/Desktop.h"
#include "support/Windows.h"
#include "toolkit/component/Reader.h"

namespace {

class GradientForm : public testing::Test {
protected:
    void SetUp() override
    {
        ReadComponentText(&Form, uR"(
            object Form: TGradientForm
              Left = 200 Top = 200 Width = 300 Height = 200 Caption = 'Gradient'
              GradientStartColor = clRed GradientStopColor = clBlue GradientColors = 7
            end)");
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

TEST_F(GradientForm, CaptionFollowsActivationAndItsProperties)
{
    const QPoint start(204, 204);
    const QPoint stop(495, 204);
    EXPECT_EQ(Form.GradientColors(), 64);
    EXPECT_TRUE(Shows(start, Qt::red));
    EXPECT_TRUE(Shows(stop, Qt::blue));

    TForm other;
    other.SetBounds({600, 500, 100, 100});
    ShowAndWait(&other);
    EXPECT_TRUE(Shows(start, Qt::black));
    Form.SetPaintGradient(TGradientForm::gfpActive);
    EXPECT_TRUE(Shows(start, ToQColor(clInactiveCaption)));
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
