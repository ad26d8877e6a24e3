/*
 * Describes published properties from Qt's meta-objects. The type of a property decides its kind,
 * and the kind decides how defaults, names and ordinals are worked out. PropertiesOf collects the
 * list for a class on first use and keeps it in a static map, and FindProperty returns pointers
 * into that list. Names, defaults and set members all go through Enumerators, which gives a set's
 * members as bit numbers rather than masks.
 */
#include "toolkit/component/Property.h"

#include "platform/Text.h"
#include "toolkit/component/Component.h"
#include "toolkit/component/ValueTypes.h"

#include <bit>
#include <unordered_map>

namespace {

template <typename... Types>
bool IsOneOf(QMetaType type)
{
    return (... || (type == QMetaType::fromType<Types>()));
}

TPropertyKind KindOf(QMetaType type)
{
    using enum TPropertyKind;
    if (IsOneOf<qint8, quint8, qint16, quint16, qint32, quint32>(type))
        return Integer;
    if (IsOneOf<bool>(type))
        return Enumeration;
    if (IsOneOf<QString>(type))
        return LongString;
    if (IsOneOf<char>(type))
        return Char;
    if (IsOneOf<QChar>(type))
        return WideChar;
    if (IsOneOf<QVariant>(type))
        return Variant;
    if (const QMetaObject* scope = type.metaObject()) {
        // TEvent declares no meta-object of its own and inherits THandler's, so one address
        // identifies events with any parameters.
        if (scope == &THandler::staticMetaObject)
            return Method;
        if (type.flags() & QMetaType::PointerToQObject)
            return scope->inherits(&TPersistent::staticMetaObject) ? Class : Unknown;
        // Sets are recognised by type name before the enumeration flag is looked at, so a flags
        // type cannot end up as an Enumeration.
        if (QByteArrayView(type.name()).startsWith("QFlags<"))
            return Set;
        if (type.flags() & QMetaType::IsEnumeration)
            return scope->indexOfClassInfo("NamedIntegers") >= 0 ? Integer : Enumeration;
    }
    // A value type whose meta-object matched none of the cases above still gets here.
    if (IsOneOf<float, double, long double, TComp, TCurrency>(type))
        return Float;
    if (IsOneOf<TShortString>(type))
        return ShortString;
    return IsOneOf<TWideString>(type) ? WideString : Unknown;
}

std::vector<TProperty> CollectProperties(const QMetaObject* metaObject)
{
    std::vector<TProperty> properties;
    // Starts past QObject's own properties, so objectName is not published. Qt numbers inherited
    // properties before a class's own, which puts ancestors first.
    for (int index = QObject::staticMetaObject.propertyCount(); index < metaObject->propertyCount(); ++index) {
        // A property that a subclass declares again keeps its place and takes the subclass's accessors.
        const TProperty property(metaObject, metaObject->property(index));
        // Every property here carries the same meta-object, so the comparison comes down to the
        // name.
        if (const auto earlier = std::ranges::find(properties, property); earlier != properties.end())
            *earlier = property;
        else
            properties.push_back(property);
    }
    return properties;
}

std::optional<QString> DefaultText(const QMetaObject* metaObject, const QString& name)
{
    // Class infos of a descendant come after its ancestors', so the search runs backwards. With
    // "Visible=True Spacing=2" in the base and "Spacing=4" in the descendant, Spacing gives 4 and
    // Visible still gives True.
    for (int index = metaObject->classInfoCount() - 1; index >= 0; --index) {
        const QMetaClassInfo info = metaObject->classInfo(index);
        if (qstrcmp(info.name(), "Defaults") != 0)
            continue;
        for (const QString& entry : QString(info.value()).split(u' ')) {
            // Entries are split at spaces, so a default cannot contain one. Including the "="
            // keeps a name from matching a longer one that begins with it.
            if (entry.startsWith(name + u'='))
                return entry.sliced(name.size() + 1);
        }
    }
    return std::nullopt;
}

} // namespace

TProperty::TProperty(const QMetaObject* metaObject, const QMetaProperty& property)
    : FMetaObject(metaObject)
    , FProperty(property)
    , FName(property.name())
    , FKind(KindOf(property.metaType()))
{
}

bool TProperty::IsStored(const TPersistent* object) const
{
    return FProperty.isStored() && object->IsStored(FName);
}

std::optional<qint32> TProperty::Default() const
{
    const std::optional<QString> text = DefaultText(FMetaObject, FName);
    if (!text)
        return std::nullopt;
    // The brackets are cut off and each name sets its bit: members with ordinals 0 and 2 give 5,
    // and "[]" gives 0. An unknown member makes value() throw std::bad_optional_access.
    if (FKind == TPropertyKind::Set) {
        quint32 bits = 0;
        for (const QString& member : text->sliced(1).chopped(1).split(u',', Qt::SkipEmptyParts))
            bits |= 1U << OrdinalOf(member).value();
        return qint32(bits);
    }
    // Names are tried before numbers, so "True" gives 1 for a bool, while "2" matches no name and
    // is parsed.
    const std::optional<qint32> named = OrdinalOf(*text);
    return named ? named : ParseInteger(*text);
}

bool TProperty::IsOrdinal() const
{
    using enum TPropertyKind;
    return FKind == Integer || FKind == Char || FKind == WideChar || FKind == Enumeration || FKind == Set;
}

QList<TProperty::TEnumerator> TProperty::Enumerators() const
{
    if (IsOneOf<bool>(FProperty.metaType()))
        return {{"False", 0}, {"True", 1}};

    QList<TEnumerator> enumerators;
    const QMetaEnum metaEnum = MetaEnum();
    for (int index = 0; index < metaEnum.keyCount(); ++index) {
        // A set's enumerators are masks, and counting the trailing zeros turns them into bit
        // numbers: 4 becomes 2.
        const int value = metaEnum.value(index);
        enumerators.append(
            {metaEnum.key(index), FKind == TPropertyKind::Set ? std::countr_zero(quint32(value)) : value});
    }
    // Being stable, the sort keeps enumerators of equal value in declaration order, so NameOf
    // returns the one declared first.
    std::ranges::stable_sort(enumerators, {}, &TEnumerator::Ordinal);
    return enumerators;
}

QString TProperty::NameOf(qint32 ordinal) const
{
    for (const TEnumerator& enumerator : Enumerators()) {
        if (enumerator.Ordinal == ordinal)
            return enumerator.Name;
    }
    return {};
}

std::optional<qint32> TProperty::OrdinalOf(QStringView name) const
{
    for (const TEnumerator& enumerator : Enumerators()) {
        if (SameText(enumerator.Name, name))
            return enumerator.Ordinal;
    }
    return std::nullopt;
}

QStringList TProperty::MembersOf(qint32 bits) const
{
    QStringList members;
    for (const TEnumerator& member : Enumerators()) {
        // The inverse of combining members: bits 5 yields the members with ordinals 0 and 2.
        if ((quint32(bits) >> member.Ordinal) & 1U)
            members.append(member.Name);
    }
    return members;
}

const QMetaObject* TProperty::DeclaredClass() const
{
    return FKind == TPropertyKind::Class ? FProperty.metaType().metaObject() : nullptr;
}

bool TProperty::IsReference() const
{
    // The kind is tested first because DeclaredClass is null for the other kinds.
    return FKind == TPropertyKind::Class && DeclaredClass()->inherits(&TComponent::staticMetaObject);
}

/// Found through the type, because QMetaProperty::enumerator knows only what moc could see in the property's spelling.
QMetaEnum TProperty::MetaEnum() const
{
    const QMetaObject* scope = FProperty.metaType().metaObject();
    if (!scope || !IsOrdinal())
        return {};
    QByteArray name = FProperty.metaType().name();
    // Strips the scope and the closing bracket of a flags type: "QFlags<TView::TOption>" becomes
    // "TOption", and "TView::TKind" becomes "TKind".
    name = name.sliced(name.lastIndexOf(':') + 1).replace('>', "");
    return scope->enumerator(scope->indexOfEnumerator(name));
}

const std::vector<TProperty>& PropertiesOf(const TObject* object)
{
    static std::unordered_map<const QMetaObject*, std::vector<TProperty>> known;
    // Looks up and inserts in one step; a new entry starts empty and is filled below. An
    // unordered_map does not move its elements when it grows, so references handed out earlier
    // stay valid.
    const auto [entry, isNew] = known.try_emplace(object->metaObject());
    if (isNew)
        entry->second = CollectProperties(entry->first);
    return entry->second;
}

const TProperty* FindProperty(const TObject* object, QStringView name)
{
    for (const TProperty& property : PropertiesOf(object)) {
        // Comparing the lengths first spares names of another length the case-insensitive
        // comparison.
        if (property.Name().size() == name.size() && SameText(property.Name(), name))
            return &property;
    }
    return nullptr;
}
