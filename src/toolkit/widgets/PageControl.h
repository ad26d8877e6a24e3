#pragma once

#include "toolkit/widgets/PaintedControls.h"
#include "toolkit/widgets/StockControl.h"

/// A page of the page control that is its parent.
class TTabSheet : public TCustomControl {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)

public:
    explicit TTabSheet(TComponent* owner = nullptr);
    ~TTabSheet() override;

    void SetParent(TWinControl* parent) override;

protected:
    void CaptionChanged() override;
};

/// Shows one of its pages at a time, under a row of tabs.
class TPageControl : public TStockControl {
    Q_OBJECT
    Q_PROPERTY(TTabSheet* ActivePage READ ActivePage WRITE SetActivePage)

public:
    explicit TPageControl(TComponent* owner = nullptr);

    QList<TTabSheet*> Pages() const;
    TTabSheet* ActivePage() const { return FActivePage; }
    /// Anything but one of its own pages stands for the first.
    void SetActivePage(TTabSheet* page);

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void UpdateWidget() override;
    QRect AlignmentArea() const override;

private:
    QPointer<TTabSheet> FActivePage;
};
