/*
 * Moves property values between objects and the common types qint32, long double, QString,
 * TPersistent pointer and THandler. Getters read a QVariant through the meta-property and unpack
 * it; setters pack the value in the form the property's type needs and finish in Write, which
 * raises an error when Qt refuses. A kind that does not suit the accessor is refused by Require.
 * FloatToText and ParseFloat turn floats into text and back without regard to the locale.
 */
#include "toolkit/component/Property.h"
#include "toolkit/component/ValueTypes.h"

#include <charconv>
#include <cmath>

namespace {

/// Whether a narrow type's values below zero stay below zero when they are widened. An enumeration follows its
/// underlying type, so that a stock cursor of -21 is not read as 65515; characters are codes from 0 up.
bool IsSigned(QMetaType type)
{
    if (type.flags() & QMetaType::IsEnumeration)
        return !(type.flags() & QMetaType::IsUnsignedEnumeration);
    // Only qint8 and qint16 are listed. Plain char has a meta-type of its own and counts as
    // unsigned, so the byte 0xE9 reads as 233 even where char is signed.
    return type.id() == QMetaType::SChar || type.id() == QMetaType::Short;
}

/// Enumerations and sets have types of their own, so they are reached as the integer of their size.
template <typename TVisitor>
auto VisitOrdinal(QVariant& value, TVisitor visit)
{
    const QMetaType type = value.metaType();
    void* data = value.data();
    // Handled apart from other one-byte types, so that a write converts to bool: 256 stores true,
    // where the low byte alone would be 0.
    if (type.id() == QMetaType::Bool)
        return visit(*static_cast<bool*>(data));
    if (type.sizeOf() == sizeof(quint8))
        return IsSigned(type) ? visit(*static_cast<qint8*>(data)) : visit(*static_cast<quint8*>(data));
    if (type.sizeOf() == sizeof(quint16))
        return IsSigned(type) ? visit(*static_cast<qint16*>(data)) : visit(*static_cast<quint16*>(data));
    // The remaining ordinals are taken as 32 bits. A quint32 keeps its bits but not its sign, so
    // 4294967295 comes out as -1.
    return visit(*static_cast<qint32*>(data));
}

qint64 RoundToInteger(long double value)
{
    // Written as a negation so that NaN, which fails every comparison, is refused along with
    // infinities and values too large for llrint.
    if (!(std::abs(value) <= static_cast<long double>(std::numeric_limits<qint64>::max())))
        throw EInvalidOperation("Floating point overflow");
    // Rounds in the current rounding mode, by default to the nearest with ties to even: 2.5 gives
    // 2 and 3.5 gives 4.
    return std::llrint(value);
}

void Require(bool kindFits)
{
    if (!kindFits)
        throw EInvalidOperation("Invalid property value");
}

} // namespace

qint32 TProperty::GetOrdinal(const TObject* object) const
{
    Require(IsOrdinal());
    QVariant value = FProperty.read(object);
    return VisitOrdinal(value, [](auto stored) { return qint32(stored); });
}

void TProperty::SetOrdinal(TObject* object, qint32 ordinal) const
{
    Require(IsOrdinal());
    // A default value of the property's own type provides storage of the right width. The
    // conversion to T then keeps the low bits, so 300 written to a quint8 stores 44.
    QVariant value(FProperty.metaType());
    VisitOrdinal(value, [ordinal]<typename T>(T& stored) { stored = T(ordinal); });
    Write(object, value);
}

TFloatType TProperty::FloatType() const
{
    const QMetaType type = FProperty.metaType();
    if (type.id() == QMetaType::Float)
        return TFloatType::Single;
    if (type.id() == QMetaType::Double)
        return TFloatType::Double;
    if (type == QMetaType::fromType<TComp>())
        return TFloatType::Comp;
    // Whatever matches no other type counts as Extended, so the answer has meaning only for a
    // property of kind Float.
    return type == QMetaType::fromType<TCurrency>() ? TFloatType::Currency : TFloatType::Extended;
}

long double TProperty::GetFloat(const TObject* object) const
{
    Require(FKind == TPropertyKind::Float);
    const QVariant value = FProperty.read(object);
    switch (FloatType()) {
    case TFloatType::Single:
    case TFloatType::Double:
        return value.toDouble();
    case TFloatType::Comp:
        return value.value<TComp>().Value;
    case TFloatType::Currency:
        // The amount is held as an integer multiplied by Scale, so it is divided after widening to
        // long double, which keeps the fraction.
        return static_cast<long double>(value.value<TCurrency>().Scaled) / TCurrency::Scale;
    case TFloatType::Extended:
        break;
    }
    return value.value<long double>();
}

void TProperty::SetFloat(TObject* object, long double value) const
{
    Require(FKind == TPropertyKind::Float);
    switch (FloatType()) {
    case TFloatType::Single:
        return Write(object, float(value));
    case TFloatType::Double:
        return Write(object, double(value));
    case TFloatType::Extended:
        return Write(object, QVariant::fromValue(value));
    case TFloatType::Comp:
        return Write(object, QVariant::fromValue(TComp{RoundToInteger(value)}));
    case TFloatType::Currency:
        // Scaling before rounding preserves the fraction as far as Scale allows. The overflow
        // check therefore applies to the scaled amount, not to the value passed in.
        return Write(object, QVariant::fromValue(TCurrency{RoundToInteger(value * TCurrency::Scale)}));
    }
}

QString TProperty::GetString(const TObject* object) const
{
    const QVariant value = FProperty.read(object);
    if (FKind == TPropertyKind::ShortString)
        return value.value<TShortString>().Text;
    if (FKind == TPropertyKind::WideString)
        return value.value<TWideString>().Text;
    Require(FKind == TPropertyKind::LongString || FKind == TPropertyKind::Variant);
    return value.toString();
}

void TProperty::SetString(TObject* object, const QString& value) const
{
    // Text beyond MaxLength is cut off without an error.
    if (FKind == TPropertyKind::ShortString)
        return Write(object, QVariant::fromValue(TShortString{value.left(TShortString::MaxLength)}));
    if (FKind == TPropertyKind::WideString)
        return Write(object, QVariant::fromValue(TWideString{value}));
    Require(FKind == TPropertyKind::LongString || FKind == TPropertyKind::Variant);
    // A variant property receives a QString here, whatever type it held before.
    Write(object, value);
}

TPersistent* TProperty::GetObject(const TObject* object) const
{
    Require(FKind == TPropertyKind::Class);
    return FProperty.read(object).value<TPersistent*>();
}

void TProperty::SetObject(TObject* object, TPersistent* value) const
{
    Require(FKind == TPropertyKind::Class);
    // Null skips the check and can be written to clear the property. Descendants of the declared
    // class pass the cast.
    if (value && !DeclaredClass()->cast(value))
        throw EInvalidCast();
    // The pointer is copied as it stands into a variant of the declared pointer type, which relies
    // on TPersistent and that class sharing an address.
    Write(object, QVariant(FProperty.metaType(), &value));
}

THandler TProperty::GetHandler(const TObject* object) const
{
    Require(FKind == TPropertyKind::Method);
    // The variant holds a TEvent, which adds no data to THandler, so copying just the base loses
    // nothing.
    return *static_cast<const THandler*>(FProperty.read(object).constData());
}

void TProperty::SetHandler(TObject* object, const THandler& handler) const
{
    Require(FKind == TPropertyKind::Method);
    // An empty event of the property's own type supplies the parameter list that CopyBinding
    // checks the handler against.
    QVariant event(FProperty.metaType());
    static_cast<THandler*>(event.data())->CopyBinding(handler);
    Write(object, event);
}

void TProperty::ClearHandler(TObject* object) const
{
    // A TNotifyEvent suits events of any type here, since CopyBinding skips the type check for an
    // empty source.
    SetHandler(object, TNotifyEvent());
}

void TProperty::Write(TObject* object, const QVariant& value) const
{
    if (!FProperty.write(object, value))
        throw EInvalidOperation("Property is read-only");
}

QString FloatToText(long double value, std::optional<int> digits)
{
    // Leaves room for the sign, point and exponent, and for the digits themselves when no count is
    // given.
    constexpr int roomBesideDigits = 48;
    QByteArray text(digits.value_or(0) + roomBesideDigits, Qt::Uninitialized);
    const auto result = digits ? std::to_chars(text.begin(), text.end(), value, std::chars_format::general, *digits)
                               : std::to_chars(text.begin(), text.end(), value);
    // The exponent is written with a capital and no plus sign: "1e+20" becomes "1E20".
    return QString::fromLatin1(text.constData(), result.ptr - text.constData()).toUpper().remove(u'+');
}

std::optional<long double> ParseFloat(QStringView text)
{
    // from_chars accepts a leading minus but no plus, so a plus is removed first.
    const QByteArray bytes = text.sliced(text.startsWith(u'+') ? 1 : 0).toLatin1();
    long double value = 0;
    const auto [end, error] = std::from_chars(bytes.begin(), bytes.end(), value);
    // The whole text must be used up, so "1.5x" is refused, as is empty text. from_chars also
    // understands "inf" and "nan", which the last test rejects.
    if (error != std::errc() || end != bytes.end() || !std::isfinite(value))
        return std::nullopt;
    return value;
}
