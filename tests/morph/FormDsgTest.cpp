/*
 * Drives a form designer with simulated mouse and key input on a shown window and checks what it
 * selects, moves, sizes and destroys. The fixture builds the window from component text, and event
 * handlers write to a shared log whose order shows what was reported. Pixel colours tell whether
 * handles, marks and drag frames are drawn, plain blue being the bare background. Moves go in
 * steps of four pixels, so expected distances are multiples of four.
 */
#include "morph/designer/FormDsg.h"

#include "support/Windows.h"
#include "toolkit/component/Classes.h"
#include "toolkit/component/Reader.h"
#include "toolkit/widgets/Buttons.h"
#include "toolkit/widgets/Label.h"
#include "toolkit/widgets/Panel.h"

#include <QWidget>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class Designer : public testing::Test {
protected:
    Designer()
    {
        RegisterClasses<TButton, TFormDsg, TLabel, TPanel>();
        ReadComponentText(&Window, uR"(
            object Window: TForm
              Left = 100 Top = 100 BorderStyle = bsSingle ClientWidth = 240 ClientHeight = 160 Color = clBlue
              object Back: TLabel Left = 10 Top = 10 AutoSize = False Width = 40 Height = 20 end
              object Front: TLabel Left = 30 Top = 20 AutoSize = False Width = 40 Height = 20 end
              object Ok: TButton Left = 100 Top = 10 Width = 60 Height = 24 end
              object Page: TPanel
                Left = 10 Top = 80 Width = 120 Height = 60
                object Inner: TLabel Left = 10 Top = 10 AutoSize = False Width = 40 Height = 20 end
              end
              object Dsg: TFormDsg AutoSave = False EditMode = True end
            end)");
        Dsg->OnSelectObject = Note("select");
        ShowAndWait(&Window);
    }

    TEditObjectEvent Note(const QString& what)
    {
        return [this, what](TObject*, TComponent* component, int, int) {
            Log.append(what + u' ' + (component ? component->Name() : "none"));
        };
    }

    void ShiftClick(TControl* control)
    {
        PressMouse(control, {12, 8}, Qt::LeftButton, Qt::ShiftModifier);
        ReleaseMouse(control, {12, 8});
    }

    QColor ColorAt(QPoint point) { return Grab(&Window).pixelColor(point); }

    // Declared before the fields, which take its address. They are initialized before the
    // constructor body fills the window, so they cannot find their components until later.
    TForm Window;
    TField<TLabel> Back{&Window, "Back"};
    TField<TLabel> Front{&Window, "Front"};
    TField<TButton> Ok{&Window, "Ok"};
    TField<TPanel> Page{&Window, "Page"};
    TField<TLabel> Inner{&Window, "Inner"};
    TField<TFormDsg> Dsg{&Window, "Dsg"};
    QStringList Log;
};

} // namespace

TEST_F(Designer, TakesPressesOnControlsOnlyInEditModeAndNeverThoseOnTheBackground)
{
    Ok->OnClick = [this](TObject*) { Log.append("click"); };
    Window.OnClick = [this](TObject*) { Log.append("background"); };
    // Owned by the panel and not by the window, so the designer leaves it alone and its own click
    // handler runs.
    auto* part = new TPanel(Page);
    part->SetParent(Page);
    part->SetBounds({80, 10, 20, 20});
    part->OnClick = [this](TObject*) { Log.append("part"); };

    ClickMouse(Ok);
    ClickMouse(Inner);
    ClickMouse(Page, QPoint(60, 50));
    ClickMouse(part);
    ClickMouse(&Window, QPoint(200, 100));
    Dsg->SetEditMode(false);
    ClickMouse(Ok);
    EXPECT_THAT(Log, ElementsAre("select Ok", "select Inner", "select Page", "part", "background", "click"));
}

TEST_F(Designer, DragsAFrameAndMovesTheControlAtTheRelease)
{
    Dsg->OnMovingObject = Note("moving");
    Dsg->OnSelectMouseUp = Note("up");
    PressMouse(Back, {5, 5});
    // The pointer goes 7 right and 41 down, which counts as 4 and 40. The frame therefore starts
    // at 14,50 and its yellow corner at 12,48, while the control itself stays put.
    MoveMouse(Back, {12, 46});
    EXPECT_EQ(Back->Left(), 10);
    EXPECT_EQ(ColorAt({12, 48}), QColor(Qt::yellow));
    EXPECT_EQ(ColorAt({8, 8}), QColor(Qt::blue));

    ReleaseMouse(Back, {12, 46});
    EXPECT_EQ(Back->Bounds(), QRect(14, 50, 40, 20));
    EXPECT_EQ(ColorAt({22, 48}), QColor(Qt::blue));
    EXPECT_THAT(Log, ElementsAre("select Back", "moving Back", "up Back"));
}

TEST_F(Designer, HandlesFollowTheControlAndComeBackWithEditMode)
{
    ClickMouse(Ok);
    Ok->SetLeft(120);
    EXPECT_EQ(ColorAt({120, 10}), QColor(Qt::black));
    EXPECT_EQ(ColorAt({100, 10}), QColor(Qt::blue));
    Dsg->SetEditMode(false);
    EXPECT_EQ(ColorAt({119, 9}), QColor(Qt::blue));
    Dsg->SetEditMode(true);
    EXPECT_EQ(ColorAt({119, 9}), QColor(Qt::black));
}

TEST_F(Designer, AHandleHasItsCursorAndSizesTheControl)
{
    ClickMouse(Inner);
    QWidget* window = Window.Widget()->window();
    // The pixel 39,0 is the upper right corner, which is covered by a handle whose own widget
    // carries the cursor.
    EXPECT_EQ(window->childAt(window->mapFromGlobal(Inner->ClientToScreen({39, 0})))->cursor(), Qt::SizeBDiagCursor);

    // A move of 9,-5 counts as 8,-4: the width grows to 48, the top rises to 6 and the height
    // becomes 24.
    DragMouse(Inner, {39, 0}, {48, -5});
    EXPECT_EQ(Inner->Bounds(), QRect(10, 6, 48, 24));
    ClickMouse(Inner, QPoint(0, 0));
    EXPECT_EQ(Inner->Bounds(), QRect(10, 6, 48, 24));
}

TEST_F(Designer, ShiftSelectsSeveralWhichAreMarkedAndMoveTogether)
{
    ClickMouse(Ok);
    ShiftClick(Inner);
    // With several controls selected, grey marks inside the corners take the place of the handles,
    // so the pixel outside stays blue.
    EXPECT_EQ(ColorAt({104, 14}), ToQColor(clGray));
    EXPECT_EQ(ColorAt({99, 9}), QColor(Qt::blue));

    DragMouse(Ok, {20, 10}, {28, 14});
    EXPECT_EQ(Ok->Bounds().topLeft(), QPoint(108, 14));
    EXPECT_EQ(Inner->Bounds().topLeft(), QPoint(18, 14));

    ClickMouse(Ok, QPoint(1, 1));
    EXPECT_THAT(Dsg->SelectedControls(), IsEmpty());
}

TEST_F(Designer, PressesPickOverlappingAndHiddenControlsInTurn)
{
    Back->Hide();
    Ok->Hide();
    // Both labels cover 40,25. The front one comes first, then the hidden one behind it, then the
    // turn starts again. A hidden control gets no mouse input of its own, so the clicks go to the
    // window.
    for (int count = 0; count < 3; ++count)
        ClickMouse(&Window, QPoint(40, 25));
    ClickMouse(Ok);
    EXPECT_THAT(Log, ElementsAre("select Front", "select Back", "select Front", "select Ok"));
}

TEST_F(Designer, TabWalksRoundTheVisibleSiblings)
{
    Front->Hide();
    ClickMouse(Ok);
    // The walk runs backwards through the siblings: from Ok past the hidden Front to Back, then
    // round to Page and on to Ok.
    for (int count = 0; count < 3; ++count)
        PressKey(&Window, Qt::Key_Tab);
    ClickMouse(Inner);
    PressKey(&Window, Qt::Key_Tab);
    EXPECT_THAT(Log,
                ElementsAre("select Ok", "select Back", "select Page", "select Ok", "select Inner", "select Inner"));
}

TEST_F(Designer, DeleteDestroysTheWholeSelectionUnlessAHandlerKeepsIt)
{
    ClickMouse(Page, QPoint(60, 50));
    ShiftClick(Inner);
    ShiftClick(Ok);
    // The handler leaves its flag alone, which keeps the controls. It replaces the log at each
    // call, so only the last name reported remains.
    Dsg->OnDeleteObject = [this](TObject*, TComponent* component, int, int, bool&) { Log = {component->Name()}; };
    PressKey(&Window, Qt::Key_Delete);
    EXPECT_THAT(Log, ElementsAre("Ok"));
    EXPECT_EQ(Dsg->SelectedControls().size(), 3);

    Dsg->OnDeleteObject = nullptr;
    // Destroying Page takes its child Inner along, so the deletion must cope with a selected
    // control that has gone already.
    PressKey(&Window, Qt::Key_Delete);
    EXPECT_THAT(Window.Components(), ElementsAre(Back.Get(), Front.Get(), Dsg.Get()));
}

TEST_F(Designer, AControlThatIsDestroyedInMidDragLeavesNoTrace)
{
    PressMouse(Ok, {5, 5});
    // The press has begun a drag, so the input that follows must not reach the destroyed button.
    Ok->Free();
    MoveMouse(&Window, {200, 100});
    ReleaseMouse(&Window, {200, 100});
    PressKey(&Window, Qt::Key_Tab);
    PressKey(&Window, Qt::Key_Delete);
    EXPECT_THAT(Dsg->SelectedControls(), IsEmpty());
    EXPECT_EQ(ColorAt({99, 9}), QColor(Qt::blue));
}

TEST_F(Designer, AHandlerCanRefuseTheSelection)
{
    // With the selection emptied at the press, the drag has nothing left to move.
    Dsg->OnSelectObject = [this](TObject*, TComponent*, int, int) { Dsg->ClearSelection(); };
    DragMouse(Page, {60, 50}, {80, 40});
    EXPECT_EQ(Page->Bounds().topLeft(), QPoint(10, 80));
}

TEST_F(Designer, RightAndDoublePressesReportTheControlAndSelectNothing)
{
    Dsg->OnRightClick = Note("right");
    Dsg->OnDblClick = Note("double");
    ClickMouse(Inner, {}, Qt::RightButton);
    ClickMouse(&Window, QPoint(200, 100), Qt::RightButton);
    // The first press of the pair selects Ok and the second reports the double click. The single
    // click afterwards logs nothing, since Ok is selected already.
    DoubleClickMouse(Ok);
    ClickMouse(Ok);
    EXPECT_THAT(Log, ElementsAre("right Inner", "right none", "select Ok", "double Ok"));
}

TEST_F(Designer, AThirdOneIsInertAndTheLastToGoGivesTheHooksBack)
{
    const TNotifyEvent firstHook = Window.OnResize;
    auto* second = new TFormDsg(&Window);
    const TNotifyEvent secondHook = Window.OnResize;
    // The guarded pointer turns null once the third designer has removed itself, which shows by
    // the time the click is done.
    const QPointer<TFormDsg> third = new TFormDsg(&Window);
    third->SetEditMode(true);
    ClickMouse(Ok);
    EXPECT_FALSE(third);
    EXPECT_THAT(Log, IsEmpty());
    EXPECT_TRUE(Window.OnResize == secondHook);

    // The designers go in the reverse order of their coming, and the window gets back the handler
    // that was there before the second one. The application's hook stays until the last has gone.
    second->Free();
    EXPECT_TRUE(Window.OnResize == firstHook);
    EXPECT_TRUE(Application().OnMessage);
    Dsg->Free();
    EXPECT_FALSE(Application().OnMessage);
}
