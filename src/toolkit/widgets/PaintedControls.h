#pragma once

#include "toolkit/widgets/WinControl.h"

/// A control without a window: it paints over whatever lies behind it, holds no controls and takes no focus.
class TGraphicControl : public TControl {
    Q_OBJECT

public:
    using TControl::TControl;

protected:
    /// The canvas has the client area's coordinates. Painting is buffered, so it cannot flicker.
    virtual void Paint(TCanvas& canvas) = 0;

private:
    QWidget* CreateWidget(QWidget* parent) final;
};

/// A windowed control that paints itself.
class TCustomControl : public TWinControl {
    Q_OBJECT

public:
    using TWinControl::TWinControl;

protected:
    /// Covers the whole client area; the base version fills it with Color.
    virtual void PaintBackground(TCanvas& canvas) { canvas.FillRect(ClientRect(), Color()); }
    virtual void Paint(TCanvas&) {}

private:
    QWidget* CreateWidget(QWidget* parent) final;
};
