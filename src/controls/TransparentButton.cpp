/*
 * Keeps the button's state in step with the mouse, the latch and the glyph. A press sets
 * FMouseHeld and FTracking, after which moves switch FDrawPressed as the pointer leaves the button
 * and returns. A release clears FMouseHeld, and the other two as well unless the button is latched
 * down.
 */
#include "controls/TransparentButton.h"

#include "controls/GlyphImages.h"

namespace {

constexpr int MaxGlyphs = 4;

} // namespace

TTransparentButton::TTransparentButton(TComponent* owner)
    : TGraphicControl(owner)
{
    SetControlStyle(csClickEvents);
    SetSize({40, 40});
    FGlyph.OnChange = {this, &TTransparentButton::GlyphChanged};
}

void TTransparentButton::SetDown(bool down)
{
    if (!StoreIfChanged(FDown, down))
        return;
    Track(down);
    Invalidate();
}

void TTransparentButton::SetNumGlyphs(quint8 count)
{
    ChangeLook(FNumGlyphs, std::clamp<quint8>(count, 1, MaxGlyphs));
}

void TTransparentButton::GlyphChanged(TObject*)
{
    Invalidate();
    if (FGlyph.IsEmpty())
        return;
    // A glyph of 96 by 32 makes three cells. One of 160 by 32 would make five, so it counts as a
    // single picture, and one of 40 by 32 leaves a rest of 8 and keeps the present count.
    if (const auto [squares, rest] = std::div(FGlyph.Width(), FGlyph.Height()); rest == 0)
        SetNumGlyphs(squares > MaxGlyphs ? 1 : squares);
    FImageList = BuildImageList(FGlyph.Image(), FNumGlyphs);
}

void TTransparentButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    // A second mouse button pressed during a hold is ignored. The flag is set before the handler
    // runs, so that the test after it can tell whether the press has ended.
    if (!Enabled() || std::exchange(FMouseHeld, true))
        return;
    TGraphicControl::MouseDown(button, shift, x, y);
    // The handler may have disabled the button, or run a menu during which the press has ended.
    if (!FMouseHeld)
        return;

    FAnchor = {x, y};
    if (PointInButton(x, y))
        Track(true);
    if (FPopUpMenu) {
        FPopUpMenu->Popup(ClientToScreen({0, Height()}));
        // The release may also arrive while the menu is open. Whichever call comes second finds
        // FMouseHeld cleared and does nothing.
        MouseUp(button, shift, x, y);
    }
}

void TTransparentButton::MouseMove(TShiftState shift, int x, int y)
{
    TGraphicControl::MouseMove(shift, x, y);
    if (!FTracking || !FMouseHeld)
        return;
    // Held at x 5 with the pointer now at 8, the button moves 3 to the right, which brings the
    // anchor back under the pointer.
    if (FMovable)
        Move(Bounds().topLeft() + QPoint(x, y) - FAnchor);
    ChangeLook(FDrawPressed, PointInButton(x, y));
}

void TTransparentButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    if (!std::exchange(FMouseHeld, false) || FDown)
        return;
    Track(false);
    TGraphicControl::MouseUp(button, shift, x, y);
}

bool TTransparentButton::DialogChar(QChar character)
{
    if (!IsAccelerator(character, Caption()))
        return false;
    Click();
    return true;
}

void TTransparentButton::EnabledChanged()
{
    // Hover ignores a disabled button, so a pointer that left in the meantime would otherwise
    // still count as inside.
    if (!Enabled())
        FDrawPressed = FTracking = FMouseHeld = FMouseInside = false;
    TGraphicControl::EnabledChanged();
}

void TTransparentButton::Track(bool tracking)
{
    FTracking = tracking;
    ChangeLook(FDrawPressed, tracking);
}

void TTransparentButton::Hover(bool inside)
{
    if (!Enabled())
        return;
    FMouseInside = inside;
    if (FFrameStyle == fsExplorer)
        Invalidate();
    (inside ? OnMouseEnter : OnMouseExit)(this);
}
