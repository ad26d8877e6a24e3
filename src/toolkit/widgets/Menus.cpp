/*
 * Builds Qt menus from a tree of items at the moment they are shown. Fill lets OnPopup adjust the
 * items, empties the QMenu and adds the visible items again, submenus by recursion. Popup runs
 * such a menu and clicks the chosen item only after it has closed. The items hold all lasting
 * state; the Qt actions are thrown away at the next filling.
 */
#include "toolkit/widgets/Menus.h"

#include "toolkit/widgets/Application.h"

#include <QActionGroup>
#include <QMenu>

namespace {

/// Of several marked letters Qt underlines the last but answers to the first, so only the last stays marked.
QString WithOneAccelerator(QString caption)
{
    // In "&Save &As" the mark at 0 is removed when the one at 6 is found, which gives "Save &As"
    // with the mark at 5. A doubled "&&" is skipped as a pair, being a literal ampersand.
    qsizetype marked = -1;
    for (qsizetype index = 0; index + 1 < caption.size(); ++index) {
        if (caption[index] != u'&' || caption[++index] == u'&')
            continue;
        if (marked >= 0) {
            caption.remove(marked, 1);
            --index;
        }
        marked = index - 1;
    }
    return caption;
}

void AddItems(QMenu& menu, const TMenuItem& parent, const std::function<void(TMenuItem*)>& chosen)
{
    menu.setToolTipsVisible(true);
    for (TMenuItem* item : parent.Items()) {
        if (!item->Visible())
            continue;
        if (item->Caption() == u"-") {
            menu.addSeparator();
            continue;
        }

        const QString caption = WithOneAccelerator(item->Caption());
        QAction* action = nullptr;
        if (item->Count() > 0) {
            QMenu* submenu = menu.addMenu(caption);
            AddItems(*submenu, *item, chosen);
            action = submenu->menuAction();
        } else {
            action = menu.addAction(caption, item, [item, chosen] { chosen(item); });
        }
        action->setEnabled(item->Enabled());
        action->setToolTip(item->Hint());
        action->setCheckable(item->Checked());
        action->setChecked(item->Checked());
        // A group of one makes Qt draw a dot, while unchecking the siblings stays with SetChecked.
        if (item->RadioItem())
            action->setActionGroup(new QActionGroup(&menu));
    }
}

} // namespace

TMenuItem::~TMenuItem()
{
    // Sub-items freed here take themselves out of FItems, which must still exist. Those left over
    // belong to others and only lose their parent.
    DestroyComponents();
    for (TMenuItem* item : std::as_const(FItems))
        item->FParent = nullptr;
    if (FParent)
        FParent->FItems.removeOne(this);
}

void TMenuItem::SetChecked(bool checked)
{
    // The loop clears this item too, so its own check is stored afterwards. Checked siblings that
    // are not radio items keep their check.
    if (checked && FRadioItem && FParent) {
        for (TMenuItem* sibling : std::as_const(FParent->FItems))
            sibling->FChecked = sibling->FChecked && !sibling->FRadioItem;
    }
    FChecked = checked;
}

void TMenuItem::Add(TMenuItem* item)
{
    // Leaving the old list comes before appending, so adding an item again to the same parent
    // moves it to the end.
    if (TMenuItem* oldParent = std::exchange(item->FParent, this))
        oldParent->FItems.removeOne(item);
    FItems.append(item);
}

void TMenuItem::Click()
{
    if (FEnabled)
        OnClick(this);
}

TComponent* TMenuItem::ParentComponent() const
{
    if (FParent && FParent->FMenu)
        return FParent->FMenu;
    return FParent;
}

void TMenuItem::SetParentComponent(TComponent* parent)
{
    if (auto* menu = qobject_cast<TMenu*>(parent))
        menu->Items()->Add(this);
    else if (auto* item = qobject_cast<TMenuItem*>(parent))
        item->Add(this);
}

TMenu::TMenu(TComponent* owner)
    : TComponent(owner)
{
    FRoot.FMenu = this;
}

void TPopupMenu::Popup(QPoint position)
{
    Application().CancelPress();
    // Becomes null if the item is freed while the menu is open.
    QPointer<TMenuItem> choice;
    {
        QMenu menu;
        Fill(menu, [&choice](TMenuItem* item) { choice = item; });
        if (!menu.isEmpty())
            menu.exec(position);
    }
    if (choice)
        choice->Click();
}

void TPopupMenu::Fill(QMenu& menu, const std::function<void(TMenuItem*)>& chosen)
{
    OnPopup(this);
    menu.clear();
    // Clearing leaves the submenus and groups of the last time.
    qDeleteAll(menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    qDeleteAll(menu.findChildren<QActionGroup*>(Qt::FindDirectChildrenOnly));
    AddItems(menu, *Items(), chosen);
}
