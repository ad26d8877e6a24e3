#pragma once

#include "toolkit/widgets/StockControl.h"

/// An up and a down arrow, which repeat while they are held. The arrow keys press them too.
class TSpinButton : public TStockControl {
    Q_OBJECT
    Q_PROPERTY(TNotifyEvent OnDownClick MEMBER OnDownClick)
    Q_PROPERTY(TNotifyEvent OnUpClick MEMBER OnUpClick)

public:
    explicit TSpinButton(TComponent* owner = nullptr);

    TNotifyEvent OnDownClick;
    TNotifyEvent OnUpClick;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void KeyDown(int& key, TShiftState shift) override;

private:
    void Step(bool up);
};
