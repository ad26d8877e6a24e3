#pragma once

#include "toolkit/component/Event.h"

#include <QMetaProperty>

#include <optional>

/// What a property's C++ type means to those who know no concrete class.
enum class TPropertyKind {
    Unknown,
    /// Integers of up to 32 bits, and enumerations in a scope marked Q_CLASSINFO("NamedIntegers", ""), such as TColor.
    Integer,
    /// char
    Char,
    /// QChar
    WideChar,
    /// bool and Q_ENUM
    Enumeration,
    /// Q_FLAG over an enumeration whose values are single bits.
    Set,
    Float,
    ShortString,
    /// QString
    LongString,
    WideString,
    /// QVariant
    Variant,
    /// A pointer to a TPersistent.
    Class,
    /// TEvent
    Method,
};

/// float, double, long double, TComp and TCurrency.
enum class TFloatType { Single, Double, Extended, Comp, Currency };

/// One published property of a class. A write raises an error when the property is read-only, and passes on the
/// error of a write accessor that refuses the value.
class TProperty {
public:
    struct TEnumerator {
        QString Name;
        /// For the member of a set, the number of its bit.
        qint32 Ordinal;
    };

    TProperty(const QMetaObject* metaObject, const QMetaProperty& property);
    bool operator==(const TProperty& other) const { return FMetaObject == other.FMetaObject && FName == other.FName; }

    const QString& Name() const { return FName; }
    TPropertyKind Kind() const { return FKind; }
    bool IsWritable() const { return FProperty.isWritable(); }
    /// Whether the property belongs in the object's description, its value aside.
    bool IsStored(const TPersistent* object) const;
    /// The declared default of an ordinal property.
    std::optional<qint32> Default() const;

    /// Integers, characters, enumerations and sets (as their bits) are ordinals. A narrower type takes the low bits.
    bool IsOrdinal() const;
    qint32 GetOrdinal(const TObject* object) const;
    void SetOrdinal(TObject* object, qint32 value) const;
    /// The values of an enumeration or the members of a set, lowest first; an integer's names, where it has any.
    QList<TEnumerator> Enumerators() const;
    /// Empty when no enumerator has that ordinal.
    QString NameOf(qint32 ordinal) const;
    /// Ignores letter case.
    std::optional<qint32> OrdinalOf(QStringView name) const;
    /// The names of the members that a set's bits stand for.
    QStringList MembersOf(qint32 bits) const;

    TFloatType FloatType() const;
    long double GetFloat(const TObject* object) const;
    void SetFloat(TObject* object, long double value) const;

    /// For the three kinds of strings, and for variants.
    QString GetString(const TObject* object) const;
    void SetString(TObject* object, const QString& value) const;

    const QMetaObject* DeclaredClass() const;
    /// Whether the property refers to a component. Other class properties hold an object of their own, into which
    /// a write copies.
    bool IsReference() const;
    TPersistent* GetObject(const TObject* object) const;
    /// Raises EInvalidCast for a value that is not of the declared class.
    void SetObject(TObject* object, TPersistent* value) const;

    THandler GetHandler(const TObject* object) const;
    /// Takes a handler that was read from an event of the same type.
    void SetHandler(TObject* object, const THandler& handler) const;
    void ClearHandler(TObject* object) const;

private:
    QMetaEnum MetaEnum() const;
    void Write(TObject* object, const QVariant& value) const;

    const QMetaObject* FMetaObject;
    QMetaProperty FProperty;
    QString FName;
    TPropertyKind FKind;
};

/// The published properties of the object's class, its ancestors' first. They stay valid until the program ends.
const std::vector<TProperty>& PropertiesOf(const TObject* object);
/// Ignores letter case; null when there is none.
const TProperty* FindProperty(const TObject* object, QStringView name);

/// A float with "." as its separator, whatever the locale; without `digits`, with as many as it takes to be exact.
QString FloatToText(long double value, std::optional<int> digits = {});
std::optional<long double> ParseFloat(QStringView text);
