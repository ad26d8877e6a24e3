#pragma once

#include "toolkit/widgets/ComboBox.h"

/// A combo box with a second list, in which its owner keeps a key for the item at the same index.
class TLegendComboBox : public TComboBox {
    Q_OBJECT
    Q_PROPERTY(TStrings* ItemKeys READ ItemKeys WRITE SetItemKeys)

public:
    using TComboBox::TComboBox;

    TStrings* ItemKeys() { return &FItemKeys; }
    void SetItemKeys(const TStrings* keys) { FItemKeys.Assign(keys); }

private:
    TStrings FItemKeys;
};
