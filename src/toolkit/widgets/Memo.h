#pragma once

#include "toolkit/component/Strings.h"
#include "toolkit/widgets/StockControl.h"

/// Any number of lines of plain text to type in.
class TMemo : public TStockControl {
    Q_OBJECT
    Q_PROPERTY(TStrings* Lines READ Lines WRITE SetLines)
    Q_CLASSINFO("Defaults", "Color=clWindow ParentColor=False")

public:
    explicit TMemo(TComponent* owner = nullptr);

    TStrings* Lines() { return &FLines; }
    void SetLines(const TStrings* lines) { FLines.Assign(lines); }

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void UpdateWidget() override;

private:
    void TakeTypedLines();

    TStrings FLines;
    /// The lines that the widget's text stands for.
    QStringList FShown;
};
