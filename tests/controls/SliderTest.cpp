/*
 * Drives a slider on a shown form by mouse, keys and properties and checks its pixels, its events
 * and its stored form. The fixture makes it 231 long, which leaves the thumb a travel of 210
 * pixels, and records each value reported by OnChange and the number of times tracking stopped.
 * Expected positions follow from that travel, so another length needs other numbers.
 */
#include "controls/Slider.h"

#include "OnForm.h"
#include "toolkit/component/Classes.h"
#include "toolkit/component/Reader.h"
#include "toolkit/component/Writer.h"

using testing::ElementsAre;

namespace {

class Slider : public TOnForm<TSlider> {
protected:
    Slider()
    {
        Control->SetSize({231, 30});
        Control->OnChange = [this](TObject*) { Values += Control->Value(); };
        Control->OnStopTracking = [this](TObject*) { ++Stops; };
    }

    // The thumb is the slider's first child control, and its bounds are relative to the slider.
    QRect Thumb() const { return Control->Controls().first()->Bounds(); }

    QList<int> Values;
    int Stops = 0;
};

} // namespace

TEST_F(Slider, LaysOutAndPaintsBothOrientations)
{
    Control->SetValue(50);
    // The travel is 231 less 6 at each end and the thumb's 9, which is 210; half of it plus 6 is
    // 111.
    EXPECT_EQ(Thumb(), QRect(111, 6, 9, 17));
    EXPECT_EQ(PixelAt(224, 14), ToColor(Control->ImageHRuler()->Image().pixelColor(9, 5)));
    EXPECT_EQ(PixelAt(225, 14), clTeal);
    EXPECT_EQ(PixelAt(50, 9), clTeal);
    EXPECT_EQ(PixelAt(10, 27), clBlack);
    EXPECT_EQ(PixelAt(31, 26), clBlack);
    EXPECT_NE(PixelAt(31, 27), clBlack);

    Control->SetOrientation(TSlider::soVertical);
    Control->SetSize({30, 231});
    Control->SetValue(10);
    // Upright, the least value is at the bottom: 6 + 210 - 21 = 195.
    EXPECT_EQ(Thumb(), QRect(6, 195, 17, 9));
    EXPECT_EQ(PixelAt(14, 6), ToColor(Control->ImageVRuler()->Image().pixelColor(4, 0)));
    EXPECT_EQ(PixelAt(26, 199), clBlack);
    EXPECT_EQ(RepaintedBy(Control, [&] { Control->SetValue(10); }), QRect());
    // Value 11 puts the thumb at 193, two pixels higher, so old and new place together cover 11
    // rows.
    EXPECT_TRUE(QRect(6, 193, 17, 11).contains(RepaintedBy(Control, [&] { Control->SetValue(11); })));
}

TEST_F(Slider, IgnoresWhatDoesNotFitAndClampsLate)
{
    Control->SetValue(80);
    // Each of these four is refused and the old value stays. Either bound would have left a range
    // of 10, no more than the increment.
    Control->SetIncrement(0);
    Control->SetMinValue(90);
    Control->SetMaxValue(10);
    Control->SetEdgeSize(5);
    EXPECT_THAT((QList{Control->Increment(), Control->MinValue(), Control->MaxValue(), Control->EdgeSize()}),
                ElementsAre(10, 0, 100, 2));

    // Lowering the maximum neither changes the value nor raises OnChange; the next SetValue clamps
    // 80 to 50.
    Control->SetMaxValue(50);
    EXPECT_EQ(Control->Value(), 80);
    Control->SetValue(80);
    EXPECT_THAT(Values, ElementsAre(80, 50));
}

TEST_F(Slider, KeysStepAlongItsAxis)
{
    Control->SetValue(1);
    // From 1 a step leads to 11, cut to 10. Up does nothing on a horizontal slider, and the last
    // Left finds the value at 0 already, so neither is reported.
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Up, Qt::Key_End, Qt::Key_Left, Qt::Key_Home, Qt::Key_Left})
        PressKey(Form.get(), key);
    PressKey(Form.get(), Qt::Key_End, Qt::ShiftModifier);
    Control->SetOrientation(TSlider::soVertical);
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Down})
        PressKey(Form.get(), key);
    EXPECT_THAT(Values, ElementsAre(1, 10, 100, 90, 0, 10, 0));
}

TEST_F(Slider, AHeldThumbDecidesTheValue)
{
    PressMouse(Control, {9, 12});
    MoveMouse(Control, {114, 12});
    // While the thumb is held, a value set by the program is dropped: the thumb stays and no 3 is
    // reported.
    Control->SetValue(3);
    EXPECT_EQ(Thumb().left(), 111);
    MoveMouse(Control, {300, 60});
    EXPECT_EQ(Stops, 0);
    ReleaseMouse(Control, {300, 60});
    EXPECT_EQ(Stops, 1);
    EXPECT_THAT(Values, ElementsAre(50, 100));
}

TEST_F(Slider, ASnappedThumbGivesTheValueThatItShows)
{
    Control->SetWidth(140);
    Control->SetOptions({});
    Control->SetMaxValue(1000);
    Control->SetIncrement(100);
    DragMouse(Control, {9, 12}, {84, 12});
    // The pointer asks for offset 75 of 119, about 630, which snaps to 600 and shows at offset 71.
    // Reading the value back from there would give 597 and snap to 500, so the snapped value
    // itself has to be reported.
    EXPECT_EQ(Thumb().left(), 77);
    EXPECT_THAT(Values, ElementsAre(600));
}

TEST_F(Slider, PagesUntilTheThumbReachesThePointer)
{
    // At 10 the thumb covers columns 27 to 35, still short of 45; at 20 it starts at 48, beyond
    // the pointer, and paging ends without turning back.
    PressMouse(Control, {45, 14});
    EXPECT_TRUE(WaitFor([&] { return Control->Value() == 20; }));
    EXPECT_FALSE(WaitFor([&] { return Control->Value() != 20; }, std::chrono::milliseconds(600)));
    ReleaseMouse(Control, {45, 14});
    EXPECT_THAT(Values, ElementsAre(10, 20));
    EXPECT_EQ(Stops, 0);
}

TEST_F(Slider, StoresOnlyTheImagesItWasGiven)
{
    Control->SetName("Position");
    TBitmap ruler;
    ruler.SetSize({12, 21});
    Control->SetImageHRuler(&ruler);
    Control->SetImageVRuler(&ruler);
    Control->SetImageVRuler(nullptr);
    const QString text = WriteComponentText(Form.get());
    // One match is the UserImages property itself and the other the horizontal ruler; the vertical
    // one went back to its default and is not written.
    EXPECT_EQ(text.count("Image"), 2) << text.toStdString();
    EXPECT_TRUE(text.simplified().remove(' ').contains("UserImages={02}"));

    RegisterClasses<TSlider>();
    const auto copy = MakeOwned<TForm>();
    ReadComponentText(copy.get(), text);
    // The thumb is centred on the ruler, which is 21 high: 6 + (21 - 17) / 2 = 8.
    EXPECT_EQ(As<TSlider>(copy->FindComponent(u"Position"))->Controls().first()->Bounds(), QRect(6, 8, 9, 17));

    Control->SetImageHRuler(nullptr);
    EXPECT_FALSE(WriteComponentText(Form.get()).contains("Image"));
}
