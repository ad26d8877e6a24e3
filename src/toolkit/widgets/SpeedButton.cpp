/*
 * Paints a push button and works out from the mouse events whether it looks pressed. The mouse
 * methods update that look first and then pass the event on to the base class. The face is drawn
 * by a free function, which needs no button object.
 */
#include "toolkit/widgets/SpeedButton.h"

TSpeedButton::TSpeedButton(TComponent* owner)
    : TGraphicControl(owner)
{
    SetSize({25, 25});
}

void TSpeedButton::Paint(TCanvas& canvas)
{
    DrawButtonFace(canvas, ClientRect(), FPressed);
    canvas.SetFont(*Font());
    const int shift = FPressed ? 1 : 0;
    canvas.DrawText(ClientRect().translated(shift, shift), Qt::AlignCenter | Qt::TextSingleLine, Caption());
}

void TSpeedButton::MouseDown(TMouseButton button, TShiftState shift, int x, int y)
{
    // What counts is whether the left button is held, not which button went down, so a right click
    // alone does not press it.
    SetPressed(shift.testFlag(ssLeft));
    TGraphicControl::MouseDown(button, shift, x, y);
}

void TSpeedButton::MouseMove(TShiftState shift, int x, int y)
{
    // Dragging off the control lets the button up, and dragging back presses it again.
    SetPressed(shift.testFlag(ssLeft) && ClientRect().contains(x, y));
    TGraphicControl::MouseMove(shift, x, y);
}

void TSpeedButton::MouseUp(TMouseButton button, TShiftState shift, int x, int y)
{
    SetPressed(false);
    TGraphicControl::MouseUp(button, shift, x, y);
}

void DrawButtonFace(TCanvas& canvas, const QRect& rect, bool pressed)
{
    const QRect face = pressed
                           ? canvas.Frame3D(canvas.Frame3D(rect, cl3DDkShadow, clBtnHighlight), clBtnShadow, clBtnFace)
                           : canvas.Frame3D(canvas.Frame3D(rect, clBtnFace, cl3DDkShadow), clBtnHighlight, clBtnShadow);
    canvas.FillRect(face, clBtnFace);
}
