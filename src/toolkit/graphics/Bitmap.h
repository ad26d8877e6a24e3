#pragma once

#include "toolkit/component/Event.h"
#include "toolkit/graphics/Color.h"

#include <QImage>

/// An opaque picture. Every change of its content marks it as modified and raises OnChange.
///
/// A description gives it as `Glyph.Data = {...}`, the bytes of a bitmap file, or as `Glyph.Resource = 'NAME'`.
class TBitmap : public TPersistent {
    Q_OBJECT

public:
    int Width() const { return FSize.width(); }
    int Height() const { return FSize.height(); }
    QSize Size() const { return FSize; }
    bool IsEmpty() const { return FImage.isNull(); }
    /// Keeps the pixels that still fit; new ones are white.
    void SetSize(QSize size);

    /// In Format_RGB32; null while the bitmap is empty.
    const QImage& Image() const { return FImage; }
    /// What shows through the image's transparent parts is white.
    void SetImage(const QImage& image);
    void Fill(TColor color);

    /// Whether the bitmap is saved with 1 bit per pixel. Switching it on leaves only black and white.
    bool Monochrome() const { return FMonochrome; }
    void SetMonochrome(bool monochrome);

    bool Modified() const { return FModified; }
    /// True counts as a change.
    void SetModified(bool modified);

    /// A failure raises an error and leaves the bitmap as it was.
    void LoadFromFile(const QString& fileName);
    void LoadFromData(const QByteArray& bytes);
    void LoadFromResourceName(const QString& name);
    void SaveToFile(const QString& fileName) const;
    QByteArray SaveToData() const;

    /// Copies a bitmap or a picture; none empties this one.
    void Assign(const TPersistent* source) override;
    void DefineProperties(TFiler& filer) override;

    TNotifyEvent OnChange;

private:
    void Replace(const QImage& image, QSize size, bool monochrome);

    QImage FImage;
    QSize FSize{0, 0};
    bool FMonochrome = false;
    bool FModified = false;
};
