#pragma once

#include "morph/designer/DesignGeometry.h"
#include "toolkit/widgets/Form.h"

class TDesignOverlay;

/// The designer, the control concerned or none, and a position of the pointer.
using TEditObjectEvent = TEvent<TObject*, TComponent*, int, int>;
/// The same, and whether the selection is to be destroyed: false unless the handler says otherwise.
using TDeleteObjectEvent = TEvent<TObject*, TComponent*, int, int, bool&>;

/// A form or a control with this Tag is a tool of the design and no part of it: designers leave it alone.
constexpr int DesignerWindowTag = -123321;

/// Lets the user lay out the form that owns it while the program runs: select its controls with the mouse or Tab,
/// drag them, size one by its handles, and delete them. It takes the input before the controls see it, so none of
/// them knows that it is being designed.
///
/// Of several designers on a form the last one counts. A third is inert, and is freed when it meets the mouse.
class TFormDsg : public TComponent {
    Q_OBJECT
    /// Whether the form is written to its image file when it is destroyed, and read from there when it is created.
    Q_PROPERTY(bool AutoSave READ AutoSave WRITE SetAutoSave)
    /// Switching it off hides the selection and keeps it.
    Q_PROPERTY(bool EditMode READ EditMode WRITE SetEditMode)
    /// Names the image file; its folder and extension do not count. While it is empty, the form's name serves.
    Q_PROPERTY(QString FileName READ FileName WRITE SetFileName)
    /// Opens at a right press, in place of OnRightClick.
    Q_PROPERTY(TPopupMenu* PopUpMenu READ PopUpMenu WRITE SetPopUpMenu)
    // The steps of moving and sizing, in pixels.
    Q_PROPERTY(int XGrid READ XGrid WRITE SetXGrid)
    Q_PROPERTY(int YGrid READ YGrid WRITE SetYGrid)
    Q_PROPERTY(TEditObjectEvent OnDblClick MEMBER OnDblClick)
    Q_PROPERTY(TDeleteObjectEvent OnDeleteObject MEMBER OnDeleteObject)
    Q_PROPERTY(TEditObjectEvent OnSelectMouseUp MEMBER OnSelectMouseUp)
    Q_PROPERTY(TEditObjectEvent OnSelectObject MEMBER OnSelectObject)
    Q_PROPERTY(TEditObjectEvent OnMovingObject MEMBER OnMovingObject)
    Q_PROPERTY(TEditObjectEvent OnRightClick MEMBER OnRightClick)

public:
    /// Raises EInvalidCast unless the owner is a form.
    explicit TFormDsg(TComponent* owner);
    ~TFormDsg() override;

    bool AutoSave() const { return FAutoSave; }
    void SetAutoSave(bool autoSave) { FAutoSave = autoSave; }
    bool EditMode() const { return FEditMode; }
    void SetEditMode(bool editMode);
    QString FileName() const { return FFileName; }
    void SetFileName(const QString& fileName) { FFileName = fileName; }
    TPopupMenu* PopUpMenu() const { return FPopUpMenu; }
    void SetPopUpMenu(TPopupMenu* menu) { FPopUpMenu = menu; }
    int XGrid() const { return FGrid.width(); }
    void SetXGrid(int step) { FGrid.setWidth(step); }
    int YGrid() const { return FGrid.height(); }
    void SetYGrid(int step) { FGrid.setHeight(step); }

    /// In the order in which they were selected.
    const QList<TControl*>& SelectedControls() const { return FSelectedControls; }
    void ClearSelection();

    // Positions are on the screen, unless said otherwise.
    TEditObjectEvent OnDblClick;
    /// Delete was pressed. Only the current control is offered, but all selected ones go; without a handler they do.
    TDeleteObjectEvent OnDeleteObject;
    /// A move has ended, or a sizing, whose position is in the handle.
    TEditObjectEvent OnSelectMouseUp;
    /// A press has picked the control, or Tab has, whose position is 0, 0.
    TEditObjectEvent OnSelectObject;
    TEditObjectEvent OnMovingObject;
    TEditObjectEvent OnRightClick;

protected:
    void Notification(TComponent* removed) override;

private:
    enum TDesignState {
        dsIdle,
        /// The button is held on a control that this press has selected.
        dsPressed,
        /// The button is held on a control that was selected before.
        dsMoving,
        dsResizing,
    };

    bool IsHooked() const { return !FInert && !IsDesigning(); }
    void InstallHooks();
    void RemoveHooks();
    void FormCreateHook(TObject* sender);
    void FormDestroyHook(TObject* sender);
    void FormResizeHook(TObject* sender);
    QString ImageFile() const;
    void ReadImage();

    void AddToSelection(TControl* control);
    void SetDesignState(TDesignState state);
    QRect DraggedBounds(const QRect& bounds) const;
    void PlaceHandles();
    void CreateHandles();
    bool IsOnMarker(QPoint position) const;

    static void AppMessageHook(const TInputMessage& message, bool& handled);
    // Each tells whether it has taken the input.
    bool FilterMouse(const TInputMessage& message);
    bool Press(const TInputMessage& message);
    bool Drag(const TInputMessage& message);
    bool Release(const TInputMessage& message);
    bool FilterKey(const TInputMessage& message);
    void DoublePress(QPoint position);
    void RightPress(QPoint position);
    void SelectNext();
    void DeleteSelection(QPoint position);

    bool IsMoving() const { return FDesignState == dsPressed || FDesignState == dsMoving; }
    void BeginDrag(TDesignState state, QPoint origin);
    void HandleMouseDown(Qt::Edges handle, QPoint position);
    void HandleMouseMove(QPoint position);
    void HandleMouseUp(QPoint position);

    TForm* FForm;
    QString FFileName;
    QPointer<TPopupMenu> FPopUpMenu;
    QSize FGrid{4, 4};
    bool FAutoSave = true;
    bool FEditMode = false;
    bool FInert = false;
    TNotifyEvent FSavedOnCreate;
    TNotifyEvent FSavedOnDestroy;
    TNotifyEvent FSavedOnResize;

    // All of these are the form's own controls, so Notification tells when one goes.
    QList<TControl*> FSelectedControls;
    /// The selected control that Tab and Delete start from.
    TControl* FCurrentControl = nullptr;
    TControl* FLastPick = nullptr;

    TDesignState FDesignState = dsIdle;
    TGridDrag FDrag;
    Qt::Edges FHeldHandle;
    /// Made when there is first something to show.
    std::unique_ptr<TDesignOverlay> FOverlay;
};
