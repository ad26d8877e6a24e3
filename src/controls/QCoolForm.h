#pragma once

#include "toolkit/widgets/Form.h"

/// Gives the form that owns it a background picture and the shape of a mask, and switches its title bar.
///
/// With a background, the client area keeps its size when the mask or the title bar changes. Without one, each change
/// of the mask makes room for the title bar in the form's size, or takes that room away as far as the shape allows.
class TQCoolForm : public TComponent {
    Q_OBJECT
    /// Sets the form's border style and shows the form. A new value also moves the shape with the client area.
    Q_PROPERTY(bool ShowTitleBar READ ShowTitleBar WRITE SetShowTitleBar)
    /// The number of rectangles in the shape; 0 when the mask gives none.
    Q_PROPERTY(int MaskData READ MaskData STORED false)
    /// What has the colour of its bottom-right pixel is cut away. It is turned into black and white when it is set.
    Q_PROPERTY(TPicture* Mask READ Mask WRITE SetMask)
    /// Whether the form has the shape. Stays false while there is none.
    Q_PROPERTY(bool Masked READ Masked WRITE SetMasked)
    /// The background; the client area takes its size.
    Q_PROPERTY(TPicture* PPicture READ PPicture WRITE SetPPicture)

public:
    /// Raises EInvalidCast unless the owner is a form.
    explicit TQCoolForm(TComponent* owner);
    ~TQCoolForm() override;

    bool ShowTitleBar() const { return FShowTitleBar; }
    void SetShowTitleBar(bool show);
    int MaskData() const { return FRegion.rectCount(); }
    TPicture* Mask() { return &FMask; }
    void SetMask(const TPicture* mask);
    bool Masked() const { return FMasked; }
    void SetMasked(bool masked);
    TPicture* PPicture() { return &FPPicture; }
    void SetPPicture(const TPicture* picture) { FPPicture.Assign(picture); }

    // Each lets the user choose a file, and tells whether one was chosen.
    bool OpenPicture() { return Open(FPPicture, "Open a Picture File"); }
    bool OpenMask() { return Open(FMask, "Open a Mask File"); }
    /// Fills the background picture with the form's colour.
    void ClearPicture();
    /// Also gives the client area the size of the background picture, or the form a standard size without one.
    void ClearMask();

private:
    bool Open(TPicture& picture, const QString& title);
    void UpdateMask(TObject*);
    QRegion Scan();
    void AdjustForTitleBar();
    void KeepSkinWhole(QSize clientSize);
    void ApplyRegion();
    void PictureChanged(TObject*);
    void FormPaint(TObject* sender);

    TForm* FForm;
    TNotifyEvent FPreviousPaint;
    TPicture FMask;
    TPicture FPPicture;
    /// In window coordinates.
    QRegion FRegion;
    bool FShowTitleBar = false;
    bool FMasked = false;
    bool FBusy = false;
};
