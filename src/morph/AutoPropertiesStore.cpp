#include "morph/AutoPropertiesStore.h"

#include "morph/StoreNames.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "toolkit/component/Property.h"
#include "toolkit/component/Reader.h"
#include "toolkit/component/Writer.h"
#include "toolkit/widgets/Application.h"

namespace {

/// The names of the component and of its owners below the outermost, each followed by ".".
QString OwnerPath(const TComponent* component)
{
    return component->Owner() ? OwnerPath(component->Owner()) + component->Name() + u'.' : QString();
}

void WriteBinarySection(TIniFile& binaries, const QString& section, const QStringList& lines)
{
    binaries.EraseSection(section);
    for (qsizetype index = 0; index < lines.size(); ++index)
        binaries.WriteString(section, QString("I%1").arg(index), lines[index]);
}

QStringList ReadBinarySection(const TIniFile& binaries, const QString& section)
{
    QStringList lines;
    for (const QString& key : binaries.ReadSection(section))
        lines.append(binaries.ReadString(section, key).left(TAutoEntry::MaxLength));
    return lines;
}

/// The entries for those of the component's described properties that are named, with keys that lack its name.
QList<TAutoEntry> EntriesOf(const TComponent* component, const TTextProperties& described, const QStringList& names,
                            TIniFile& binaries)
{
    const TWriteBinary writeBinary = [&](const QString& key, const QStringList& lines) {
        const QString section = OwnerPath(component) + key;
        WriteBinarySection(binaries, section, lines);
        return section;
    };
    QList<TAutoEntry> entries;
    QStringList handled;
    for (const TTextProperty& property : described) {
        if (names.contains(TopLevelName(property.Path), Qt::CaseInsensitive)) {
            entries += PropertyToEntries(property, writeBinary);
            handled.append(TopLevelName(property.Path));
        }
    }
    // The text leaves out what stands at its default, but a restore must be able to switch back to that.
    for (const QString& name : names) {
        const TProperty* property = FindProperty(component, name);
        if (property && property->Kind() == TPropertyKind::Enumeration && !handled.contains(name, Qt::CaseInsensitive))
            entries.append({name, property->NameOf(property->GetOrdinal(component))});
    }
    return entries;
}

} // namespace

TAutoPropertiesStore::~TAutoPropertiesStore()
{
    UnhookForm();
}

void TAutoPropertiesStore::SaveProperties()
{
    if (!Owner() || FItems.Count() == 0)
        return;
    OnBeforeSave(this);
    TIniFile binaries(BinaryFileName());
    const QList<TAutoEntry> entries = CollectEntries(DescribeComponent(Owner()), binaries);
    binaries.UpdateFile();
    WriteSection(entries);
    FSaved = true;
    OnAfterSave(this);
}

void TAutoPropertiesStore::RestoreProperties()
{
    FSaved = false;
    const QList<TAutoEntry> stored = ReadSection();
    OnBeforeRestore(this);
    const TIniFile binaries(BinaryFileName());
    for (std::span<const TAutoEntry> rest = stored; !rest.empty();) {
        const std::span<const TAutoEntry> group = TakeRun(rest, u'.');
        if (TComponent* component = FindStored(Trim(TopLevelName(group.front().Key))))
            RestoreComponent(component, group, binaries);
    }
    OnAfterRestore(this);
}

QString TAutoPropertiesStore::BinaryFileName() const
{
    return !FBinaryFileName.isEmpty() || IsDesigning() ? FBinaryFileName : ChangeFileExt(DefaultIniFileName(), ".BIN");
}

QString TAutoPropertiesStore::IniFileName() const
{
    if (!FIniFileName.isEmpty() || IsDesigning())
        return FIniFileName;
    return FUseRegistry ? DefaultRegistryKey() : DefaultIniFileName();
}

QString TAutoPropertiesStore::IniSection() const
{
    if (!FIniSection.isEmpty() || IsDesigning())
        return FIniSection;
    return Owner() ? ClassName(Owner()) : Name();
}

void TAutoPropertiesStore::SetItems(const TAutoObjectsStore* items)
{
    if (items == &FItems)
        return;
    FItems.Clear();
    for (int index = 0; items && index < items->Count(); ++index) {
        TAutoObjectStore* item = items->GetItem(index);
        FItems.AddComponent(item->Component())->SetStoredProp(item->StoredProp());
    }
}

void TAutoPropertiesStore::Loaded()
{
    TComponent::Loaded();
    if (IsDesigning())
        return;
    HookForm();
    if (FActive)
        RestoreProperties();
}

TComponent* TAutoPropertiesStore::FindStored(const QString& name) const
{
    if (!Owner() || name.isEmpty())
        return nullptr;
    return SameText(name, Owner()->Name()) ? Owner() : Owner()->FindComponent(name);
}

QList<TAutoEntry> TAutoPropertiesStore::CollectEntries(const TTextObject& object, TIniFile& binaries) const
{
    QList<TAutoEntry> entries;
    const TComponent* component = FindStored(object.Name);
    if (const int index = component ? FItems.IndexOfComponent(component) : -1; index >= 0)
        entries = EntriesOf(component, object.Properties, FItems.GetItem(index)->StoredProp()->Lines(), binaries);
    for (TAutoEntry& entry : entries)
        entry.Key.prepend(object.Name + u'.');
    for (const TTextObject& child : object.Children)
        entries += CollectEntries(child, binaries);
    return entries;
}

void TAutoPropertiesStore::RestoreComponent(TComponent* component, std::span<const TAutoEntry> entries,
                                            const TIniFile& binaries)
{
    QList<TAutoEntry> own;
    for (const TAutoEntry& entry : entries) {
        const QString key = entry.Key.section(u'.', 1).left(TAutoEntry::MaxLength - 1);
        own.append({key, entry.Value.left(TAutoEntry::MaxLength - 1 - key.size())});
    }
    QStringList lines{"object " + component->Name() + ": " + ClassName(component)};
    lines << EntriesToLines(own, std::bind_front(ReadBinarySection, std::cref(binaries))) << "end";
    const TTextObject object = ParseComponentText(JoinLines(lines), IniFileName());
    TReader(Owner(), IniFileName()).ReadProperties(component, object.Properties);
}

void TAutoPropertiesStore::WriteSection(const QList<TAutoEntry>& entries) const
{
    const std::unique_ptr<TCustomIniFile> store = OpenStore(IniFileName(), FUseRegistry);
    store->EraseSection(IniSection());
    for (const TAutoEntry& entry : entries) {
        const QString value = entry.Value.left(TAutoEntry::MaxLength);
        // An INI file gives a value back without one pair of quotes.
        const bool needsQuotes = !FUseRegistry && value.startsWith(u'\'');
        store->WriteString(IniSection(), entry.Key, needsQuotes ? u'\'' + value + u'\'' : value);
    }
    store->UpdateFile();
}

QList<TAutoEntry> TAutoPropertiesStore::ReadSection() const
{
    const std::unique_ptr<TCustomIniFile> store = OpenStore(IniFileName(), FUseRegistry);
    QList<TAutoEntry> entries;
    for (const QString& key : store->ReadSection(IniSection())) {
        if (key.indexOf(u'.') > 0)
            entries.append({key, store->ReadString(IniSection(), key)});
    }
    return entries;
}

void TAutoPropertiesStore::HookForm()
{
    FHookedForm = qobject_cast<TForm*>(Owner());
    if (!FHookedForm)
        return;
    FKeptCloseQuery =
        std::exchange(FHookedForm->OnCloseQuery, TForm::TCloseQueryEvent(this, &TAutoPropertiesStore::FormCloseQuery));
    FKeptDestroy = std::exchange(FHookedForm->OnDestroy, TNotifyEvent(this, &TAutoPropertiesStore::FormDestroy));
}

void TAutoPropertiesStore::UnhookForm()
{
    if (!FHookedForm)
        return;
    FHookedForm->OnCloseQuery = FKeptCloseQuery;
    FHookedForm->OnDestroy = FKeptDestroy;
}

void TAutoPropertiesStore::FormCloseQuery(TObject* sender, bool& canClose)
{
    FKeptCloseQuery(sender, canClose);
    if (canClose && FActive)
        Application().Guarded([this] { SaveProperties(); });
}

void TAutoPropertiesStore::FormDestroy(TObject* sender)
{
    if (FActive && !FSaved)
        Application().Guarded([this] { SaveProperties(); });
    FKeptDestroy(sender);
}
