#pragma once

#include "controls/PxfData.h"
#include "toolkit/component/Persistent.h"

class QImage;

/// The glyphs, palette and spacings of a pixel font. A description gives them as the binary value PxfStrukt, which
/// is also how they are written, or names a compiled-in glyph sheet as Resource.
class TPXFstrukt : public TPersistent {
    Q_OBJECT

public:
    const TPxfData& Data() const { return FData; }
    int Height() const { return FData.Height; }
    void SetCharSpace(qint8 space) { FData.CharSpace = space; }
    void SetSpaceLength(quint8 length) { FData.SpaceLength = length; }
    void SetPalette(const TPxfPalette& palette) { FData.Palette = palette; }

    /// Drops the glyphs; the spacings, the height and the palette stay.
    void Clear();
    void CopyFrom(const TPXFstrukt& source) { FData = source.FData; }
    void Assign(const TPersistent* source) override;

    /// A stream that is refused (EReadError) leaves the font as it was.
    void ReadData(QByteArrayView stream) { FData = ReadPxfData(stream); }
    QByteArray WriteData() const { return WritePxfData(FData); }
    void LoadFromResource(const QString& sheetName);
    void DefineProperties(TFiler& filer) override;

    int TextWidth(const QString& text) const;
    /// Gives the advance without CharSpace.
    int DrawGlyph(QImage& canvas, int x, int y, quint8 code) const;
    void TextOut(QImage& canvas, int x, int y, const QString& text) const;

private:
    TPxfData FData;
};
