#pragma once

#include "morph/AutoEntries.h"
#include "morph/AutoObjectsStore.h"
#include "toolkit/widgets/Form.h"

class TIniFile;

/// Keeps chosen properties of its owner and of the owner's components, taken from their component text. So it can
/// keep whatever a description can, pictures and collections included.
class TAutoPropertiesStore : public TComponent {
    Q_OBJECT
    /// Restores once loaded, and saves when the owning form may close or is destroyed.
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
    /// A second INI file, for binary data. While one of the three names is empty, a default serves.
    Q_PROPERTY(QString BinaryFileName READ BinaryFileName WRITE SetBinaryFileName)
    /// With UseRegistry, a key.
    Q_PROPERTY(QString IniFileName READ IniFileName WRITE SetIniFileName)
    Q_PROPERTY(QString IniSection READ IniSection WRITE SetIniSection)
    Q_PROPERTY(TAutoObjectsStore* Items READ Items WRITE SetItems)
    Q_PROPERTY(bool UseRegistry READ UseRegistry WRITE SetUseRegistry)
    Q_PROPERTY(TNotifyEvent OnAfterRestore MEMBER OnAfterRestore)
    Q_PROPERTY(TNotifyEvent OnAfterSave MEMBER OnAfterSave)
    Q_PROPERTY(TNotifyEvent OnBeforeRestore MEMBER OnBeforeRestore)
    Q_PROPERTY(TNotifyEvent OnBeforeSave MEMBER OnBeforeSave)
    Q_CLASSINFO("Defaults", "Active=False UseRegistry=False")

public:
    using TComponent::TComponent;
    ~TAutoPropertiesStore() override;

    /// Replaces the whole section.
    void SaveProperties();
    /// An entry that cannot be read raises an error; the components before it keep what they got.
    void RestoreProperties();

    bool Active() const { return FActive; }
    void SetActive(bool active) { FActive = active; }
    QString BinaryFileName() const;
    void SetBinaryFileName(const QString& fileName) { FBinaryFileName = fileName; }
    QString IniFileName() const;
    void SetIniFileName(const QString& fileName) { FIniFileName = fileName; }
    QString IniSection() const;
    void SetIniSection(const QString& section) { FIniSection = section; }
    TAutoObjectsStore* Items() { return &FItems; }
    void SetItems(const TAutoObjectsStore* items);
    bool UseRegistry() const { return FUseRegistry; }
    void SetUseRegistry(bool use) { FUseRegistry = use; }

    TNotifyEvent OnAfterRestore;
    TNotifyEvent OnAfterSave;
    TNotifyEvent OnBeforeRestore;
    TNotifyEvent OnBeforeSave;

protected:
    void Loaded() override;
    void Notification(TComponent* removed) override { FItems.RemoveComponent(removed); }

private:
    TComponent* FindStored(const QString& name) const;
    QList<TAutoEntry> CollectEntries(const TTextObject& object, TIniFile& binaries) const;
    void RestoreComponent(TComponent* component, std::span<const TAutoEntry> entries, const TIniFile& binaries);
    void WriteSection(const QList<TAutoEntry>& entries) const;
    QList<TAutoEntry> ReadSection() const;

    void HookForm();
    void UnhookForm();
    void FormCloseQuery(TObject* sender, bool& canClose);
    void FormDestroy(TObject* sender);

    TAutoObjectsStore FItems{this};
    QString FBinaryFileName;
    QString FIniFileName;
    QString FIniSection;
    QPointer<TForm> FHookedForm;
    TForm::TCloseQueryEvent FKeptCloseQuery;
    TNotifyEvent FKeptDestroy;
    bool FActive = false;
    bool FUseRegistry = false;
    bool FSaved = false;
};
