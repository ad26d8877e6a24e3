/*
 * Checks the LCD label as a control whose size and character counts depend on each other, and
 * TLCDDisplay as the painter that draws codes into an image without a window. The label tests
 * write properties, let posted events run through Settled and compare width, height, cells and
 * lines. The display tests cut an area out of the drawing and compare it as letters, or look at
 * single pixels.
 */
#include "controls/LCDLabel.h"

#include "TinyFont.h"
#include "support/Windows.h"
#include "toolkit/component/Classes.h"
#include "toolkit/component/Property.h"
#include "toolkit/component/Reader.h"
#include "toolkit/component/Writer.h"

#include <QCoreApplication>

namespace {

constexpr int Huge = std::numeric_limits<int>::max();

/// The width, the height, the cells in a line and the lines.
using TMetrics = QList<int>;

class LCDLabel : public testing::Test {
protected:
    LCDLabel()
    {
        Form->SetBounds({0, 0, 300, 200});
        Label->SetParent(Form.get());
    }

    /// Once the label has squared them.
    TMetrics Settled() const
    {
        // Setters leave part of their work to posted events; without this the figures could still
        // be the unsquared ones.
        QCoreApplication::sendPostedEvents();
        return {Label->Width(), Label->Height(), Label->NoOfChars(), Label->TextLines()};
    }

    TOwned<TForm> Form = MakeOwned<TForm>();
    TLCDLabel* Label = new TLCDLabel(Form.get());
};

QImage Picture(const TLCDDisplay& display, QByteArrayView codes, const QRect& area)
{
    return display.Draw(codes, display.SizeFromCounts(), area);
}

} // namespace

TEST_F(LCDLabel, SizeFollowsCountsAndCountsFollowSize)
{
    EXPECT_EQ(Label->Bounds().size(), QSize(138, 32));
    Label->SetNoOfChars(6);
    // A 5x7 cell is 16 pixels wide and 22 high, with 10 more around them: 6 cells take 6 * 16 + 10
    // = 106. A width of 130 holds 7 whole cells and shrinks to 122, and a width of 0 still gives
    // one cell. A 9x12 cell is 28 by 37, so 2 lines take 84.
    EXPECT_EQ(Settled(), TMetrics({106, 32, 6, 1}));
    Label->SetWidth(130);
    EXPECT_EQ(Settled(), TMetrics({122, 32, 7, 1}));
    Label->SetSize({0, 60});
    EXPECT_EQ(Settled(), TMetrics({26, 54, 1, 2}));
    Label->SetDotMatrix(LCD::mat9x12);
    EXPECT_EQ(Settled(), TMetrics({38, 84, 1, 2}));
}

TEST_F(LCDLabel, ComesBackFromPropertiesWrittenInAlphabeticalOrder)
{
    for (const bool shown : {false, true}) {
        if (shown)
            ShowAndWait(Form.get());
        const int dot = shown ? 3 : 4;
        Label->SetBorderSpace(dot);
        Label->SetCaption(QString::number(dot));
        // The height is written before the pixel size and spacing it was worked out for, and must
        // still come back. For dots of 4 pixels it is 8 + 2 + 56 + 2 = 68.
        Label->SetHeight(2 * dot + 2 + 2 * 7 * dot + 2);
        Label->SetNoOfChars(3);
        Label->SetPixelSize(LCD::TPixelSize(dot - 2));
        Label->SetPixelSpacing(0);
        Label->SetTextLines(2);
        Label->SetWidth(2 * dot + 2 + 3 * 5 * dot + 4);
        EXPECT_EQ(Settled(), shown ? TMetrics({57, 52, 3, 2}) : TMetrics({74, 68, 3, 2}));
    }
}

TEST_F(LCDLabel, ComesBackFromItsDescription)
{
    Label->SetName("Display");
    Label->SetPixelSize(LCD::pix4x4);
    Label->SetPixelOff(clGray);
    const auto saved = Settled();

    RegisterClasses<TLCDLabel>();
    const auto copy = MakeOwned<TForm>();
    Form->SetName("Form");
    ReadComponentText(copy.get(), WriteComponentText(Form.get()));
    Label = As<TLCDLabel>(copy->FindComponent(u"Display"));
    EXPECT_EQ(Settled(), saved);
    EXPECT_EQ(Label->PixelOff(), clGray);
}

TEST_F(LCDLabel, RefusesValuesThatAreTooSmall)
{
    const std::tuple<QString, int, QString> cases[] = {
        {"PixelSpacing", 0, "Pixel spacing can't be less than zero!"},
        {"CharSpacing", 0, "Character spacing can't be less than zero!"},
        {"LineSpacing", 0, "Line spacing can't be less than zero!"},
        {"BorderSpace", 0, "Border spacing can't be less than zero!"},
        {"TextLines", 1, "Display needs at least on line!"},
        {"NoOfChars", 1, "Display needs at least one character!"},
    };
    for (const auto& [name, least, message] : cases) {
        // A fresh list of messages for each property: the least value passes silently, one less
        // brings the message and leaves the value alone.
        TDialogAnswers dialogs;
        const TProperty* property = FindProperty(Label, name);
        property->SetOrdinal(Label, least);
        property->SetOrdinal(Label, least - 1);
        EXPECT_EQ(property->GetOrdinal(Label), least);
        EXPECT_EQ(dialogs.Messages, QStringList{message});
    }
}

TEST_F(LCDLabel, StandsEveryMixOfHugeValues)
{
    const QStringList names{"PixelSpacing", "CharSpacing", "LineSpacing", "BorderSpace", "TextLines", "NoOfChars"};
    Label->SetCaption(QString(100'000, u'ÿ'));
    EXPECT_EQ(Label->Caption().size(), 255);
    ShowAndWait(Form.get());

    // Bit number index of mix picks the huge value for the property at that index. Mix 5, binary
    // 101, makes PixelSpacing and LineSpacing huge and the rest 1; there are 64 mixes.
    for (int mix = 0; mix < 1 << names.size(); ++mix) {
        for (int index = 0; index < names.size(); ++index)
            FindProperty(Label, names[index])->SetOrdinal(Label, mix >> index & 1 ? Huge : 1);
        const int cells = Label->NoOfChars();
        EXPECT_THAT(Settled(), testing::ElementsAre(testing::Ge(18), testing::Ge(24), cells, testing::Ge(1)));
        Grab(Form.get());
    }
    Label->SetWidth(1);
    // The last mix left the spacings huge, so even a single cell reaches the largest extent.
    EXPECT_EQ(Settled(), TMetrics({TControl::MaxExtent, TControl::MaxExtent, 1, 1}));
}

TEST(LCDDisplay, FillsItsCellsLineByLine)
{
    const TLCDDisplay display{
        .TextLines = 2, .NoOfChars = 2, .BackGround = clBlack, .PixelOn = clLime, .PixelOff = clBlue};
    const auto topOfLine = [&](int line) { return Sketch(Picture(display, "LTJ", {5, 6 + 22 * line, 32, 1})); };

    // L and T fill the first line, J and an empty cell the second. The top row of L has one lit
    // dot, that of T five and that of J the last three.
    EXPECT_EQ(topOfLine(0), ".GG.BB.BB.BB.BB..GG.GG.GG.GG.GG.");
    EXPECT_EQ(topOfLine(1), ".BB.BB.GG.GG.GG..BB.BB.BB.BB.BB.");
}

TEST(LCDDisplay, ShapesItsDots)
{
    // The area spans a lit and an unlit dot with the gap between. Shaped changes the corners of
    // the lit dot alone, Round clears the corners of both.
    const std::pair<LCD::TPixelShape, QString> cases[] = {
        {LCD::Square, "GGGG.BBBB GGGG.BBBB GGGG.BBBB GGGG.BBBB"},
        {LCD::Shaped, "dGGd.BBBB GGGG.BBBB GGGG.BBBB dGGd.BBBB"},
        {LCD::Round, ".GG...BB. GGGG.BBBB GGGG.BBBB .GG...BB."},
    };
    TLCDDisplay display{.PixelSize = LCD::pix4x4, .BackGround = clBlack, .PixelOn = clLime, .PixelOff = clBlue};
    for (const auto& [shape, picture] : cases) {
        display.PixelShape = shape;
        EXPECT_EQ(Sketch(Picture(display, "L", {6, 6, 9, 4})), picture);
    }
}

TEST(LCDDisplay, DrawsItsBorder)
{
    // The corners, clockwise from the top left.
    const std::pair<LCD::TMyBorder, std::array<TColor, 4>> cases[] = {
        {LCD::Raised, {clBtnHighlight, clBtnHighlight, clBtnShadow, clBtnShadow}},
        {LCD::Lowered, {clBtnShadow, clBtnShadow, clBtnHighlight, clBtnHighlight}},
        {LCD::Single, {clRed, clRed, clRed, clRed}},
        {LCD::None, {clBtnFace, clBtnFace, clBtnFace, clBtnFace}},
    };
    const QRect area(0, 0, 138, 32);
    const std::array corners{area.topLeft(), area.topRight(), area.bottomRight(), area.bottomLeft()};
    for (const auto& [style, colors] : cases) {
        const QImage image = Picture({.BorderStyle = style, .BackGround = clBlack, .BorderColor = clRed}, "", area);
        for (std::size_t corner = 0; corner < corners.size(); ++corner)
            EXPECT_EQ(image.pixel(corners[corner]), ToQColor(colors[corner]).rgb()) << style << ", " << corner;
    }
}
