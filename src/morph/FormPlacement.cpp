/*
 * Saves and restores the placement of the owning form, on direct calls or from the form's own
 * events. Loaded puts handlers in front of three events: showing restores, an allowed close saves,
 * and destruction saves if nothing has been saved since the last restore. During a pass FIni
 * points to the open store, which the state methods, links and event handlers reach through
 * IniObject. FWasRestored opens the way for an active component's saves, and FWasSaved spares a
 * second one at destruction.
 */
#include "morph/FormPlacement.h"

#include "morph/IniLink.h"
#include "morph/PlacementKeys.h"
#include "morph/StoreNames.h"
#include "toolkit/widgets/Application.h"

#include <QScopedValueRollback>

TFormPlacement::TFormPlacement(TComponent* owner)
    : TComponent(owner)
{
    if (TForm* form = OwnerForm()) {
        FOptions = fpState | fpPosition;
        connect(form, &TForm::SizeLimitsWanted, this, &TFormPlacement::LimitSize);
    }
}

TFormPlacement::~TFormPlacement()
{
    UnhookOwnerEvents();
}

void TFormPlacement::SavePlacement()
{
    if (!MaySave())
        return;
    const std::unique_ptr<TCustomIniFile> ini = OpenStore(GetIniFileName(), FUseRegistry);
    Write(*ini);
    // An error on the way here skips the update and leaves FWasSaved as it was.
    ini->UpdateFile();
    FWasSaved = true;
}

void TFormPlacement::SavePlacement(TCustomIniFile& ini)
{
    if (!MaySave())
        return;
    Write(ini);
    FWasSaved = true;
}

void TFormPlacement::RestorePlacement()
{
    // The temporary store lives to the end of this statement and so outlasts the whole restore.
    RestorePlacement(*OpenStore(GetIniFileName(), FUseRegistry));
}

void TFormPlacement::RestorePlacement(TCustomIniFile& ini)
{
    const QScopedValueRollback open(FIni, &ini);
    // A form that is shown again needs another save, even if an earlier close has saved it.
    FWasSaved = false;
    ReadPlacementState();
    // Not reached when reading fails, so an active component that has never been restored keeps
    // refusing to save.
    FWasRestored = true;
    FireRestorePlacement();
    if (FOptions.testFlag(fpActiveControl) && OwnerForm())
        RestoreActiveControl();
}

QString TFormPlacement::GetIniFileName() const
{
    if (!FIniFileName.isEmpty() || IsDesigning())
        return FIniFileName;
    return FUseRegistry ? DefaultRegistryKey() : DefaultIniFileName();
}

QString TFormPlacement::GetIniSection() const
{
    return !FIniSection.isEmpty() || IsDesigning() ? FIniSection : DefaultSectionFor(Owner());
}

void TFormPlacement::SetPreventResize(bool prevent)
{
    // While loading, the value is stored but the icon waits for HookOwnerEvents.
    if (OwnerForm() && StoreIfChanged(FPreventResize, prevent) && !IsLoading() && !IsDesigning())
        UpdateMaximizeIcon();
}

void TFormPlacement::AddLink(TIniLink* link)
{
    FLinks.append(link);
    link->FStorage = this;
}

void TFormPlacement::RemoveLink(TIniLink* link)
{
    link->FStorage = nullptr;
    FLinks.removeAll(link);
}

void TFormPlacement::Loaded()
{
    TComponent::Loaded();
    if (OwnerForm() && !IsDesigning())
        HookOwnerEvents();
}

void TFormPlacement::WritePlacementState()
{
    const TForm* form = OwnerForm();
    if (!form)
        return;
    WriteWindowPlacement(form, *FIni, GetIniSection());
    if (FOptions.testFlag(fpActiveControl) && form->ActiveControl())
        FIni->WriteString(GetIniSection(), "ActiveControl", form->ActiveControl()->Name());
    FIni->WriteBool(GetIniSection(), "Visible", FSavingOnDestroy);
    NotifyLinks(&TIniLink::NotifySave);
}

void TFormPlacement::ReadPlacementState()
{
    if (TForm* form = OwnerForm())
        ReadWindowPlacement(form, *FIni, GetIniSection(), FOptions.testFlag(fpPosition), FOptions.testFlag(fpState));
    NotifyLinks(&TIniLink::NotifyRestore);
}

void TFormPlacement::Write(TCustomIniFile& ini)
{
    const QScopedValueRollback open(FIni, &ini);
    WritePlacementState();
    FireSavePlacement();
}

void TFormPlacement::RestoreActiveControl()
{
    const QString name = FIni->ReadString(GetIniSection(), "ActiveControl");
    auto* control = qobject_cast<TWinControl*>(Owner()->FindComponent(name));
    if (control && control->CanFocus())
        OwnerForm()->SetActiveControl(control);
}

void TFormPlacement::NotifyLinks(void (TIniLink::*notify)())
{
    // By index, because a handler may add and remove links.
    for (qsizetype index = 0; index < FLinks.size(); ++index)
        (FLinks[index]->*notify)();
}

void TFormPlacement::HookOwnerEvents()
{
    FHookedForm = OwnerForm();
    // The former handlers are kept so that the replacements can call them and UnhookOwnerEvents
    // can put them back.
    FKeptShow = std::exchange(FHookedForm->OnShow, TNotifyEvent(this, &TFormPlacement::OwnerShow));
    FKeptCloseQuery =
        std::exchange(FHookedForm->OnCloseQuery, TForm::TCloseQueryEvent(this, &TFormPlacement::OwnerCloseQuery));
    FKeptDestroy = std::exchange(FHookedForm->OnDestroy, TNotifyEvent(this, &TFormPlacement::OwnerDestroy));
    if (FPreventResize)
        UpdateMaximizeIcon();
}

void TFormPlacement::UnhookOwnerEvents()
{
    // Null if nothing was hooked or if the form has gone first.
    if (!FHookedForm)
        return;
    FHookedForm->OnShow = FKeptShow;
    FHookedForm->OnCloseQuery = FKeptCloseQuery;
    FHookedForm->OnDestroy = FKeptDestroy;
}

void TFormPlacement::OwnerShow(TObject* sender)
{
    // Restoring comes first, so the form's own handler sees the restored placement and has the
    // last word.
    if (FActive)
        Application().Guarded([this] { RestorePlacement(); });
    FKeptShow(sender);
}

void TFormPlacement::OwnerCloseQuery(TObject* sender, bool& canClose)
{
    // The form's own handler may refuse the close, and then nothing is saved.
    FKeptCloseQuery(sender, canClose);
    if (canClose && FActive)
        Application().Guarded([this] { SavePlacement(); });
}

void TFormPlacement::OwnerDestroy(TObject* sender)
{
    if (FActive && !FWasSaved) {
        const QScopedValueRollback destroying(FSavingOnDestroy, true);
        Application().Guarded([this] { SavePlacement(); });
    }
    FKeptDestroy(sender);
}

void TFormPlacement::LimitSize(TSizeLimits& limits) const
{
    if (IsDesigning() || !OwnerForm())
        return;
    if (!FPreventResize)
        return FMinMaxInfo.ApplyTo(limits);
    // Equal limits pin the size: a form of 400 by 300 gets 400 by 300 as both smallest and
    // largest.
    limits.MinTrackSize = limits.MaxTrackSize = OwnerForm()->Bounds().size();
    limits.CanResize = limits.CanMaximize = false;
}

void TFormPlacement::UpdateMaximizeIcon()
{
    TForm* form = OwnerForm();
    TForm::TBorderIcons icons = form->BorderIcons();
    // Remembered only when resizing is being prevented, before the icon goes; afterwards a form
    // that had no icon does not gain one.
    if (FPreventResize)
        FHadMaximizeIcon = icons.testFlag(TForm::biMaximize);
    icons.setFlag(TForm::biMaximize, !FPreventResize && FHadMaximizeIcon && form->BorderStyle() != TForm::bsDialog);
    form->SetBorderIcons(icons);
}
