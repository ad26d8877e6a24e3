#include "morph/designer/DesignOverlay.h"

#include "toolkit/graphics/Canvas.h"
#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Control.h"

#include <QMouseEvent>

TDesignOverlay::TDesignOverlay(QWidget* window)
    : QWidget(window)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    resize(TControl::MaxExtent, TControl::MaxExtent);
    for (std::size_t index = 0; QWidget & grip : FGrips) {
        grip.setParent(window);
        grip.setCursor(ToQCursor(SizingCursor(SizingHandles[index++])));
        grip.installEventFilter(this);
    }
}

void TDesignOverlay::SetMarks(const TDesignMarks& marks)
{
    update(MarkedRegion());
    FMarks = marks;
    update(MarkedRegion());
    setVisible(!MarkedRegion().isEmpty());
    for (std::size_t index = 0; QWidget & grip : FGrips) {
        if (marks.Sized)
            grip.setGeometry(HandleRect(*marks.Sized, SizingHandles[index++]));
        grip.setVisible(marks.Sized.has_value());
    }
}

QRegion TDesignOverlay::MarkedRegion() const
{
    QRegion region = FMarks.Markers + FMarks.Frames;
    if (FMarks.Sized) {
        for (const Qt::Edges handle : SizingHandles)
            region += HandleRect(*FMarks.Sized, handle);
    }
    return region;
}

void TDesignOverlay::paintEvent(QPaintEvent*)
{
    CalledByQt([this] { Paint(); });
}

void TDesignOverlay::Paint()
{
    TCanvas canvas(this);
    for (const QRect& rect : FMarks.Markers)
        canvas.FillRect(rect, clGray);

    if (FMarks.Sized && FMarks.Frames.isEmpty()) {
        // Without the rim they could not be seen on a black skin, such as the built-in one.
        for (const Qt::Edges handle : SizingHandles)
            canvas.FillRect(canvas.FrameRect(HandleRect(*FMarks.Sized, handle), clWhite), clBlack);
    }

    canvas.Painter().setCompositionMode(QPainter::CompositionMode_Difference);
    for (const QRect& rect : FMarks.Frames)
        canvas.FillRect(rect, clWhite);
}

bool TDesignOverlay::eventFilter(QObject* receiver, QEvent* event)
{
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    if (!mouse)
        return false;

    const QPoint position = mouse->position().toPoint();
    CalledByQt([&] {
        if (event->type() == QEvent::MouseMove && mouse->buttons().testFlag(Qt::LeftButton))
            OnHandleMove(position);
        else if (event->type() == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton)
            OnHandleUp(position);
        else if (mouse->button() == Qt::LeftButton)
            OnHandleDown(SizingHandles[static_cast<QWidget*>(receiver) - FGrips.data()], position);
    });
    return true;
}
