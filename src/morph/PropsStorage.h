#pragma once

#include "morph/StoredEntries.h"
#include "toolkit/component/Property.h"

class TCollection;
class TCustomIniFile;

/// Turns published properties into texts under keys, and back. It knows no file, only its three callbacks.
///
/// A property's key is "Component_Property". The properties of an object that it holds follow that key directly, as
/// in "OpenBtn_FontColor"; a string list or a collection has the section "Section.Key" to itself.
///
/// Writing is strict: an error of a callback ends the pass. Reading is tolerant: a value that is missing or refused
/// leaves its property alone.
class TPropsStorage {
public:
    /// A file's count is believed only so far.
    static constexpr int MaxListItems = 10'000;

    TPropsStorage() = default;
    /// With callbacks that go to an open store.
    TPropsStorage(TCustomIniFile& ini, const QString& section);
    Q_DISABLE_COPY_MOVE(TPropsStorage)
    virtual ~TPropsStorage() = default;

    /// One pass over a stored-property list, in its order.
    void WriteStoredProperties(TComponent* root, TStrings& list);
    void ReadStoredProperties(TComponent* root, TStrings& list);

    /// One property of TargetObject; none does nothing.
    void WriteProperty(const TProperty* property);
    void ReadProperty(const TProperty* property);
    /// The lines that are stored for the string list with this key.
    QStringList ReadLines(const QString& key);

    TObject* TargetObject = nullptr;
    /// References are relative to this. It is set for the length of a pass.
    TComponent* RootComponent = nullptr;
    QString KeyPrefix;
    QString SectionName;
    std::function<QString(const QString& section, const QString& key, const QString& defaultValue)> ReadCallback;
    std::function<void(const QString& section, const QString& key, const QString& value)> WriteCallback;
    std::function<void(const QString& section)> EraseCallback;

protected:
    virtual QString ReadValue(const QString& section, const QString& key, const QString& defaultValue);
    virtual void WriteValue(const QString& section, const QString& key, const QString& value);
    virtual void ClearSection(const QString& section);
    virtual QString MakeKey(const QString& name) const { return KeyPrefix + name; }
    /// Serves the objects that properties hold.
    virtual std::unique_ptr<TPropsStorage> NewStorage() const { return std::make_unique<TPropsStorage>(); }

private:
    /// WriteProperty or ReadProperty.
    using TConversion = void (TPropsStorage::*)(const TProperty*);

    void RunPass(TComponent* root, TStrings& list, TConversion convert);
    void ConvertNested(TObject* object, const QString& section, const QString& prefix, TConversion convert) const;
    void ConvertItems(const TCollection& collection, const QString& key, TConversion convert) const;
    QString OwnSection(const QString& key) const { return SectionName + u'.' + key; }

    void WriteObject(TPersistent* object, const QString& key);
    void WriteLines(const QStringList& lines, const QString& key);
    QString ReferenceText(const TComponent* component) const;

    void ReadObject(TPersistent* object, const QString& key);
    void ReadReference(const TProperty& property, const QString& text);
};

/// The form of that name, else another component of the application; null when there is none. Ignores letter case.
TComponent* FindFormByName(const QString& name);
