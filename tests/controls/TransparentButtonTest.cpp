/*
 * Checks a button that shows a glyph, a caption and a frame on a see-through ground, by looking at
 * its pixels and at the order of its mouse events. The fixture puts a button of 40 x 40 at (10,
 * 10) on a teal form and logs down, up and click. Glyphs are made of plain coloured squares, so
 * that finding a colour tells which cell was drawn and where. The remaining tests cover frame
 * styles, layout, latching, moving and the drop-down menu.
 */
#include "controls/TransparentButton.h"

#include "OnForm.h"

#include <QApplication>
#include <QTimer>

namespace {

using enum TTransparentButton::TFrameStyle;
using enum TTransparentButton::TTextAlign;

/// Cells of 8 x 8 pixels, each a 4 x 4 square of its colour on fuchsia.
QImage GlyphOf(const QList<TColor>& colors)
{
    QImage glyph(8 * int(colors.size()), 8, QImage::Format_RGB32);
    glyph.fill(Qt::magenta);
    TCanvas canvas(&glyph);
    for (int cell = 0; cell < colors.size(); ++cell)
        canvas.FillRect({8 * cell + 2, 2, 4, 4}, colors[cell]);
    return glyph;
}

class TransparentButton : public TOnForm<TTransparentButton> {
protected:
    TransparentButton()
    {
        // LooksPressed depends on this style, whose top left pixel is the highlight when raised
        // and the shadow when pressed. In fsIndent that pixel is the shadow when raised.
        Control->SetFrameStyle(fsLight);
        Control->OnMouseDown = [this](auto...) { Events += "down"; };
        Control->OnMouseUp = [this](auto...) { Events += "up"; };
        Control->OnClick = [this](auto...) { Events += "click"; };
    }

    bool LooksPressed() const { return PixelAt(0, 0) == ToColor(ToQColor(clBtnShadow)); }

    // Gives the smallest rectangle around all pixels of the colour, or a null one if there are
    // none. Pixels of other colours inside it go unnoticed.
    QRect BoundsOf(TColor color) const
    {
        const QImage image = Grab(Control);
        QRect bounds;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixelColor(x, y) == ToQColor(color))
                    bounds |= QRect(x, y, 1, 1);
            }
        }
        return bounds;
    }

    QStringList Events;
};

} // namespace

TEST_F(TransparentButton, CountsSquareCells)
{
    // The order matters. 50 / 25 and 100 / 25 give 2 and 4; 40, 3 and 0 do not divide into square
    // cells and leave the 4 from before; 125 would make five cells, more than a glyph may have,
    // and counts as one.
    const std::pair<int, int> countsByWidth[] = {{50, 2}, {100, 4}, {40, 4}, {3, 4}, {0, 4}, {125, 1}};
    for (const auto& [width, count] : countsByWidth) {
        Control->Glyph()->SetSize({width, 25});
        EXPECT_EQ(Control->NumGlyphs(), count) << width;
    }
}

TEST_F(TransparentButton, ShowsTheCellForItsState)
{
    // The cells stand for normal, disabled and down. With no third cell a pressed button shows the
    // first one. In fsExplorer a glyph appears in grey as long as the pointer is elsewhere.
    const struct {
        QList<TColor> Cells;
        TTransparentButton::TFrameStyle Style;
        bool Enabled;
        bool Down;
        TColor Shown;
    } cases[] = {
        {{clRed, clLime, clBlue}, fsNone, true, false, clRed},
        {{clRed, clLime, clBlue}, fsNone, false, false, clLime},
        {{clRed, clLime, clBlue}, fsNone, true, true, clBlue},
        {{clRed, clLime}, fsNone, true, true, clRed},
        {{clRed, clLime}, fsExplorer, false, false, Rgb(28, 28, 28)},
        {{clBlue}, fsExplorer, true, true, Rgb(76, 76, 76)},
        {{clRed}, fsExplorer, false, false, clBtnShadow},
    };
    for (const auto& [cells, style, enabled, down, shown] : cases) {
        Control->Glyph()->SetImage(GlyphOf(cells));
        Control->SetFrameStyle(style);
        Control->SetEnabled(enabled);
        Control->SetDown(down);
        // A glyph of 8 is centred in 40 at 16, and its square starts 2 further on, at 18. A
        // pressed button shifts it by one pixel both ways.
        EXPECT_EQ(BoundsOf(shown), QRect(18 + down, 18 + down, 4, 4)) << shown;
        // This pixel belongs to the glyph's fuchsia ground, which must let the form show through.
        EXPECT_EQ(PixelAt(17, 17), clTeal);
    }
    // Still the last case: a disabled glyph without a cell for that state is drawn as a relief, in
    // shadow with a highlight one pixel to the lower right.
    EXPECT_EQ(BoundsOf(clBtnHighlight), QRect(19, 19, 4, 4));

    Control->SetEnabled(true);
    // The pointer leaves first, so that the next move enters the button and brings the colours
    // back.
    MoveMouse(Control, {60, 5});
    MoveMouse(Control, {5, 5});
    EXPECT_EQ(PixelAt(20, 20), clRed);
}

TEST_F(TransparentButton, DrawsEachFrameStyle)
{
    // The pixels of the middle row at x = 0, 1, 2 and 38, 39: White, Face, Shadow, Black, Dark shadow, or the form's.
    const struct {
        TTransparentButton::TFrameStyle Style;
        const char* Transparent;
        const char* Opaque;
        const char* Pressed;
    } cases[] = {
        {fsRegular, "WF.SB", "WFFSB", "BSFFW"},  {fsIndent, "SW.SW", "SWFSW", "BSFFW"},
        {fsExplorer, ".....", "FFFFF", "SFFFW"}, {fsNone, ".....", "FFFFF", "FFFFF"},
        {fsLight, "W...S", "WFFFS", "SFFFW"},    {fsDark, "F...D", "FFFFD", "DFFFF"},
        {fsMono, "W...D", "WFFFD", "DFFFW"},
    };
    const QMap<char, TColor> colors = {{'W', clBtnHighlight}, {'F', clBtnFace},    {'S', clBtnShadow},
                                       {'B', clBlack},        {'D', cl3DDkShadow}, {'.', clTeal}};
    // Both properties are set for each row, because the button keeps them from the row before.
    const auto expectRow = [&](bool transparent, bool down, const char* row) {
        Control->SetTransparent(transparent);
        Control->SetDown(down);
        // The columns are taken in the order of the letters, so each row needs exactly five.
        // "WF.SB" means highlight at 0, face at 1, the form at 2, shadow at 38 and black at 39.
        for (const int x : {0, 1, 2, 38, 39})
            EXPECT_EQ(PixelAt(x, 20), ToColor(ToQColor(colors[*row++]))) << Control->FrameStyle() << " at " << x;
    };
    for (const auto& [style, transparent, opaque, pressed] : cases) {
        Control->SetFrameStyle(style);
        expectRow(true, false, transparent);
        expectRow(false, false, opaque);
        expectRow(false, true, pressed);
    }
}

TEST_F(TransparentButton, PutsGlyphAndCaptionAtOppositeEdges)
{
    Control->SetSize({80, 60});
    Control->Glyph()->SetImage(GlyphOf({clRed}));
    // The full block character fills its whole cell, so the caption is a solid yellow area that a
    // single point can hit.
    Control->SetCaption("\u2588");
    Control->Font()->SetColor(clYellow);
    // The alignment names the side of the caption, and the glyph goes opposite, 2 pixels from the
    // edge. For ttaRight the glyph starts at (2, 26), which puts its red square at (4, 28).
    const struct {
        TTransparentButton::TTextAlign Align;
        QPoint Square;
        QPoint InCaption;
    } cases[] = {
        {ttaTopLeft, {38, 52}, {5, 42}},     {ttaTop, {38, 52}, {40, 42}}, {ttaRight, {4, 28}, {74, 30}},
        {ttaBottomRight, {38, 4}, {74, 18}}, {ttaLeft, {72, 28}, {5, 30}},
    };
    for (const auto& [align, square, inCaption] : cases) {
        Control->SetTextAlign(align);
        EXPECT_EQ(BoundsOf(clRed).topLeft(), square) << align;
        EXPECT_TRUE(BoundsOf(clYellow).contains(inCaption)) << align;
    }
}

TEST_F(TransparentButton, ClicksOnlyWhenReleasedInsideOrByItsAccelerator)
{
    PressMouse(Control, {5, 5});
    EXPECT_TRUE(LooksPressed());
    // Column 60 is outside the button: it looks raised again though the mouse is still held, and
    // releasing there gives up without click.
    MoveMouse(Control, {60, 5});
    EXPECT_FALSE(LooksPressed());
    ReleaseMouse(Control, {60, 5});
    ClickMouse(Control);
    EXPECT_FALSE(LooksPressed());
    Control->SetCaption("&Play");
    // Only the p is the accelerator. It adds a click of its own, with no down or up before it.
    TypeText(Form.get(), "lp");
    Control->SetEnabled(false);
    ClickMouse(Control);
    TypeText(Form.get(), "p");
    // The first pair is the release outside, then comes a full click, where click follows up, then
    // the key. The disabled button adds nothing.
    EXPECT_EQ(Events.join(' '), "down up down up click click");
}

TEST_F(TransparentButton, StaysDownWhenLatchedAndMovesOnlyWhileHeld)
{
    Control->SetDown(true);
    Control->SetMovable(true);
    // No mouse button is held here, so even a movable button stays where it is.
    MoveMouse(Control, {20, 20});
    EXPECT_EQ(Control->Bounds().topLeft(), QPoint(10, 10));
    DragMouse(Control, {5, 5}, {25, 15});
    // The drag covers 20 across and 10 down, which takes the button from (10, 10) to (30, 20). It
    // is still latched after the release.
    EXPECT_EQ(Control->Bounds().topLeft(), QPoint(30, 20));
    EXPECT_TRUE(LooksPressed());
    EXPECT_EQ(RepaintedBy(Control, [&] { Control->SetDown(true); }), QRect());
    EXPECT_EQ(RepaintedBy(Control, [&] { Control->SetDown(false); }), Control->ClientRect());
}

TEST_F(TransparentButton, DropsItsMenuDownInsteadOfClicking)
{
    auto menu = MakeOwned<TPopupMenu>();
    menu->Items()->Add(new TMenuItem(menu.get()));
    Control->SetPopUpMenu(menu.get());
    QPoint shownAt;
    menu->OnPopup = [&](TObject*) {
        // The popup is looked up and closed from a timer, once the event loop runs again, because
        // OnPopup may come before it is on the screen. The lambdas refer to locals of the test, so
        // the popup has to be closed before the test goes on.
        QTimer::singleShot(0, [&] {
            shownAt = QApplication::activePopupWidget()->pos();
            QApplication::activePopupWidget()->close();
        });
    };
    ClickMouse(Control);
    // The menu opens at the lower left corner of the button, which is 40 high.
    EXPECT_EQ(shownAt, Control->ClientToScreen({0, 40}));
    EXPECT_EQ(Events.join(' '), "down up");
    EXPECT_FALSE(LooksPressed());

    // The button does not own its menu, and it drops its pointer when the menu is deleted.
    menu.reset();
    EXPECT_EQ(Control->PopUpMenu(), nullptr);
}
