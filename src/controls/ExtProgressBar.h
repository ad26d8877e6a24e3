#pragma once

#include "toolkit/widgets/PaintedControls.h"

/// A bar that is filled in its Color as far as Position stands between Min and Max.
class TExtProgressBar : public TCustomControl {
    Q_OBJECT
    // A Max below Min is refused with an error. Lowering Min empties a bar that is on the screen.
    Q_PROPERTY(int Min READ Min WRITE SetMin)
    Q_PROPERTY(int Max READ Max WRITE SetMax)
    /// Is kept within the range once the bar has been on the screen. Until then the range may yet be set.
    Q_PROPERTY(int Position READ Position WRITE SetPosition)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(TPBExtendedStyles ExtendedStyles READ ExtendedStyles WRITE SetExtendedStyles)
    /// Only kept: nothing steps the bar.
    Q_PROPERTY(int Step READ Step WRITE SetStep)
    Q_PROPERTY(TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(TCursor DragCursor READ DragCursor WRITE SetDragCursor)
    Q_PROPERTY(TDragMode DragMode READ DragMode WRITE SetDragMode)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(TPopupMenu* PopupMenu READ PopupMenu WRITE SetPopupMenu)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(bool TabStop READ TabStop WRITE SetTabStop)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(TDragDropEvent OnDragDrop MEMBER OnDragDrop)
    Q_PROPERTY(TDragOverEvent OnDragOver MEMBER OnDragOver)
    Q_PROPERTY(TDragDropEvent OnEndDrag MEMBER OnEndDrag)
    Q_PROPERTY(TNotifyEvent OnEnter MEMBER OnEnter)
    Q_PROPERTY(TNotifyEvent OnExit MEMBER OnExit)
    Q_PROPERTY(TMouseEvent OnMouseDown MEMBER OnMouseDown)
    Q_PROPERTY(TMouseMoveEvent OnMouseMove MEMBER OnMouseMove)
    Q_PROPERTY(TMouseEvent OnMouseUp MEMBER OnMouseUp)
    Q_PROPERTY(TNotifyEvent OnStartDrag MEMBER OnStartDrag)
    Q_CLASSINFO("Defaults", "Color=clHighlight ExtendedStyles=[] Max=100 Min=0 Position=0 Step=10")

public:
    /// Without pbxSmooth the bar is made of blocks. A vertical one fills from the bottom.
    enum TPBExtendedStyle { pbxSmooth = 1, pbxVertical = 2 };
    Q_DECLARE_FLAGS(TPBExtendedStyles, TPBExtendedStyle)
    Q_FLAG(TPBExtendedStyles)

    explicit TExtProgressBar(TComponent* owner = nullptr);

    int Min() const { return FMin; }
    void SetMin(int min) { ApplyRange(min, FMax); }
    int Max() const { return FMax; }
    void SetMax(int max) { ApplyRange(FMin, max); }
    int Position() const;
    void SetPosition(int position);
    TPBExtendedStyles ExtendedStyles() const { return FExtendedStyles; }
    void SetExtendedStyles(TPBExtendedStyles styles) { ChangeLook(FExtendedStyles, styles); }
    int Step() const { return FStep; }
    void SetStep(int step) { FStep = step; }

protected:
    void PaintBackground(TCanvas& canvas) override;
    void Paint(TCanvas& canvas) override;

private:
    void ApplyRange(int min, int max);
    int FilledLength() const;
    QRect Span(int from, int to) const;

    int FMin = 0;
    int FMax = 100;
    int FPosition = 0;
    int FStep = 10;
    TPBExtendedStyles FExtendedStyles;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TExtProgressBar::TPBExtendedStyles)
