#include "inspector/PropertyRow.h"

#include "platform/Text.h"

#include <QLocale>

using enum TPropertyKind;

namespace {

/// What every float type can hold.
constexpr long double LargestTypedFloat = 1.7e38L;

QString ObjectText(const TProperty& property, const TPersistent* value)
{
    const QString declaredClass = property.DeclaredClass()->className();
    if (!value)
        return declaredClass + " (Nil.)";
    return value->inherits("TComponent") ? value->objectName() : declaredClass;
}

QString PropertyText(const TProperty& property, const TObject* object)
{
    switch (property.Kind()) {
    case Integer:
    case Char:
        return QString::number(property.GetOrdinal(object));
    case Enumeration:
        return property.NameOf(property.GetOrdinal(object));
    case Float:
        return FloatValueText(property.GetFloat(object));
    case ShortString:
    case LongString:
        return property.GetString(object);
    case Set:
        return "(Set...)";
    case Class:
        return ObjectText(property, property.GetObject(object));
    default:
        return {};
    }
}

qint32 BitOf(const TProperty::TEnumerator& element)
{
    return qint32(1U << element.Ordinal);
}

} // namespace

bool TPropertyRow::CanBeTypedIn() const
{
    return !Is(Enumeration) && !Is(Set) && !Is(Class);
}

QString TPropertyRow::NameText() const
{
    QString mark = "  ";
    if (Is(Set) || (Is(Class) && !Property->IsReference()))
        mark = Expanded ? "- " : "+";
    return QString("  ").repeated(Depth) + mark + (Element ? Element->Name : Property->Name());
}

QString TPropertyRow::ValueText() const
{
    if (!Object)
        return {};
    try {
        if (Element)
            return Property->GetOrdinal(Object) & BitOf(*Element) ? "True" : "False";
        return PropertyText(*Property, Object);
    } catch (const std::exception&) {
        return "**Exception**";
    }
}

TPersistent* TPropertyRow::ValueObject() const
{
    try {
        return Object && Is(Class) ? Property->GetObject(Object) : nullptr;
    } catch (const std::exception&) {
        return nullptr;
    }
}

bool TPropertyRow::SetValueText(const QString& text) const
{
    if (!Object || Element)
        return false;
    if (Is(Integer) || Is(Enumeration)) {
        const std::optional<qint32> value = Is(Integer) ? ParseInteger(TrimLeft(text)) : Property->OrdinalOf(text);
        if (!value)
            return false;
        Property->SetOrdinal(Object, *value);
    } else if (Is(Float)) {
        const std::optional<long double> value = ParseFloat(TrimLeft(text));
        if (!value || std::abs(*value) > LargestTypedFloat)
            return false;
        Property->SetFloat(Object, *value);
    } else if (Is(ShortString) || Is(LongString) || Is(WideString)) {
        Property->SetString(Object, text);
    }
    return true;
}

void TPropertyRow::StepValue() const
{
    if (!Object)
        return;
    if (Element) {
        Property->SetOrdinal(Object, Property->GetOrdinal(Object) ^ BitOf(*Element));
    } else if (const QList<TProperty::TEnumerator> values = Property->Enumerators();
               Is(Enumeration) && !values.isEmpty()) {
        const auto next =
            std::ranges::upper_bound(values, Property->GetOrdinal(Object), {}, &TProperty::TEnumerator::Ordinal);
        Property->SetOrdinal(Object, (next == values.end() ? values.first() : *next).Ordinal);
    }
}

QString FloatValueText(long double value)
{
    constexpr int significantDigits = 5;
    constexpr int decimals = 10;
    constexpr long double scientificFrom = 100'000;

    QLocale locale;
    locale.setNumberOptions(QLocale::DefaultNumberOptions);
    QString digits = FloatToText(value, significantDigits);
    const std::optional<long double> rounded = ParseFloat(digits);
    if (rounded && std::abs(*rounded) < scientificFrom)
        return locale.toString(double(*rounded), 'f', decimals);
    return digits.replace("E0", "E").replace(u'.', locale.decimalPoint());
}
