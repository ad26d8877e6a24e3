/*
 * Converts listed component properties to text in an INI store and back. RunPass sets the target
 * and key prefix for each line and hands the property to WriteProperty or ReadProperty. Objects
 * held by a property are walked by ConvertNested with a helper storage, while string lists and
 * collection items go to sections of their own. The store is reached through three callbacks,
 * which hold its address, so it must outlive this object.
 */
#include "morph/PropsStorage.h"

#include "morph/PropInfoList.h"
#include "morph/ValueText.h"
#include "platform/CustomIniFile.h"
#include "platform/Text.h"
#include "toolkit/component/Collection.h"
#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Screen.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

#include <map>

namespace {

using enum TPropertyKind;

// Stored for a null reference, to tell it from a missing key, which leaves the property alone.
constexpr QStringView NullReference = u"(null)";

bool IsListed(TPropertyKind kind)
{
    return kind != Method && kind != Unknown;
}

/// For the other kinds, an empty text says that there is nothing to store.
bool MayBeEmpty(TPropertyKind kind)
{
    return kind == ShortString || kind == LongString || kind == WideChar;
}

QString ItemKey(int index)
{
    return QString("Item%1").arg(index);
}

/// By the components' case-folded names.
std::map<QString, TPropInfoList> BuildPropertyLists(const TComponent* root, TStrings& list)
{
    // Must come first, because the loop relies on each line having its component.
    SyncStoredList(root, list, false);
    std::map<QString, TPropInfoList> lists;
    // Lines for the same component share one list.
    for (int index = 0; index < list.Count(); ++index)
        lists.try_emplace(list.Object(index)->objectName().toCaseFolded(), list.Object(index), IsListed);
    return lists;
}

QString OwnerName(const TComponent* owner)
{
    if (!owner->Name().isEmpty())
        return owner->Name();
    // An unnamed owner goes by its class: TMainForm gives "MainForm".
    const QString className = ClassName(owner);
    return className.startsWith(u'T', Qt::CaseInsensitive) ? className.sliced(1) : className;
}

} // namespace

TPropsStorage::TPropsStorage(TCustomIniFile& ini, const QString& section)
    : SectionName(section)
    , ReadCallback(std::bind_front(&TCustomIniFile::ReadString, &ini))
    , WriteCallback(std::bind_front(&TCustomIniFile::WriteString, &ini))
    , EraseCallback(std::bind_front(&TCustomIniFile::EraseSection, &ini))
{
}

void TPropsStorage::WriteStoredProperties(TComponent* root, TStrings& list)
{
    RunPass(root, list, &TPropsStorage::WriteProperty);
}

void TPropsStorage::ReadStoredProperties(TComponent* root, TStrings& list)
{
    RunPass(root, list, &TPropsStorage::ReadProperty);
}

void TPropsStorage::WriteProperty(const TProperty* property)
{
    // The component has no listed property of that name.
    if (!property)
        return;
    const QString key = MakeKey(property->Name());
    // Asked before the Class kind, so that a referenced component is stored by name and not walked
    // as part of its holder.
    if (property->IsReference())
        WriteValue(SectionName, key, ReferenceText(qobject_cast<TComponent*>(property->GetObject(TargetObject))));
    else if (property->Kind() == Class)
        WriteObject(property->GetObject(TargetObject), key);
    else if (const QString text = ValueToText(TargetObject, *property); !text.isEmpty() || MayBeEmpty(property->Kind()))
        WriteValue(SectionName, key, Trim(text));
}

void TPropsStorage::ReadProperty(const TProperty* property)
{
    if (!property)
        return;
    const QString key = MakeKey(property->Name());
    try {
        if (property->IsReference()) {
            ReadReference(*property, Trim(ReadValue(SectionName, key, {})));
        } else if (property->Kind() == Class) {
            ReadObject(property->GetObject(TargetObject), key);
        } else {
            // The present text serves as the default, so a missing key hands the property its own
            // text again.
            const QString current = ValueToText(TargetObject, *property);
            const bool isStored = !current.isEmpty() || MayBeEmpty(property->Kind());
            SetValueFromText(TargetObject, *property, isStored ? Trim(ReadValue(SectionName, key, current)) : "");
        }
    } catch (const std::exception&) { // NOLINT(bugprone-empty-catch): one bad value must not cost the others.
    }
}

QStringList TPropsStorage::ReadLines(const QString& key)
{
    // A count that is missing or no number reads as 0, and MaxListItems bounds a huge one.
    const int count = ParseInteger(Trim(ReadValue(OwnSection(key), "Count", "0"))).value_or(0);
    QStringList lines;
    for (int index = 0; index < std::min(count, MaxListItems); ++index)
        lines.append(ReadValue(OwnSection(key), ItemKey(index), {}));
    return lines;
}

QString TPropsStorage::ReadValue(const QString& section, const QString& key, const QString& defaultValue)
{
    // Without a callback the result is empty, not the default.
    return ReadCallback ? RestoreLineBreaks(ReadCallback(section, key, defaultValue)) : QString();
}

void TPropsStorage::WriteValue(const QString& section, const QString& key, const QString& value)
{
    // In an INI file a line break would end the entry, so it is hidden here and put back by
    // ReadValue.
    if (WriteCallback)
        WriteCallback(section, key, HideLineBreaks(value));
}

void TPropsStorage::ClearSection(const QString& section)
{
    if (EraseCallback)
        EraseCallback(section);
}

void TPropsStorage::RunPass(TComponent* root, TStrings& list, TConversion convert)
{
    const std::map<QString, TPropInfoList> lists = BuildPropertyLists(root, list);
    // References in the list are named relative to this component, for the length of the pass
    // only.
    const QScopedValueRollback rooted(RootComponent, root);
    for (int index = 0; index < list.Count(); ++index) {
        const std::optional<TStoredEntry> entry = SplitStoredEntry(list.At(index));
        TargetObject = list.Object(index);
        if (!entry || !TargetObject)
            continue;
        // A component that the pass itself has renamed is not found any more.
        const auto properties = lists.find(TargetObject->objectName().toCaseFolded());
        if (properties == lists.end())
            continue;
        // Edit1 gives "Edit1_", so equal property names of different components do not collide.
        KeyPrefix = TargetObject->objectName() + u'_';
        (this->*convert)(properties->second.FindByName(entry->Property));
    }
}

void TPropsStorage::ConvertNested(TObject* object, const QString& section, const QString& prefix,
                                  TConversion convert) const
{
    // A separate helper keeps this object's target, prefix and section intact while nested objects
    // are walked.
    const std::unique_ptr<TPropsStorage> nested = NewStorage();
    nested->TargetObject = object;
    nested->KeyPrefix = prefix;
    nested->SectionName = section;
    nested->ReadCallback = ReadCallback;
    nested->WriteCallback = WriteCallback;
    nested->EraseCallback = EraseCallback;

    // Empty for a null object, so an unset object property converts nothing.
    const TPropInfoList properties(object, IsListed);
    for (int index = 0; index < properties.Count(); ++index)
        (*nested.*convert)(properties.Items(index));
}

void TPropsStorage::ConvertItems(const TCollection& collection, const QString& key, TConversion convert) const
{
    // Item 2 has the prefix "Item2_". A read visits the items that the collection already has and
    // neither adds nor removes one.
    for (int index = 0; index < collection.Count(); ++index)
        ConvertNested(collection.Item(index), OwnSection(key), ItemKey(index) + u'_', convert);
}

void TPropsStorage::WriteObject(TPersistent* object, const QString& key)
{
    if (const auto* strings = qobject_cast<TStrings*>(object)) {
        WriteLines(strings->Lines(), key);
    } else if (const auto* collection = qobject_cast<TCollection*>(object)) {
        // Otherwise items of a formerly longer collection would stay in the store.
        ClearSection(OwnSection(key));
        ConvertItems(*collection, key, &TPropsStorage::WriteProperty);
    }
    // String lists and collections come here too, for their own published properties.
    ConvertNested(object, SectionName, key, &TPropsStorage::WriteProperty);
}

void TPropsStorage::WriteLines(const QStringList& lines, const QString& key)
{
    // Going from three lines to one would otherwise leave Item1 and Item2 behind.
    ClearSection(OwnSection(key));
    if (!lines.isEmpty())
        WriteValue(OwnSection(key), "Count", QString::number(lines.size()));
    for (int index = 0; index < lines.size(); ++index)
        WriteValue(OwnSection(key), ItemKey(index), lines[index]);
}

QString TPropsStorage::ReferenceText(const TComponent* component) const
{
    if (!component)
        return NullReference.toString();
    const TComponent* owner = component->Owner();
    return !owner || owner == RootComponent ? component->Name() : OwnerName(owner) + u'.' + component->Name();
}

void TPropsStorage::ReadObject(TPersistent* object, const QString& key)
{
    if (auto* strings = qobject_cast<TStrings*>(object)) {
        // No stored lines, whether never saved or saved empty, leave the present ones in place.
        if (const QStringList lines = ReadLines(key); !lines.isEmpty())
            strings->SetLines(lines);
    } else if (auto* collection = qobject_cast<TCollection*>(object)) {
        collection->BeginUpdate();
        // Ends the update even if reading throws.
        const auto endUpdate = qScopeGuard([collection] { collection->EndUpdate(); });
        ConvertItems(*collection, key, &TPropsStorage::ReadProperty);
    }
    ConvertNested(object, SectionName, key, &TPropsStorage::ReadProperty);
}

void TPropsStorage::ReadReference(const TProperty& property, const QString& text)
{
    if (text.isEmpty())
        return;
    if (SameText(text, NullReference))
        return property.SetObject(TargetObject, nullptr);

    // "DataForm.Table1" looks for Table1 in DataForm; without a dot, dot + 1 is 0 and the whole
    // text is sought in the root.
    const qsizetype dot = text.indexOf(u'.');
    const QString ownerName = dot < 0 ? QString() : Trim(text.first(dot));
    if (const TComponent* owner = ownerName.isEmpty() ? RootComponent : FindFormByName(ownerName))
        property.SetObject(TargetObject, owner->FindComponent(Trim(text.sliced(dot + 1))));
}

TComponent* FindFormByName(const QString& name)
{
    // Forms on the screen win over components of the application with the same name.
    for (TForm* form : Screen().Forms()) {
        if (SameText(form->Name(), name))
            return form;
    }
    return Application().FindComponent(name);
}
