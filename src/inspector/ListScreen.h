#pragma once

#include "toolkit/widgets/Form.h"
#include "toolkit/widgets/OwnerDrawListBox.h"

/// The list that drops down from the value of an enumeration. Its top strip lies over the value's cell and looks
/// like it.
class TListScreen : public TForm {
    Q_OBJECT

public:
    explicit TListScreen(TComponent* owner = nullptr);

    /// Opens under a cell of `list`, given in its client area, at whose right end stands a button of `arrowWidth`.
    void DropDown(TControl* list, const QRect& cell, int arrowWidth, const QStringList& names);
    /// For a press that began outside the window, which then gets neither the moves nor the release.
    void TrackMouse(QPoint screenPoint);
    void ReleaseMouse(QPoint screenPoint);

    // Both are raised after the window has closed.
    TEvent<const QString&> OnChoose;
    /// The cell has been pressed beside its button, at this point of the screen.
    TEvent<QPoint> OnCellPress;

    TField<TOwnerDrawListBox> ListBox1{this, "ListBox1"};

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private Q_SLOTS:
    void FormShow(TObject*);
    void FormHide(TObject*);
    void FormPaint(TObject*);
    void FormMouseDown(TObject*, TMouseButton, TShiftState, int x, int y);
    void FormMouseMove(TObject*, TShiftState, int x, int y);
    void ListBox1DrawItem(TObject*, TCanvas& canvas, int index, const QRect& rect);
    void ListBox1KeyDown(TObject*, int& key, TShiftState);
    void ListBox1MouseMove(TObject*, TShiftState, int x, int y);
    void ListBox1MouseUp(TObject*, TMouseButton, TShiftState, int x, int y);

private:
    /// What the list takes to show the longest of the names whole.
    int WidthToShow(const QStringList& names) const;
    void Choose();

    QStringList FNames;
    QImage FSnapshot;
    /// The top strip without its button.
    QRect FValueRect;
    std::optional<TNotifyEvent> FSavedActiveFormChange;
};
