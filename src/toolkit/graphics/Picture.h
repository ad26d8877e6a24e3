#pragma once

#include "toolkit/graphics/Bitmap.h"

/// Holds a bitmap or an icon, which unlike a bitmap has transparent parts. A description gives it like a TBitmap.
class TPicture : public TPersistent {
    Q_OBJECT

public:
    TPicture();

    int Width() const { return Image().width(); }
    int Height() const { return Image().height(); }
    bool IsEmpty() const { return Image().isNull(); }
    bool IsIcon() const { return !FIcon.isNull(); }
    const QImage& Image() const { return IsIcon() ? FIcon : FBitmap.Image(); }

    /// Always the same object. Asking for it makes the picture a bitmap: an icon gives way to an empty one.
    TBitmap* Bitmap();
    void SetIcon(const QImage& icon);

    /// Takes any raster format. A failure raises an error and leaves the picture as it was.
    void LoadFromFile(const QString& fileName);
    /// Always writes a bitmap file.
    void SaveToFile(const QString& fileName) const;
    QByteArray SaveToData() const;

    /// Copies a picture or a bitmap; none empties this one.
    void Assign(const TPersistent* source) override;
    void DefineProperties(TFiler& filer) override;

    TNotifyEvent OnChange;

protected:
    void AssignTo(TPersistent* destination) const override;

private:
    TBitmap FBitmap;
    QImage FIcon;
};
