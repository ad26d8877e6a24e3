/*
 * Keeps a pixel font as one value, FData, which loading and copying replace whole, and turns text
 * into codes before it hands them to the functions that measure and draw.
 */
#include "controls/PxfStrukt.h"

#include "controls/GlyphSheet.h"
#include "controls/PxfText.h"

#include <QImage>

void TPXFstrukt::Clear()
{
    // The glyphs go together with the pixels, since their offsets point into them.
    FData.Glyphs = {};
    FData.Pixels.clear();
}

void TPXFstrukt::Assign(const TPersistent* source)
{
    if (const auto* font = qobject_cast<const TPXFstrukt*>(source))
        CopyFrom(*font);
    else
        TPersistent::Assign(source);
}

void TPXFstrukt::LoadFromResource(const QString& sheetName)
{
    FData = PxfDataFromSheet(LoadGlyphSheet(sheetName));
}

void TPXFstrukt::DefineProperties(TFiler& filer)
{
    filer.DefineProperty<QByteArray>("PxfStrukt", std::bind_front(&TPXFstrukt::ReadData, this),
                                     std::bind_front(&TPXFstrukt::WriteData, this));
    // No writer is given here, so a font that was loaded by name is written with its data, as
    // PxfStrukt.
    filer.DefineProperty<QString>("Resource", std::bind_front(&TPXFstrukt::LoadFromResource, this));
}

int TPXFstrukt::TextWidth(const QString& text) const
{
    return PxfTextWidth(FData, ToPxfCodes(text));
}

int TPXFstrukt::DrawGlyph(QImage& canvas, int x, int y, quint8 code) const
{
    return DrawPxfGlyph(FData, canvas, {x, y}, code, canvas.rect());
}

void TPXFstrukt::TextOut(QImage& canvas, int x, int y, const QString& text) const
{
    DrawPxfText(FData, canvas, {x, y}, ToPxfCodes(text));
}
