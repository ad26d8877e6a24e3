#pragma once

#include "controls/PxfPalette.h"
#include "toolkit/component/Component.h"

/// A palette from a ".COL" file, with which a label can colour its pixel font.
class TPxfPal : public TComponent {
    Q_OBJECT
    /// Each write loads the file. A name without a "." gets ".COL"; a relative one is in the program's directory.
    Q_PROPERTY(QString FileName READ FileName WRITE SetFileName)

public:
    explicit TPxfPal(TComponent* owner = nullptr);

    QString FileName() const { return FFileName; }
    void SetFileName(const QString& fileName);

    /// Tells the user of a file that is missing or short, and keeps the colours that it did not get.
    void LoadFromFile(const QString& fileName);
    const TPxfPalette& Palette() const { return FPalette; }

private:
    TPxfPalette FPalette{};
    QString FFileName;
};
