#pragma once

#include "toolkit/widgets/PaintedControls.h"

/// An area that its owner paints, or only takes the mouse input of.
class TPaintBox : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(TMouseEvent OnMouseDown MEMBER OnMouseDown)
    Q_PROPERTY(TMouseMoveEvent OnMouseMove MEMBER OnMouseMove)
    Q_PROPERTY(TMouseEvent OnMouseUp MEMBER OnMouseUp)
    Q_PROPERTY(TPaintEvent OnPaint MEMBER OnPaint)

public:
    using TPaintEvent = TEvent<TObject*, TCanvas&>;

    using TGraphicControl::TGraphicControl;

    TPaintEvent OnPaint;

protected:
    void Paint(TCanvas& canvas) override { OnPaint(this, canvas); }
};
