#include "toolkit/widgets/PaintedControls.h"

#include "toolkit/widgets/Application.h"

#include <QWidget>

namespace {

/// The widget of a control that paints itself. It can outlive its control for a moment, hence the event.
class TSurface : public QWidget {
public:
    TSurface(QWidget* parent, TEvent<TCanvas&> paint)
        : QWidget(parent)
        , FPaint(std::move(paint))
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        CalledByQt([this] {
            TCanvas canvas(this);
            FPaint(canvas);
        });
    }

private:
    TEvent<TCanvas&> FPaint;
};

} // namespace

QWidget* TGraphicControl::CreateWidget(QWidget* parent)
{
    return new TSurface(parent, {this, &TGraphicControl::Paint});
}

QWidget* TCustomControl::CreateWidget(QWidget* parent)
{
    const auto paint = [this](TCanvas& canvas) {
        PaintBackground(canvas);
        Paint(canvas);
    };
    auto* surface = new TSurface(parent, {this, paint});
    surface->setAttribute(Qt::WA_OpaquePaintEvent);
    return surface;
}
