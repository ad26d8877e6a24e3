#include "toolkit/widgets/TrayIcon.h"

#include "toolkit/graphics/Images.h"
#include "toolkit/widgets/Application.h"

#include <QMenu>
#include <QSystemTrayIcon>
#include <QTextDocument>
#include <QTimer>

namespace {

struct TTray {
    QList<TTrayIcon*> Wanted;
    QList<TTrayIcon*> Shown;
    bool UpdatePending = false;
};

TTray& Tray()
{
    static TTray tray;
    return tray;
}

/// After the tray's own event has ended, since the step may take the icon away.
void Later(QObject* context, const std::function<void()>& step)
{
    RunLater(context, step);
}

} // namespace

TTrayIcon::TTrayIcon(TComponent* owner)
    : TComponent(owner)
{
    FIcons.OnChange = [](TObject*) { RequestUpdate(); };
}

TTrayIcon::~TTrayIcon()
{
    Tray().Wanted.removeOne(this);
    Tray().Shown.removeOne(this);
}

bool TTrayIcon::Active() const
{
    return Tray().Wanted.contains(this);
}

void TTrayIcon::SetActive(bool active)
{
    if (active == Active())
        return;
    if (active)
        Tray().Wanted.append(this);
    else
        Tray().Wanted.removeOne(this);
    RequestUpdate();
}

void TTrayIcon::SetHint(const QString& hint)
{
    if (StoreIfChanged(FHint, hint))
        RequestUpdate();
}

void TTrayIcon::SetIconIndex(int index)
{
    if (StoreIfChanged(FIconIndex, index))
        RequestUpdate();
}

void TTrayIcon::SetPopupMenu(TPopupMenu* menu)
{
    FPopupMenu = menu;
    RequestUpdate();
}

void TTrayIcon::RequestUpdate()
{
    // A timer comes after the forms' updates, so that the tray never holds up a window or its first song.
    if (!std::exchange(Tray().UpdatePending, true))
        QTimer::singleShot(std::chrono::milliseconds(1), &Application(), [] { CalledByQt(&TTrayIcon::UpdateTray); });
}

void TTrayIcon::UpdateTray()
{
    TTray& tray = Tray();
    tray.UpdatePending = false;

    // A tray only appends, so the icons from the first one out of place on are taken away and added again.
    const auto firstOutOfPlace = std::ranges::mismatch(tray.Shown, tray.Wanted).in1;
    std::for_each(firstOutOfPlace, tray.Shown.end(), [](TTrayIcon* icon) { icon->FIcon.reset(); });
    tray.Shown = tray.Wanted;
    for (TTrayIcon* icon : std::as_const(tray.Shown))
        icon->UpdateIcon();
}

void TTrayIcon::CreateIcon()
{
    FIcon = std::make_unique<QSystemTrayIcon>();
    connect(FIcon.get(), &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::DoubleClick && OnDblClick)
            Later(this, [this] { OnDblClick(this); });
        else if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            Later(this, [this] { OnClick(this); });
    });
}

void TTrayIcon::UpdateIcon()
{
    const bool isNew = !FIcon;
    if (isNew)
        CreateIcon();

    const QString name = FIcons.Lines().value(FIconIndex);
    if (StoreIfChanged(FShownIconName, name) || isNew)
        FIcon->setIcon(name.isEmpty() ? Application().Icon() : LoadIconResource(name));
    // The hint holds a song's tag, which must not pass for rich text.
    FIcon->setToolTip(Qt::mightBeRichText(FHint) ? Qt::convertFromPlainText(FHint) : FHint);

    if (FPopupMenu && !FMenu) {
        FMenu = std::make_unique<QMenu>();
        const auto fill = [this] {
            if (FPopupMenu)
                FPopupMenu->Fill(*FMenu, [](TMenuItem* item) { Later(item, [item] { item->Click(); }); });
        };
        connect(FMenu.get(), &QMenu::aboutToShow, this, [fill] { Application().Guarded(fill); });
        // A tray that draws the menu itself shows none that was empty when it asked.
        fill();
    }
    if (QMenu* menu = FPopupMenu ? FMenu.get() : nullptr; menu != FIcon->contextMenu())
        FIcon->setContextMenu(menu);
    FIcon->show();
}
