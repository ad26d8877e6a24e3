#include "support/Desktop.h"
#include "support/Windows.h"
#include "toolkit/component/Classes.h"
#include "toolkit/component/Reader.h"
#include "toolkit/widgets/Dialogs.h"
#include "toolkit/widgets/Edit.h"
#include "toolkit/widgets/MessageBoxes.h"
#include "toolkit/widgets/Screen.h"

#include <QApplication>
#include <QProcess>
#include <QTemporaryFile>
#include <QTimer>
#include <QWidget>

namespace {

TWindowId IdOf(const TForm& form)
{
    return IdOf(*form.Widget()->window());
}

/// The main form, and another form in front of it whose second box has the keyboard focus. Another program's window
/// stands beside them, which the window manager could choose when a window of the program's goes.
class Activation : public testing::Test {
protected:
    Activation()
    {
        Bystander.start("xmessage", {"-title", "Bystander", "-geometry", "+700+500", "Another program"});
        AwaitWindow("^Bystander$");
        RegisterClasses<TEdit>();
        ReadComponentText(&Main, uR"(
            object Main: TForm Left = 40 Top = 40 BorderStyle = bsSingle ClientWidth = 300 ClientHeight = 200 end)");
        ReadComponentText(&Other, uR"(
            object Other: TForm
              Left = 420 Top = 120 BorderStyle = bsSingle ClientWidth = 200 ClientHeight = 100
              object First: TEdit Left = 10 Top = 10 end
              object Second: TEdit Left = 10 Top = 40 end
            end)");
        Application().SetMainForm(&Main);
        ShowAndWait(&Main);
        ShowAndWait(&Other);
        Other.SetActiveControl(Second);
    }
    ~Activation() override { Application().SetMainForm(nullptr); }

    /// Once the modal window that comes up over the others has the desktop's focus, `close` takes it away.
    static void CloseWhenInFront(const std::function<void()>& close)
    {
        QTimer::singleShot(0, [close] {
            const auto inFront = [] {
                const QWidget* modal = QApplication::activeModalWidget();
                return modal && ActiveWindow() == IdOf(*modal);
            };
            EXPECT_TRUE(WaitFor(inFront));
            close();
        });
    }

    QProcess Bystander;
    TForm Main;
    TForm Other;
    TField<TEdit> Second{&Other, "Second"};
};

} // namespace

TEST_F(Activation, ReturnsWithTheFocusToTheFormThatHadItWhenSomethingOverItCloses)
{
    TForm modal;
    modal.SetBounds({200, 200, 150, 80});
    TForm popUp;
    popUp.SetBorderStyle(TForm::bsNone);
    popUp.SetBounds({430, 160, 120, 60});
    TOpenDialog openDialog;
    QTemporaryFile chosen;
    ASSERT_TRUE(chosen.open());

    const auto escape = [] { SendKey("Escape"); };
    const auto choose = [&] {
        SendText(chosen.fileName());
        SendKey("Return");
    };
    const auto showMessage = [&] { CloseWhenInFront(escape), ShowMessage("Look"); };
    const auto showModal = [&] { CloseWhenInFront([&] { modal.SetModalResult(mrCancel); }), modal.ShowModal(); };
    // A window that follows another at once opens while the hand-back of the focus to the form is on its way.
    const std::pair<const char*, std::function<void()>> shown[] = {
        {"message box", showMessage},
        {"file dialog", [&] { CloseWhenInFront(escape), openDialog.Execute(); }},
        {"modal form", showModal},
        {"pop-up",
         [&] {
             ShowAndWait(&popUp);
             popUp.Hide();
         }},
        {"file dialog chosen, then a box",
         [&] {
             CloseWhenInFront(choose);
             EXPECT_TRUE(openDialog.Execute());
             showMessage();
         }},
        {"boxes in a row",
         [&] {
             showMessage();
             showMessage();
             showMessage();
         }},
        {"modal form, then a box",
         [&] {
             showModal();
             showMessage();
         }},
        // As after a second start from another program, whose window had the focus as the box came up.
        {"a box over another program",
         [&] {
             const TWindowId bystander = FindWindow("^Bystander$");
             Xdotool({"windowactivate", "--sync", bystander});
             ASSERT_TRUE(WaitFor([&] { return ActiveWindow() == bystander && !TApplication::Active(); }));
             showMessage();
         }},
    };
    QString typed;
    for (const auto& [what, show] : shown) {
        show();
        // The desktop's focus, and the program's own idea of it once it has caught up.
        EXPECT_TRUE(WaitFor([this] {
            return ActiveWindow() == IdOf(Other) && QApplication::activeWindow() == Other.Widget()->window()
                   && Screen().ActiveForm() == &Other;
        })) << what;
        SendText("x");
        typed += u'x';
        EXPECT_TRUE(WaitFor([&] { return Second->Text() == typed; })) << what;
    }
}
