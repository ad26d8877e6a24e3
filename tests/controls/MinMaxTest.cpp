/*
 * Checks how the size limiter bounds its form, both while a corner is dragged and when the form is
 * maximised.
 */
#include "controls/MinMax.h"

#include "OnForm.h"

namespace {

class MinMax : public TOnForm<TMinMax> {
protected:
    static void Set(TMinMaxPoint* point, int x, int y)
    {
        point->SetX(x);
        point->SetY(y);
    }

    QSize DragCornerBy(QPoint distance) const
    {
        const QPoint corner = Form->ScreenToClient(Form->Bounds().bottomRight());
        DragMouse(Form.get(), corner, corner + distance);
        return Form->Bounds().size();
    }
};

} // namespace

TEST_F(MinMax, LimitsDraggingAlsoAfterABorderChange)
{
    Set(Control->MinTrackSize(), 300, 250);
    Set(Control->MaxTrackSize(), 330, 290);
    Form->SetBorderStyle(TForm::bsSizeToolWin);
    // The form starts at 320 by 280, so 100 inwards stops at the minimum; from there 100 outwards
    // would give 400 by 350 and stops at the maximum.
    EXPECT_EQ(DragCornerBy({-100, -100}), QSize(300, 250));
    EXPECT_EQ(DragCornerBy({100, 100}), QSize(330, 290));
    Control->SetOptions(TMinMax::opAllowResize);
    EXPECT_EQ(DragCornerBy({10, 10}), QSize(340, 300));
    // Without options the form can't be resized; taking the limiter off the form frees it again.
    Control->SetOptions({});
    EXPECT_FALSE(Form->SizeLimits().CanResize);
    EXPECT_EQ(DragCornerBy({10, 10}), QSize(340, 300));
    Control->SetParent(nullptr);
    EXPECT_EQ(DragCornerBy({10, 10}), QSize(350, 310));
}

TEST_F(MinMax, FixesTheMaximisedBounds)
{
    Set(Control->MaxPosition(), 30, 40);
    Set(Control->MaxTrackSize(), 400, 300);
    Control->SetMaxSize(Control->MaxTrackSize());
    Form->SetWindowState(TForm::wsMaximized);
    EXPECT_EQ(Form->Bounds(), QRect(30, 40, 400, 300));
    EXPECT_THROW(Control->MaxSize()->Assign(Form->Font()), EInvalidCast);
}
