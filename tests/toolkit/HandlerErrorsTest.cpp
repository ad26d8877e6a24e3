#include "support/Desktop.h"
#include "support/Windows.h"
#include "toolkit/widgets/Frame.h"
#include "toolkit/widgets/PaintBox.h"
#include "toolkit/widgets/Timer.h"

using testing::ElementsAre;

namespace {

/// Where a handler raises an error.
enum class TPlace { Nowhere, Paint, MouseDown, CloseButton, Timer };

struct TErrorCase {
    const char* Name;
    TPlace Place;
    /// Whether the handler is made to raise again while the box is up.
    bool Repeats;
};

const TErrorCase ErrorCases[] = {
    // clang-format off
    // name          place                  repeats
    {"Paint",        TPlace::Paint,         true},
    {"MouseDown",    TPlace::MouseDown,     false},
    {"CloseButton",  TPlace::CloseButton,   false},
    {"Timer",        TPlace::Timer,         true},
    // clang-format on
};

/// Shows where its caption's close button is.
class TFramedForm : public TForm {
public:
    QPoint CloseButtonOnScreen() const
    {
        for (const TCaptionLayout::TButton& button : CaptionLayout().Buttons) {
            if (button.Kind == TCaptionButton::Close)
                return Bounds().topLeft() + GetCaptionRect().topLeft() + button.Rect.center();
        }
        return {};
    }
};

/// A form with a painted box and a timer, whose handlers raise where they are told to.
class TFailingForm {
public:
    TFailingForm()
    {
        Form.SetBorderStyle(TForm::bsSingle);
        Form.SetBounds({100, 100, 200, 150});
        Form.OnCloseQuery = [this](TObject*, bool&) { RaiseIf(TPlace::CloseButton); };
        Box->SetParent(&Form);
        Box->SetBounds({10, 10, 100, 100});
        Box->OnPaint = [this](TObject*, TCanvas& canvas) {
            RaiseIf(TPlace::Paint);
            canvas.FillRect({0, 0, 100, 100}, Color);
        };
        Box->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
            RaiseIf(TPlace::MouseDown);
            ++Presses;
        };
        Ticker->SetEnabled(false);
        Ticker->SetInterval(5);
        Ticker->OnTimer = [this](TObject*) { RaiseIf(TPlace::Timer); };
    }

    void RaiseIf(TPlace place)
    {
        if (Failing != place)
            return;
        ++Raised;
        throw Exception(Message);
    }

    void Provoke(TPlace place)
    {
        if (place == TPlace::Paint)
            Box->Invalidate();
        else if (place == TPlace::MouseDown)
            PointerClick(BoxMiddle());
        else if (place == TPlace::CloseButton)
            PointerClick(Form.CloseButtonOnScreen());
        else if (place == TPlace::Timer)
            Ticker->SetEnabled(true);
    }

    QPoint BoxMiddle() const { return Box->ClientToScreen({50, 50}); }

    [[nodiscard]] bool Shows(TColor color) const
    {
        return WaitFor([&] { return Screenshot().pixelColor(BoxMiddle()) == ToQColor(color); });
    }

    TFramedForm Form;
    TPaintBox* Box = new TPaintBox(&Form);
    TTimer* Ticker = new TTimer(&Form);
    TColor Color = clRed;
    TPlace Failing = TPlace::Nowhere;
    QString Message;
    int Raised = 0;
    int Presses = 0;
};

} // namespace

// The paint, the close button and the timer are called from Qt's frames; a control's mouse handler from the router.
TEST(HandlerError, GivesOneBoxAndLeavesTheWindowPaintingAndTakingInput)
{
    TFailingForm window;
    ShowAndWait(&window.Form);
    ASSERT_TRUE(window.Shows(clRed));

    for (const auto& [name, place, repeats] : ErrorCases) {
        SCOPED_TRACE(name);
        TDialogAnswers answers;
        answers.WhileMessageIsUp = [&] {
            if (repeats) {
                const int before = window.Raised;
                window.Provoke(place);
                EXPECT_TRUE(WaitFor([&] { return window.Raised > before; }));
            }
            window.Failing = TPlace::Nowhere;
            window.Ticker->SetEnabled(false);
        };

        window.Message = QString("%1 failed").arg(name);
        window.Failing = place;
        window.Provoke(place);
        ASSERT_TRUE(WaitFor([&] { return window.Failing == TPlace::Nowhere && !answers.Messages.isEmpty(); }));

        window.Color = window.Color == clBlue ? clGreen : clBlue;
        window.Box->Invalidate();
        EXPECT_TRUE(window.Shows(window.Color));
        const int presses = window.Presses;
        PointerClick(window.BoxMiddle());
        EXPECT_TRUE(WaitFor([&] { return window.Presses == presses + 1; }));
        EXPECT_TRUE(window.Form.Visible());
        EXPECT_THAT(answers.Messages, ElementsAre(window.Message));
    }
}
