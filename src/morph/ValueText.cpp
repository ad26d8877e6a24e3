#include "morph/ValueText.h"

#include "platform/Text.h"

#include <QRegularExpression>

namespace {

using enum TPropertyKind;

constexpr QChar CarriageReturnSymbol = u'\u240D';
constexpr QChar LineFeedSymbol = u'\u240A';

int SignificantDigits(TFloatType type)
{
    switch (type) {
    case TFloatType::Single:
        return 7;
    case TFloatType::Double:
        return 15;
    case TFloatType::Currency:
        return 19;
    default:
        return 18;
    }
}

qint32 SetFromText(const TProperty& property, const QString& text)
{
    static const QRegularExpression separators(R"([ ,\[\]])");
    quint32 bits = 0;
    for (const QString& word : text.split(separators, Qt::SkipEmptyParts)) {
        if (const std::optional<qint32> member = property.OrdinalOf(word))
            bits |= 1U << *member;
    }
    return qint32(bits);
}

} // namespace

QString ValueToText(const TObject* object, const TProperty& property)
{
    switch (property.Kind()) {
    case Integer:
        return QString::number(property.GetOrdinal(object));
    case Char:
    case WideChar:
        return QChar(uchar(property.GetOrdinal(object)));
    case Enumeration:
        return property.NameOf(property.GetOrdinal(object));
    case Set:
        return u'[' + property.MembersOf(property.GetOrdinal(object)).join(u',') + u']';
    case Float:
        return FloatToText(property.GetFloat(object), SignificantDigits(property.FloatType()));
    case ShortString:
    case LongString:
    case Variant:
        return property.GetString(object);
    default:
        return {};
    }
}

void SetValueFromText(TObject* object, const TProperty& property, const QString& text)
{
    switch (property.Kind()) {
    case Integer:
        return property.SetOrdinal(object, ParseInteger(text).value_or(0));
    case Char:
    case WideChar:
        if (!text.isEmpty())
            property.SetOrdinal(object, text.front().unicode());
        return;
    case Enumeration:
        if (const std::optional<qint32> ordinal = property.OrdinalOf(text))
            property.SetOrdinal(object, *ordinal);
        return;
    case Set:
        return property.SetOrdinal(object, SetFromText(property, text));
    case Float:
        if (const std::optional<long double> value = ParseFloat(text))
            property.SetFloat(object, *value);
        return;
    case ShortString:
    case LongString:
    case Variant:
        return property.SetString(object, text);
    default:
        return;
    }
}

QString HideLineBreaks(QString text)
{
    return text.replace(u'\r', CarriageReturnSymbol).replace(u'\n', LineFeedSymbol);
}

QString RestoreLineBreaks(QString text)
{
    return text.replace(CarriageReturnSymbol, u'\r').replace(LineFeedSymbol, u'\n');
}
