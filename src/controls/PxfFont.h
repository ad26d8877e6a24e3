#pragma once

#include "controls/PxfStrukt.h"
#include "toolkit/component/Component.h"

/// A pixel font that a window's labels share. The two spacings are passed on to the font data when they are written;
/// font data that is read or assigned afterwards brings its own, and those count.
class TPxfFont : public TComponent {
    Q_OBJECT
    Q_PROPERTY(qint8 CharSpace READ CharSpace WRITE SetCharSpace)
    /// The font data takes it as unsigned, so -1 is 255.
    Q_PROPERTY(qint8 SpaceLength READ SpaceLength WRITE SetSpaceLength)
    Q_PROPERTY(TPXFstrukt* PxfStrukt READ PxfStrukt WRITE SetPxfStrukt)
    Q_CLASSINFO("Defaults", "CharSpace=2 SpaceLength=4")

public:
    using TComponent::TComponent;

    qint8 CharSpace() const { return FCharSpace; }
    void SetCharSpace(qint8 space);
    qint8 SpaceLength() const { return FSpaceLength; }
    void SetSpaceLength(qint8 length);
    TPXFstrukt* PxfStrukt() { return &FStrukt; }
    void SetPxfStrukt(const TPXFstrukt* source) { FStrukt.Assign(source); }

    TPxfPalette GetPalette() const { return FStrukt.Data().Palette; }
    void SetPalette(const TPxfPalette& palette) { FStrukt.SetPalette(palette); }

    int Height() const { return FStrukt.Height(); }
    int TextWidth(const QString& text) const { return FStrukt.TextWidth(text); }
    void TextOut(QImage& canvas, int x, int y, const QString& text) const { FStrukt.TextOut(canvas, x, y, text); }

private:
    TPXFstrukt FStrukt;
    qint8 FCharSpace = 2;
    qint8 FSpaceLength = 4;
};
