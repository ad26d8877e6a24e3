#pragma once

#include "toolkit/widgets/Edit.h"

/// An edit box in which the user can enter only what fits a pattern. The program can set any text.
class TMaskEdit : public TEdit {
    Q_OBJECT
    /// The pattern is what stands before the first ";". In it "9" is the place of a digit, and any other character
    /// stands for itself. Places at the end may stay empty.
    Q_PROPERTY(QString EditMask READ EditMask WRITE SetEditMask)

public:
    using TEdit::TEdit;

    QString EditMask() const { return FEditMask; }
    void SetEditMask(const QString& mask) { FEditMask = mask; }

protected:
    bool Accepts(const QString& text) const override;

private:
    QString FEditMask;
};
