#pragma once

#include "toolkit/widgets/PaintedControls.h"

struct TSizeLimits;

class TMinMaxPoint : public TPersistent {
    Q_OBJECT
    Q_PROPERTY(int X READ X WRITE SetX)
    Q_PROPERTY(int Y READ Y WRITE SetY)

public:
    int X() const { return FPoint.x(); }
    void SetX(int x) { FPoint.setX(x); }
    int Y() const { return FPoint.y(); }
    void SetY(int y) { FPoint.setY(y); }

    /// Raises EInvalidCast for anything but another point.
    void Assign(const TPersistent* source) override;

private:
    QPoint FPoint;
};

/// Limits what the user can do to the size of the form that it stands on. It hides itself once it is loaded.
class TMinMax : public TCustomControl {
    Q_OBJECT
    // The window when maximised.
    Q_PROPERTY(TMinMaxPoint* MaxSize READ MaxSize WRITE SetMaxSize)
    Q_PROPERTY(TMinMaxPoint* MaxPosition READ MaxPosition WRITE SetMaxPosition)
    // How far a border can be dragged.
    Q_PROPERTY(TMinMaxPoint* MinTrackSize READ MinTrackSize WRITE SetMinTrackSize)
    Q_PROPERTY(TMinMaxPoint* MaxTrackSize READ MaxTrackSize WRITE SetMaxTrackSize)
    /// Which of the four apply, and whether the borders can be dragged at all.
    Q_PROPERTY(TMinMaxOptions Options READ Options WRITE SetOptions)
    Q_CLASSINFO("Defaults", "Options=[opAllowResize,opMaxPosition,opMaxSize,opMaxTrackSize,opMinTrackSize]")

public:
    enum TMinMaxOption { opAllowResize = 1, opMaxPosition = 2, opMaxSize = 4, opMaxTrackSize = 8, opMinTrackSize = 16 };
    Q_DECLARE_FLAGS(TMinMaxOptions, TMinMaxOption)
    Q_FLAG(TMinMaxOptions)

    using TCustomControl::TCustomControl;

    TMinMaxPoint* MaxSize() { return &FMaxSize; }
    void SetMaxSize(const TMinMaxPoint* size) { FMaxSize.Assign(size); }
    TMinMaxPoint* MaxPosition() { return &FMaxPosition; }
    void SetMaxPosition(const TMinMaxPoint* position) { FMaxPosition.Assign(position); }
    TMinMaxPoint* MinTrackSize() { return &FMinTrackSize; }
    void SetMinTrackSize(const TMinMaxPoint* size) { FMinTrackSize.Assign(size); }
    TMinMaxPoint* MaxTrackSize() { return &FMaxTrackSize; }
    void SetMaxTrackSize(const TMinMaxPoint* size) { FMaxTrackSize.Assign(size); }
    TMinMaxOptions Options() const { return FOptions; }
    void SetOptions(TMinMaxOptions options) { FOptions = options; }

    void SetParent(TWinControl* parent) override;

protected:
    void Loaded() override;

private:
    void Narrow(TSizeLimits& limits) const;

    TMinMaxPoint FMaxSize;
    TMinMaxPoint FMaxPosition;
    TMinMaxPoint FMinTrackSize;
    TMinMaxPoint FMaxTrackSize;
    TMinMaxOptions FOptions{opAllowResize, opMaxPosition, opMaxSize, opMaxTrackSize, opMinTrackSize};
    QMetaObject::Connection FHook;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TMinMax::TMinMaxOptions)
