#pragma once

#include "morph/WinMinMaxInfo.h"
#include "platform/CustomIniFile.h"

class TIniLink;

/// Keeps the placement of the form that owns it in a section of an INI file or of the registry.
///
/// Once loaded, it stands in front of the form's OnShow, OnCloseQuery and OnDestroy handlers.
class TFormPlacement : public TComponent {
    Q_OBJECT
    /// Restores when the form is shown, and saves when it may close or is destroyed.
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
    /// With UseRegistry, a key. While this or the section is empty, a default serves.
    Q_PROPERTY(QString IniFileName READ GetIniFileName WRITE SetIniFileName)
    Q_PROPERTY(QString IniSection READ GetIniSection WRITE SetIniSection)
    Q_PROPERTY(TWinMinMaxInfo* MinMaxInfo READ MinMaxInfo WRITE SetMinMaxInfo)
    /// What a restore reads back; a save writes position and state whatever this says.
    Q_PROPERTY(TPlacementOptions Options READ Options WRITE SetOptions)
    Q_PROPERTY(bool PreventResize READ PreventResize WRITE SetPreventResize)
    Q_PROPERTY(bool UseRegistry READ UseRegistry WRITE SetUseRegistry)
    Q_PROPERTY(TNotifyEvent OnSavePlacement MEMBER OnSavePlacement)
    Q_PROPERTY(TNotifyEvent OnRestorePlacement MEMBER OnRestorePlacement)
    Q_CLASSINFO("Defaults", "Active=True Options=[fpState,fpPosition] PreventResize=False UseRegistry=False")

public:
    enum TPlacementOption { fpState = 1, fpPosition = 2, fpActiveControl = 4 };
    Q_DECLARE_FLAGS(TPlacementOptions, TPlacementOption)
    Q_FLAG(TPlacementOptions)

    explicit TFormPlacement(TComponent* owner = nullptr);
    ~TFormPlacement() override;

    /// An active store that has never been restored saves nothing, since it would replace what it has not seen.
    /// A failure raises an error and leaves the file as it was.
    void SavePlacement();
    void RestorePlacement();
    /// The same with a store that the caller has open, and whose UpdateFile is the caller's to call.
    void SavePlacement(TCustomIniFile& ini);
    void RestorePlacement(TCustomIniFile& ini);

    bool Active() const { return FActive; }
    void SetActive(bool active) { FActive = active; }
    QString GetIniFileName() const;
    void SetIniFileName(const QString& fileName) { FIniFileName = fileName; }
    QString GetIniSection() const;
    void SetIniSection(const QString& section) { FIniSection = section; }
    TWinMinMaxInfo* MinMaxInfo() { return &FMinMaxInfo; }
    void SetMinMaxInfo(const TWinMinMaxInfo* info) { FMinMaxInfo.Assign(info); }
    TPlacementOptions Options() const { return FOptions; }
    void SetOptions(TPlacementOptions options) { FOptions = options; }
    bool PreventResize() const { return FPreventResize; }
    void SetPreventResize(bool prevent);
    bool UseRegistry() const { return FUseRegistry; }
    void SetUseRegistry(bool use) { FUseRegistry = use; }

    TForm* OwnerForm() const { return qobject_cast<TForm*>(Owner()); }
    bool HasSizeLimits() const { return !FMinMaxInfo.IsEmpty(); }
    /// The store that is being written or read; null at other times.
    TCustomIniFile* IniObject() const { return FIni; }
    void AddLink(TIniLink* link);
    void RemoveLink(TIniLink* link);

    TNotifyEvent OnSavePlacement;
    TNotifyEvent OnRestorePlacement;

protected:
    void Loaded() override;
    virtual void WritePlacementState();
    virtual void ReadPlacementState();
    virtual void FireSavePlacement() { OnSavePlacement(this); }
    virtual void FireRestorePlacement() { OnRestorePlacement(this); }

private:
    bool MaySave() const { return FWasRestored || !FActive; }
    void Write(TCustomIniFile& ini);
    void RestoreActiveControl();
    void NotifyLinks(void (TIniLink::*notify)());

    void HookOwnerEvents();
    void UnhookOwnerEvents();
    void OwnerShow(TObject* sender);
    void OwnerCloseQuery(TObject* sender, bool& canClose);
    void OwnerDestroy(TObject* sender);

    void LimitSize(TSizeLimits& limits) const;
    void UpdateMaximizeIcon();

    QString FIniFileName;
    QString FIniSection;
    TWinMinMaxInfo FMinMaxInfo;
    TPlacementOptions FOptions;
    TCustomIniFile* FIni = nullptr;
    QList<TIniLink*> FLinks;
    QPointer<TForm> FHookedForm;
    TNotifyEvent FKeptShow;
    TForm::TCloseQueryEvent FKeptCloseQuery;
    TNotifyEvent FKeptDestroy;
    bool FActive = true;
    bool FPreventResize = false;
    bool FUseRegistry = false;
    bool FWasSaved = false;
    bool FWasRestored = false;
    bool FSavingOnDestroy = false;
    bool FHadMaximizeIcon = false;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TFormPlacement::TPlacementOptions)
