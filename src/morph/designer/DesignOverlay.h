#pragma once

#include "morph/designer/DesignGeometry.h"
#include "toolkit/component/Event.h"

#include <QWidget>

#include <optional>

/// What a designer shows over its form, in window coordinates.
struct TDesignMarks {
    /// The bounds that have sizing handles. While there are frames, the handles keep the mouse but are not drawn.
    std::optional<QRect> Sized;
    QRegion Markers;
    QRegion Frames;
};

/// A clear sheet over a form's whole window, on which the marks are drawn. It is no component, so neither the form
/// nor anyone who walks its components meets it, and only the handles take mouse input.
class TDesignOverlay : public QWidget {
public:
    explicit TDesignOverlay(QWidget* window);

    const TDesignMarks& Marks() const { return FMarks; }
    void SetMarks(const TDesignMarks& marks);

    // For the left button. Positions are in the pressed handle, which keeps the mouse until the release.
    TEvent<Qt::Edges, QPoint> OnHandleDown;
    TEvent<QPoint> OnHandleMove;
    TEvent<QPoint> OnHandleUp;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    QRegion MarkedRegion() const;
    void Paint();

    TDesignMarks FMarks;
    /// An invisible widget for each of SizingHandles, which gives it its cursor and its mouse input.
    std::array<QWidget, SizingHandles.size()> FGrips;
};
