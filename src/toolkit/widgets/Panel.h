/*
 * Declares a painted container whose frame is described by four fields: two bevels, a border style
 * and a width. Their setters go through ChangeLook, while Paint and AlignmentArea read the fields
 * directly. Whatever alters the thickness of the frame has to show in both of these, because one
 * draws it and the other keeps aligned controls inside it.
 */
#pragma once

#include "toolkit/widgets/PaintedControls.h"

/// A container with bevels. From the outside in: the border, the outer bevel, BorderWidth, the inner bevel.
class TPanel : public TCustomControl {
    Q_OBJECT
    Q_PROPERTY(TAlign Align READ Align WRITE SetAlign)
    Q_PROPERTY(TPanelBevel BevelInner READ BevelInner WRITE SetBevelInner)
    Q_PROPERTY(TPanelBevel BevelOuter READ BevelOuter WRITE SetBevelOuter)
    Q_PROPERTY(TBorderStyle BorderStyle READ BorderStyle WRITE SetBorderStyle)
    Q_PROPERTY(quint8 BorderWidth READ BorderWidth WRITE SetBorderWidth)
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(TFont* Font READ Font WRITE SetFont)
    Q_PROPERTY(bool ParentColor READ ParentColor WRITE SetParentColor)
    Q_PROPERTY(bool ParentFont READ ParentFont WRITE SetParentFont)
    Q_PROPERTY(bool ParentShowHint READ ParentShowHint WRITE SetParentShowHint)
    Q_PROPERTY(bool ShowHint READ ShowHint WRITE SetShowHint)
    Q_PROPERTY(int TabOrder READ TabOrder WRITE SetTabOrder)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(TNotifyEvent OnDblClick MEMBER OnDblClick)
    Q_CLASSINFO(
        "Defaults",
        "BevelInner=bvNone BevelOuter=bvRaised BorderStyle=bsNone BorderWidth=0 Color=clBtnFace ParentColor=False")

public:
    enum TPanelBevel { bvNone, bvLowered, bvRaised };
    // Puts the names of the values into the meta-object, so that text such as bvRaised can be
    // matched to a value.
    Q_ENUM(TPanelBevel)
    enum TBorderStyle { bsNone, bsSingle };
    Q_ENUM(TBorderStyle)

    explicit TPanel(TComponent* owner = nullptr);

    TPanelBevel BevelInner() const { return FBevelInner; }
    void SetBevelInner(TPanelBevel bevel) { ChangeLook(FBevelInner, bevel); }
    TPanelBevel BevelOuter() const { return FBevelOuter; }
    void SetBevelOuter(TPanelBevel bevel) { ChangeLook(FBevelOuter, bevel); }
    TBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TBorderStyle style) { ChangeLook(FBorderStyle, style); }
    quint8 BorderWidth() const { return FBorderWidth; }
    void SetBorderWidth(quint8 width) { ChangeLook(FBorderWidth, width); }

protected:
    void Paint(TCanvas& canvas) override;
    // With the initial values below, only the outer bevel counts and the inset is 1.
    QRect AlignmentArea() const override;
    // Realigns as well as repaints, since a new border or bevel moves the edges that aligned
    // controls are laid against.
    void LookChanged() override;

private:
    // The initial values repeat the Defaults class info above; the two have to stay equal.
    TPanelBevel FBevelInner = bvNone;
    TPanelBevel FBevelOuter = bvRaised;
    TBorderStyle FBorderStyle = bsNone;
    // Eight bits without a sign: 0 to 255, so the width cannot turn the inset negative.
    quint8 FBorderWidth = 0;
};
