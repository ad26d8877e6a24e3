#pragma once

#include "toolkit/graphics/Bitmap.h"
#include "toolkit/widgets/Buttons.h"

/// A button with a small picture before its caption.
class TBitBtn : public TButton {
    Q_OBJECT
    /// A stock kind brings its caption, its glyph, its key and its modal result.
    Q_PROPERTY(TBitBtnKind Kind READ Kind WRITE SetKind)
    /// The colour of the bottom-left pixel is left out.
    Q_PROPERTY(TBitmap* Glyph READ Glyph WRITE SetGlyph)
    Q_CLASSINFO("Defaults", "Kind=bkCustom")

public:
    enum TBitBtnKind { bkCustom, bkOK, bkCancel };
    Q_ENUM(TBitBtnKind)

    explicit TBitBtn(TComponent* owner = nullptr);

    TBitBtnKind Kind() const { return FKind; }
    void SetKind(TBitBtnKind kind);
    TBitmap* Glyph() { return &FGlyph; }
    void SetGlyph(const TBitmap* glyph) { FGlyph.Assign(glyph); }

protected:
    void UpdateWidget() override;

private:
    TBitmap FGlyph;
    TBitBtnKind FKind = bkCustom;
};
