#pragma once

#include "toolkit/widgets/Menus.h"

/// The nine files that were used last, newest first, as numbered items below a menu item. Nothing is stored.
class TRecentlist : public TComponent {
    Q_OBJECT
    Q_PROPERTY(TMenuItem* LinkedMenuItem READ LinkedMenuItem WRITE SetLinkedMenuItem)
    /// Without its dot. It is put back on a chosen name when HideExt is on.
    Q_PROPERTY(QString DefaultExt READ DefaultExt WRITE SetDefaultExt)
    /// The sender is the menu item that was chosen, and FileName names its file.
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_PROPERTY(QString FileName READ FileName STORED false)
    /// Files in the program's own directory are listed without it.
    Q_PROPERTY(bool Hidepath READ Hidepath WRITE SetHidepath)
    Q_PROPERTY(bool HideExt READ HideExt WRITE SetHideExt)
    Q_CLASSINFO("Defaults", "Hidepath=True HideExt=True")

public:
    using TComponent::TComponent;

    /// Puts the file on top. True when it was not in the list, in any letter case.
    bool AddFile(QString name);
    /// Reads only the sender's caption, so a copy of an item works like the item itself.
    void MenuItemClick(TObject* sender);
    void UpdateMenu();
    void ClearMenu();
    void BuildMenu();

    TMenuItem* LinkedMenuItem() const { return FLinkedMenuItem; }
    void SetLinkedMenuItem(TMenuItem* item);
    QString DefaultExt() const { return FDefaultExt; }
    void SetDefaultExt(const QString& extension) { FDefaultExt = extension; }
    /// The full name of the file that was chosen last.
    QString FileName() const { return FFileName; }
    bool Hidepath() const { return FHidepath; }
    void SetHidepath(bool hide) { FHidepath = hide; }
    bool HideExt() const { return FHideExt; }
    void SetHideExt(bool hide) { FHideExt = hide; }

    TNotifyEvent OnClick;

private:
    QPointer<TMenuItem> FLinkedMenuItem;
    QString FDefaultExt;
    QString FFileName;
    bool FHidepath = true;
    bool FHideExt = true;
    QStringList FEntries;
};
