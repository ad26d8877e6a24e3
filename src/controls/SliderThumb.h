#pragma once

#include "toolkit/widgets/PaintedControls.h"

/// The part of a slider that moves. It is always as large as one cell of its image.
class TSliderThumb : public TCustomControl {
    Q_OBJECT

public:
    explicit TSliderThumb(TComponent* owner = nullptr);

    void SetImage(const QImage& image);
    /// With two cells, the second is shown while the thumb is down.
    int CellCount() const { return FCellCount; }
    void SetCellCount(int count);
    void SetDown(bool down) { ChangeLook(FDown, down); }

protected:
    void Paint(TCanvas& canvas) override;

private:
    void FitToCell();

    QImage FImage;
    int FCellCount = 2;
    bool FDown = false;
};
