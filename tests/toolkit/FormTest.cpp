#include "support/Windows.h"
#include "toolkit/component/Classes.h"
#include "toolkit/component/Reader.h"
#include "toolkit/component/Writer.h"
#include "toolkit/widgets/Buttons.h"
#include "toolkit/widgets/Edit.h"
#include "toolkit/widgets/Label.h"
#include "toolkit/widgets/Panel.h"
#include "toolkit/widgets/Screen.h"
#include "toolkit/widgets/Timer.h"

#include <QApplication>
#include <QMenu>
#include <QTimer>

#include <csignal>

using testing::ElementsAre;

namespace {

/// Lets waiting events be handled while its description is read, as a mask update does.
class TImpatient : public TPanel {
    Q_OBJECT
    Q_PROPERTY(int Wait READ Wait WRITE SetWait)

public:
    using TPanel::TPanel;
    int Wait() const { return 0; }
    void SetWait(int) { Application().ProcessMessages(); }
};

class Form : public testing::Test {
protected:
    Form()
    {
        RegisterClasses<TButton, TEdit, TLabel, TPanel>();
        ReadComponentText(&Window, uR"(
            object Window: TForm
              Left = 100 Top = 100 BorderStyle = bsSingle ClientWidth = 200 ClientHeight = 120 Color = clBlack
              object Bar: TPanel
                Height = 30 Align = alBottom
                object Ok: TButton Left = 2 Top = 2 Default = True ModalResult = mrOk end
              end
              object Box: TEdit Left = 10 Top = 40 MaxLength = 3 TabOrder = -1 end
              object Text: TLabel Left = 10 Top = 10 Width = 50 Height = 20 end
            end)");
    }

    TNotifyEvent Note(const QString& what)
    {
        return [this, what](TObject*) { Log.append(what); };
    }

    TMouseEvent NoteMouse(const QString& what)
    {
        return [this, what](TObject*, TMouseButton, TShiftState, int x, int y) {
            Log.append(QString("%1 %2,%3").arg(what).arg(x).arg(y));
        };
    }

    static void Soon(const std::function<void()>& step) { QTimer::singleShot(0, step); }

    QStringList Log;
    TForm Window;
    TField<TPanel> Bar{&Window, "Bar"};
    TField<TButton> Ok{&Window, "Ok"};
    TField<TEdit> Box{&Window, "Box"};
    TField<TLabel> Text{&Window, "Text"};
};

} // namespace

TEST_F(Form, FrameTakesFixedSizesAndAlignedControlsFollow)
{
    const std::tuple<TForm::TFormBorderStyle, QPoint, QSize> frames[] = {
        {TForm::bsSingle, {3, 22}, {200, 120}},     {TForm::bsNone, {0, 0}, {206, 145}},
        {TForm::bsSizeable, {4, 23}, {198, 118}},   {TForm::bsDialog, {3, 22}, {200, 120}},
        {TForm::bsToolWindow, {3, 19}, {200, 123}}, {TForm::bsSizeToolWin, {4, 20}, {198, 121}},
    };
    for (const auto& [style, origin, client] : frames) {
        Window.SetBorderStyle(style);
        EXPECT_EQ(Window.Bounds(), QRect(100, 100, 206, 145));
        EXPECT_EQ(Window.ClientToScreen({}), QPoint(100, 100) + origin);
        EXPECT_EQ(Bar->Bounds(), QRect(0, client.height() - 30, client.width(), 30));
    }
}

TEST_F(Form, ShownAndHiddenInOneHandlerItGetsNoWidget)
{
    Window.OnShow = Note("show");
    Window.OnActivate = Note("activate");
    Window.Show();
    Window.Hide();
    Application().ProcessMessages();
    EXPECT_EQ(Window.Widget(), nullptr);

    Window.Reappear();
    Application().ProcessMessages();
    EXPECT_TRUE(Text->Widget()->isVisible());
    EXPECT_THAT(Log, ElementsAre("show", "activate"));
}

TEST_F(Form, AStockCursorIsWrittenByItsNameAndReadFromEitherNumber)
{
    Text->SetCursor(crHandPoint);
    EXPECT_THAT(WriteComponentText(&Window).toStdString(), testing::HasSubstr("Cursor = crHandPoint"));
    for (const QString stored : {"-21", "65515"}) {
        TForm other;
        ReadComponentText(&other, "object Other: TForm object Hand: TLabel Cursor = " + stored + " end end");
        EXPECT_EQ(As<TLabel>(other.FindComponent(u"Hand"))->Cursor(), crHandPoint) << qPrintable(stored);
    }
}

TEST_F(Form, NothingIsHandledWhileADescriptionIsRead)
{
    RegisterClasses<TImpatient>();
    bool handled = false;
    QTimer::singleShot(0, [&] { handled = true; });
    TForm other;
    ReadComponentText(&other, uR"(
        object Other: TForm
          object Slow: TImpatient Wait = 1 end
        end)");
    EXPECT_FALSE(handled);
    EXPECT_TRUE(WaitFor([&] { return handled; }));
}

TEST_F(Form, ActivationReturnsFromAnotherFormButNotFromAMessageBox)
{
    const TDialogAnswers answers;
    Window.OnActivate = Note("activate");
    ShowAndWait(&Window);
    Application().HandleException(Exception("Oops"));
    ShowAndWait(&Window);
    EXPECT_EQ(Log.size(), 1);

    TForm other;
    ShowAndWait(&other);
    other.Close();
    EXPECT_TRUE(WaitFor([&] { return Screen().ActiveForm() == &Window; }));
    EXPECT_EQ(Log.size(), 2);
}

TEST_F(Form, OthersGoAndReturnWithTheMinimisedMainFormUnlessShownAnew)
{
    Application().SetMainForm(&Window);
    TForm other;
    const auto otherIsUp = [&] { return other.Widget()->isVisible(); };
    ShowAndWait(&Window);
    ShowAndWait(&other);

    Application().Minimize();
    EXPECT_TRUE(WaitFor([&] { return !otherIsUp(); }));
    Application().Restore();
    EXPECT_TRUE(WaitFor([&] { return otherIsUp() && Screen().ActiveForm() == &Window; }));

    Application().Minimize();
    ShowAndWait(&other);
    other.Move({30, 30});
    Application().ProcessMessages();
    EXPECT_TRUE(otherIsUp());
}

TEST_F(Form, PressedControlKeepsTheMouseAndClicksOnlyInside)
{
    Text->OnMouseDown = NoteMouse("down");
    Text->OnMouseUp = NoteMouse("up");
    Text->OnClick = Note("click");
    Window.OnMouseDown = NoteMouse("form");
    ShowAndWait(&Window);

    ClickMouse(Text, QPoint(1, 2));
    DragMouse(Text, {1, 2}, {150, 5});
    PressMouse(Text, {3, 3});
    Text->Hide();
    ReleaseMouse(Text, {70, 3});
    Text->SetVisible(true);
    Text->SetEnabled(false);
    ClickMouse(Text, QPoint(1, 2));

    EXPECT_THAT(
        Log, ElementsAre("down 1,2", "up 1,2", "click", "down 1,2", "up 150,5", "down 3,3", "up 70,3", "form 11,12"));
}

TEST_F(Form, FilterKeepsInputFromControls)
{
    Ok->OnClick = Note("click");
    ShowAndWait(&Window);
    QList<TWinControl*> pressed;
    Application().OnMessage = {&Window, [&](const TInputMessage& message, bool& handled) {
                                   if (message.Kind == TInputMessage::TKind::MouseDown)
                                       pressed.append(message.Window);
                                   handled = true;
                               }};

    ClickMouse(Ok);
    ClickMouse(Text);
    TypeText(&Window, "a");

    EXPECT_THAT(pressed, ElementsAre(Ok.Get(), &Window));
    EXPECT_THAT(Log, ElementsAre());
    EXPECT_EQ(Box->Text(), "");
}

TEST_F(Form, RightClickOpensTheNearestMenuAfterTheRelease)
{
    auto* menu = new TPopupMenu(&Window);
    auto* item = new TMenuItem(&Window);
    item->SetCaption("&Go");
    item->OnClick = Note("go");
    menu->Items()->Add(item);
    menu->OnPopup = [](TObject*) {
        Soon([] {
            auto* shown = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            shown->actions().first()->trigger();
            shown->close();
        });
    };
    Window.SetPopupMenu(menu);
    Text->OnMouseUp = NoteMouse("up");
    ShowAndWait(&Window);

    ClickMouse(Text, QPoint(1, 1), Qt::RightButton);

    EXPECT_THAT(Log, ElementsAre("up 1,1", "go"));
}

TEST_F(Form, DragEndsInADropOnTheControlThatAccepts)
{
    Text->SetDragMode(TControl::dmAutomatic);
    Text->OnClick = Note("click");
    Bar->OnDragOver = [](TObject*, TObject*, int x, int, TDragState, bool& accept) { accept = x > 150; };
    Bar->OnDragDrop = [&](TObject*, TObject* source, int x, int) {
        Log.append(source->objectName() + QString::number(x));
    };
    ShowAndWait(&Window);

    DragMouse(&Window, {15, 15}, {120, 100});
    DragMouse(&Window, {15, 15}, {160, 100});

    EXPECT_THAT(Log, ElementsAre("Text160"));
}

TEST_F(Form, KeysTypeTabAndPressTheDefaultButtonOfAModalForm)
{
    Box->OnExit = Note("exit");
    int refusals = 1;
    Window.OnCloseQuery = [&](TObject*, bool& canClose) {
        canClose = refusals-- == 0;
        if (!canClose)
            Soon([&] { PressKey(&Window, Qt::Key_Tab), PressKey(&Window, Qt::Key_Space); });
    };
    Soon([&] {
        ShowAndWait(&Window);
        TypeText(&Window, "abcd");
        PressKey(&Window, Qt::Key_Return);
    });

    EXPECT_EQ(Window.ShowModal(), mrOk);
    EXPECT_EQ(Box->Text(), "abc");
    EXPECT_THAT(Log, ElementsAre("exit"));
    EXPECT_FALSE(Window.Widget()->isVisible());
}

TEST_F(Form, ErrorThatATimerRepeatsGivesOneBox)
{
    int raised = 0;
    const auto failing = [&] {
        auto* timer = new TTimer(&Window);
        timer->SetInterval(1);
        timer->OnTimer = [&](TObject*) {
            ++raised;
            throw Exception("Again");
        };
        return timer;
    };
    const std::array timers{failing(), failing()};
    TDialogAnswers answers;
    answers.WhileMessageIsUp = [&] {
        EXPECT_TRUE(WaitFor([&] { return raised > 3; }));
        for (TTimer* timer : timers)
            timer->SetEnabled(false);
    };

    EXPECT_TRUE(WaitFor([&] { return !timers[0]->Enabled(); }));
    EXPECT_THAT(answers.Messages, ElementsAre("Again"));
}

TEST_F(Form, TerminationSignalClosesThroughAModalFormARefusalAndItsOwnRepetition)
{
    Application().SetMainForm(&Window);
    Window.OnCloseQuery = [&](TObject*, bool& canClose) {
        Application().HandleException(Exception("Never shown"));
        canClose = false;
    };
    Window.OnClose = [&](TObject*, TCloseAction&) {
        std::raise(SIGTERM);
        Log.append("close");
    };
    Soon([&] {
        TForm modal;
        modal.OnActivate = [](TObject*) { std::raise(SIGTERM); };
        Log.append(modal.ShowModal() == mrCancel ? "cancelled" : "confirmed");
    });

    EXPECT_EQ(Application().Run(), 0);
    EXPECT_THAT(Log, ElementsAre("cancelled", "close"));
}

#include "FormTest.moc"
