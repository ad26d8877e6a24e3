#pragma once

#include "toolkit/component/Strings.h"
#include "toolkit/widgets/Menus.h"

class QSystemTrayIcon;

/// An icon in the desktop's tray. The active icons stand in the order in which they were switched on.
///
/// The tray follows once control is back in the event loop, so icons that are switched off and on again in the same
/// order, however often, never leave it.
class TTrayIcon : public TComponent {
    Q_OBJECT
    Q_PROPERTY(bool Active READ Active WRITE SetActive)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    /// The names of compiled-in icons.
    Q_PROPERTY(TStrings* Icons READ Icons WRITE SetIcons)
    /// Which of them shows; without one, the application's icon does.
    Q_PROPERTY(int IconIndex READ IconIndex WRITE SetIconIndex)
    Q_PROPERTY(TPopupMenu* PopupMenu READ PopupMenu WRITE SetPopupMenu)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    /// Comes after the OnClick of the first click. Without a handler, the second click is an OnClick too.
    Q_PROPERTY(TNotifyEvent OnDblClick MEMBER OnDblClick)
    Q_CLASSINFO("Defaults", "Active=False IconIndex=0")

public:
    explicit TTrayIcon(TComponent* owner = nullptr);
    ~TTrayIcon() override;

    bool Active() const;
    void SetActive(bool active);
    QString Hint() const { return FHint; }
    void SetHint(const QString& hint);
    TStrings* Icons() { return &FIcons; }
    void SetIcons(const TStrings* icons) { FIcons.Assign(icons); }
    int IconIndex() const { return FIconIndex; }
    void SetIconIndex(int index);
    TPopupMenu* PopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TPopupMenu* menu);

    TNotifyEvent OnClick;
    TNotifyEvent OnDblClick;

private:
    static void RequestUpdate();
    static void UpdateTray();
    void CreateIcon();
    void UpdateIcon();

    QString FHint;
    TStrings FIcons;
    int FIconIndex = 0;
    QPointer<TPopupMenu> FPopupMenu;
    std::unique_ptr<QMenu> FMenu;
    std::unique_ptr<QSystemTrayIcon> FIcon;
    QString FShownIconName;
};
