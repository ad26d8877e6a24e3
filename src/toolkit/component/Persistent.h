#pragma once

#include "platform/Exception.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <variant>
#include <vector>

using TObject = QObject;

/// Collects what an object keeps in a description beside its published properties.
class TFiler {
public:
    /// A value that is kept as binary data, as a list of lines or as one text.
    template <typename T>
    struct TAccess {
        std::function<void(const T&)> Read;
        /// Empty when there is nothing to write.
        std::function<T()> Write;
    };

    struct TDefinition {
        QString Name;
        std::variant<TAccess<QByteArray>, TAccess<QStringList>, TAccess<QString>> Access;
    };

    /// `T` is QByteArray, QStringList or QString. The value can always be read; it is written when `hasData`.
    template <typename T>
    void DefineProperty(const QString& name, std::function<void(const T&)> read, std::function<T()> write = {},
                        bool hasData = true)
    {
        FDefinitions.push_back({name, TAccess<T>{std::move(read), hasData ? std::move(write) : nullptr}});
    }

    const std::vector<TDefinition>& Definitions() const { return FDefinitions; }

private:
    std::vector<TDefinition> FDefinitions;
};

/// An object with published properties: its Q_PROPERTYs, as TProperty presents them.
///
/// A description leaves out values that stand at their default. A class lists its defaults, which its descendants
/// inherit and may replace, as Q_CLASSINFO("Defaults", "Visible=True Spacing=2 Options=[soSmooth,soShowFocus]").
class TPersistent : public QObject {
    Q_OBJECT

public:
    /// Copies the content of another object. The base version asks the source, and raises an error when the source
    /// does not know this class either.
    virtual void Assign(const TPersistent* source);

    virtual void DefineProperties(TFiler&) {}
    /// Lets a class keep a published property out of descriptions, depending on its state.
    virtual bool IsStored(QStringView property) const;

protected:
    virtual void AssignTo(TPersistent* destination) const;
};

QString ClassName(const TObject* object);

/// The object as a `T`. Raises EInvalidCast for an object of another class, and for none.
template <typename T, typename TSource>
T* As(TSource* object)
{
    T* result = qobject_cast<T*>(object);
    if (!result)
        throw EInvalidCast();
    return result;
}

/// Stores the value and tells whether it was new: the first step of most write accessors.
template <typename T>
bool StoreIfChanged(T& field, const std::type_identity_t<T>& value)
{
    if (field == value)
        return false;
    field = value;
    return true;
}
