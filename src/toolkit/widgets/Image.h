#pragma once

#include "toolkit/graphics/Picture.h"
#include "toolkit/widgets/PaintedControls.h"

/// Shows a picture.
class TImage : public TGraphicControl {
    Q_OBJECT
    Q_PROPERTY(TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(bool AutoSize READ AutoSize WRITE SetAutoSize)
    Q_PROPERTY(bool Center READ Center WRITE SetCenter)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(TPicture* Picture READ Picture WRITE SetPicture)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(bool Stretch READ Stretch WRITE SetStretch)
    /// Leaves out the pixels of a bitmap that have the colour of its bottom-left one.
    Q_PROPERTY(bool Transparent READ Transparent WRITE SetTransparent)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_CLASSINFO("Defaults", "AutoSize=False Center=False Stretch=False Transparent=False")

public:
    explicit TImage(TComponent* owner = nullptr);

    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool autoSize) { ChangeLook(FAutoSize, autoSize); }
    bool Center() const { return FCenter; }
    void SetCenter(bool center) { ChangeLook(FCenter, center); }
    TPicture* Picture() { return &FPicture; }
    void SetPicture(const TPicture* picture) { FPicture.Assign(picture); }
    bool Stretch() const { return FStretch; }
    void SetStretch(bool stretch) { ChangeLook(FStretch, stretch); }
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool transparent) { ChangeLook(FTransparent, transparent); }

protected:
    void Paint(TCanvas& canvas) override;
    void LookChanged() override;

private:
    TPicture FPicture;
    bool FAutoSize = false;
    bool FCenter = false;
    bool FStretch = false;
    bool FTransparent = false;
};
