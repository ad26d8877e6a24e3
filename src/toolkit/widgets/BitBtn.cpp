/*
 * Draws a button's glyph with its background colour made transparent, and sets up the stock OK and
 * Cancel buttons.
 */
#include "toolkit/widgets/BitBtn.h"

#include "toolkit/graphics/Images.h"

#include <QPushButton>

TBitBtn::TBitBtn(TComponent* owner)
    : TButton(owner)
{
    FGlyph.OnChange = [this](TObject*) { Refresh(); };
}

void TBitBtn::SetKind(TBitBtnKind kind)
{
    // Going from bkOK to bkCustom keeps the caption, glyph and modal result.
    if (!StoreIfChanged(FKind, kind) || kind == bkCustom)
        return;
    const bool isOK = kind == bkOK;
    SetCaption(isOK ? "OK" : "Cancel");
    FGlyph.LoadFromResourceName(isOK ? "OKGLYPH" : "CANCELGLYPH");
    SetDefault(isOK);
    SetCancel(!isOK);
    SetModalResult(isOK ? mrOk : mrCancel);
}

void TBitBtn::UpdateWidget()
{
    TButton::UpdateWidget();
    // A null glyph has no corner pixel to read; one 16 pixels high gives its key colour at (0,
    // 15).
    QImage glyph = FGlyph.Image();
    if (!glyph.isNull())
        glyph = WithKeyColor(glyph, glyph.pixel(0, glyph.height() - 1));
    WidgetAs<QPushButton>()->setIcon(QPixmap::fromImage(glyph));
    WidgetAs<QPushButton>()->setIconSize(glyph.size());
}
