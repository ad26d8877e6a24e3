/*
 * Draws labels in a tiny pixel font and compares what they paint, row by row as letters, with
 * pictures written out in the tests. The fixture shows a black form and builds each label from a
 * line of form text. Further tests cover the size, the mouse, a palette deleted while in use and a
 * label far larger than its form.
 */
#include "controls/PxfLabel.h"

#include "TinyFont.h"
#include "support/Windows.h"
#include "toolkit/component/Reader.h"

namespace {

class PxfLabel : public testing::Test {
protected:
    PxfLabel()
    {
        Form->SetBounds({0, 0, 200, 100});
        Form->SetColor(clBlack);
        Font->PxfStrukt()->ReadData(WritePxfData(TinyFont()));
        ShowAndWait(Form.get());
    }

    /// A label of 7 x 5, unless the lines of description say otherwise.
    TPxfLabel* MakeLabel(const QString& properties)
    {
        auto* label = new TPxfLabel(Form.get());
        label->SetParent(Form.get());
        // Sizing by the caption goes off before the size is set, and the description is read last,
        // so that it can override the size, the font and AutoSize itself.
        label->SetAutoSize(false);
        label->SetSize({7, 5});
        label->SetFont(Font);
        const TTextObject description = ParseComponentText("object L: TPxfLabel\n" + properties + "\nend", "test");
        TReader(Form.get(), "test").ReadProperties(label, description.Properties);
        return label;
    }

    TOwned<TForm> Form = MakeOwned<TForm>();
    TPxfFont* Font = new TPxfFont(Form.get());
};

} // namespace

TEST_F(PxfLabel, Draws)
{
    // In the third case "A A" takes 2 + 1 + 2 + 2 = 7 columns and just fits, so only the g wraps.
    // In the fourth, AAA needs 8 columns and has 5: its third A is cut off, not carried to the
    // next line.
    const std::pair<QString, QString> cases[] = {
        {"Caption = '  Ab'", "WW..... W..B... ....... ....... ......."},
        {"Caption = 'Ab' AlignmentX = taCenter AlignmentY = taCenterY", "....... .WW.... .W..B.. ....... ......."},
        {"Caption = 'A A g' WordWrap = True AlignmentX = taRightJustify AlignmentY = taBottomJustify",
         "....... WW...WW W....W. ......G ......G"},
        {"Caption = 'AAA g' WordWrap = True Underline = True Width = 5", "WW.WW W..W. G.... G.... RRRRR"},
        {"Caption = 'A' Underline = True UnderlineY = 2", "WW..... W...... RRR.... ....... ......."},
        {"Caption = ' ' Underline = True Height = 1", "......."},
        {"Caption = 'A' Height = 3 Transparent = False Color = clBlue Underline = True UnderlineColor = clLime",
         "WWBBBBB WBBBBBB GGGBBBB"},
        {"Caption = 'A' Height = 1 Transparent = False Color = clBlue Visible = False", "......."},
        {"Caption = 'A' Height = 1 Transparent = False Color = clBlue Font = nil", "......."},
        {"Caption = 'g' Height = 1 PaletteType = lpFromTo PaletteTo = clRed", "R......"},
        {"Caption = 'g' Height = 1 PaletteMonoColor = clRed PaletteType = lpMonoWhite", "W......"},
        {"Caption = 'g' Height = 1 PaletteType = lpMonoBlack PaletteMonoColor = clBlue", "B......"},
        {"Caption = 'g' Height = 1 PaletteType = lpPxfPalette", "G......"},
    };
    for (const auto& [properties, picture] : cases) {
        const TOwned<TPxfLabel> label(MakeLabel(properties));
        EXPECT_EQ(Sketch(Grab(label.get())), picture) << qPrintable(properties);
    }
}

TEST_F(PxfLabel, UsesAPaletteComponentWhileThatLives)
{
    TPxfLabel* label = MakeLabel("Caption = 'g' Height = 1 Width = 1 PaletteType = lpPxfPalette");
    auto palette = MakeOwned<TPxfPal>();
    palette->LoadFromFile(MakeFile("white.col", QByteArray(768, '\xFF')));
    label->SetPxfPal(palette.get());
    EXPECT_EQ(Sketch(Grab(label)), "W");

    // Without the component the label falls back to the font's own palette, where index 255 is
    // green.
    palette.reset();
    EXPECT_EQ(Sketch(Grab(label)), "G");
}

TEST_F(PxfLabel, AutoSizeFollowsTheCaption)
{
    TPxfLabel* label = MakeLabel("Caption = 'A' AutoSize = True");
    EXPECT_EQ(label->Bounds().size(), QSize(2, 3));
    // A takes 2 columns, the spacing 1, the blank 2 and b 1, which makes 6; no spacing follows the
    // blank.
    label->SetCaption("A b");
    EXPECT_EQ(label->Bounds().size(), QSize(6, 3));
}

TEST_F(PxfLabel, TakesTheMouseWhileItIsNotVisible)
{
    TPxfLabel* label = MakeLabel("Visible = False");
    int clicks = 0;
    label->OnClick = [&](TObject*) { ++clicks; };
    ClickMouse(label);
    EXPECT_EQ(clicks, 1);
}

TEST_F(PxfLabel, AHugeLabelDrawsWhatItsFormShows)
{
    // Form column 0 shows label column 6. Each "Ab " is 2 + 1 + 1 + 1 + 2 = 7 columns long, so the
    // second A starts in column 1 of the form.
    TPxfLabel* label = MakeLabel("Left = -6 Top = -2 Width = 2147483647 Height = 2147483647 WordWrap = True");
    label->SetCaption(QString("Ab ").repeated(1'000'000));

    EXPECT_EQ(Sketch(Grab(Form.get()).copy(0, 0, 6, 2)), ".WW... .W..B.");
}
