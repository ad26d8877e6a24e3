/*
 * Declares a button whose one field says whether it looks pressed; the mouse methods set it and
 * Paint reads it.
 */
#pragma once

#include "toolkit/widgets/PaintedControls.h"

/// A push button that never takes the focus.
class TSpeedButton : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)

public:
    explicit TSpeedButton(TComponent* owner = nullptr);

protected:
    void Paint(TCanvas& canvas) override;
    void MouseDown(TMouseButton button, TShiftState shift, int x, int y) override;
    void MouseMove(TShiftState shift, int x, int y) override;
    void MouseUp(TMouseButton button, TShiftState shift, int x, int y) override;

private:
    void SetPressed(bool pressed) { ChangeLook(FPressed, pressed); }

    // Set while the left mouse button is held over the control; the face is then sunken and the
    // caption shifted by 1 to the right and down.
    bool FPressed = false;
};

/// An empty push button.
void DrawButtonFace(TCanvas& canvas, const QRect& rect, bool pressed);
