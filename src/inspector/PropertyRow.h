#pragma once

#include "toolkit/component/Property.h"

/// A line of the "Properties" page: a property of an object, or one element of a set property.
/// It reads and writes the live object, and does nothing once that has been freed.
struct TPropertyRow {
    QPointer<TObject> Object;
    const TProperty* Property = nullptr;
    /// Has a value in the row of a set's element.
    std::optional<TProperty::TEnumerator> Element = {};
    /// 0 for the inspected object's own properties.
    int Depth = 0;
    bool Expanded = false;
    /// The start of the value's text when it was last read.
    QString StoredText = {};

    /// Never true of an element's row.
    bool Is(TPropertyKind kind) const { return !Element && Property->Kind() == kind; }
    bool CanBeTypedIn() const;
    /// Indented, and marked where the row can be expanded.
    QString NameText() const;
    QString ValueText() const;
    /// The value of a class property; null in any other row, and when it cannot be read.
    TPersistent* ValueObject() const;

    // These pass on the error of a write accessor.

    /// False, with nothing changed, for a text that is no value of the property.
    bool SetValueText(const QString& text) const;
    /// Toggles an element, or takes an enumeration to its next value and from the last to the first.
    void StepValue() const;
};

/// Five significant digits, written with the user's separators.
QString FloatValueText(long double value);
