#pragma once

#include "toolkit/widgets/Frame.h"

#include <QWidget>

/// The real window of a form: it shows the form's state, and lets the user work the frame. Only TForm uses it.
class TFormWindow : public QWidget {
    Q_OBJECT

public:
    explicit TFormWindow(TForm* form);

    /// Brings the window in line with the form.
    void Update(bool shown);
    /// The form is going: the window disappears now and deletes itself later.
    void Retire();
    bool IsPressed(TCaptionButton button) const { return FHeldButton == button && FHeldButtonIsDown; }

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void MousePress(const QMouseEvent& event);
    void MouseDoubleClick(const QMouseEvent& event);
    void MouseMove(const QMouseEvent& event);
    void MouseRelease(const QMouseEvent& event);

    /// A move of the window, which has no edges, or a drag of some of its edges.
    struct TDrag {
        Qt::Edges Edges;
        QPoint Origin;
        QRect Bounds;
    };

    void Changed(const QEvent& event);
    void Paint();
    void UpdateModality();
    void UpdateManagedStates(bool justShown);

    std::optional<TCaptionButton> ButtonAt(QPoint point) const;
    Qt::Edges EdgesAt(QPoint point) const;
    bool HasButton(TCaptionButton kind) const;
    bool CanResize() const;
    bool CanMaximize() const;
    void BeginDrag(Qt::Edges edges, QPoint origin);
    void ContinueDrag(QPoint position);
    void Perform(TCaptionButton button);
    void ShowWindowMenu(QPoint position);
    QPoint WindowMenuPosition() const;

    /// Null once the window is retired, after which it takes no events.
    TForm* FForm;
    std::optional<TDrag> FDrag;
    std::optional<TCaptionButton> FHeldButton;
    bool FHeldButtonIsDown = false;
    bool FAbove = false;
    bool FSkipsTaskbar = false;
};
