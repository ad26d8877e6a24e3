#pragma once

#include "toolkit/component/Component.h"

class QMenu;
class TMenu;

/// A command, a separator (the caption "-") or, with items of its own, a submenu.
class TMenuItem : public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Caption READ Caption WRITE SetCaption)
    /// A click does not change this; its handler does.
    Q_PROPERTY(bool Checked READ Checked WRITE SetChecked)
    Q_PROPERTY(bool Enabled READ Enabled WRITE SetEnabled)
    Q_PROPERTY(QString Hint READ Hint WRITE SetHint)
    /// Shows the check as a dot; checking the item unchecks the other radio items of its menu.
    Q_PROPERTY(bool RadioItem READ RadioItem WRITE SetRadioItem)
    Q_PROPERTY(bool Visible READ Visible WRITE SetVisible)
    Q_PROPERTY(TNotifyEvent OnClick MEMBER OnClick)
    Q_CLASSINFO("Defaults", "Checked=False Enabled=True RadioItem=False Visible=True")

public:
    using TComponent::TComponent;
    ~TMenuItem() override;

    QString Caption() const { return FCaption; }
    void SetCaption(const QString& caption) { FCaption = caption; }
    bool Checked() const { return FChecked; }
    void SetChecked(bool checked);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled) { FEnabled = enabled; }
    QString Hint() const { return FHint; }
    void SetHint(const QString& hint) { FHint = hint; }
    bool RadioItem() const { return FRadioItem; }
    void SetRadioItem(bool radioItem) { FRadioItem = radioItem; }
    bool Visible() const { return FVisible; }
    void SetVisible(bool visible) { FVisible = visible; }

    /// The sub-items. One that is freed leaves the list.
    const QList<TMenuItem*>& Items() const { return FItems; }
    int Count() const { return int(FItems.size()); }
    void Add(TMenuItem* item);

    /// Raises OnClick, unless the item is disabled.
    void Click();

    /// The item above, or for an item of the first level its menu.
    TComponent* ParentComponent() const override;
    QList<TComponent*> ChildComponents() const override { return {FItems.begin(), FItems.end()}; }

    TNotifyEvent OnClick;

protected:
    void SetParentComponent(TComponent* parent) override;

private:
    friend class TMenu;

    QString FCaption;
    QString FHint;
    QList<TMenuItem*> FItems;
    TMenuItem* FParent = nullptr;
    /// Set only in a menu's root item.
    TMenu* FMenu = nullptr;
    bool FChecked = false;
    bool FEnabled = true;
    bool FRadioItem = false;
    bool FVisible = true;
};

class TMenu : public TComponent {
    Q_OBJECT

public:
    explicit TMenu(TComponent* owner = nullptr);

    /// The invisible item whose sub-items are the menu's first level.
    TMenuItem* Items() { return &FRoot; }
    QList<TComponent*> ChildComponents() const override { return FRoot.ChildComponents(); }

private:
    TMenuItem FRoot;
};

class TPopupMenu : public TMenu {
    Q_OBJECT
    /// Whether a right click on a control that refers to the menu opens it.
    Q_PROPERTY(bool AutoPopup READ AutoPopup WRITE SetAutoPopup)
    Q_PROPERTY(TNotifyEvent OnPopup MEMBER OnPopup)
    Q_CLASSINFO("Defaults", "AutoPopup=True")

public:
    using TMenu::TMenu;

    bool AutoPopup() const { return FAutoPopup; }
    void SetAutoPopup(bool autoPopup) { FAutoPopup = autoPopup; }

    /// Shows the menu at a point of the screen until it is closed, then clicks the item chosen. The mouse press
    /// that is in progress gives no click and opens no other menu.
    void Popup(QPoint position);

    /// Raises OnPopup and makes `menu` show the items as they are then. An item chosen in it is passed to `chosen`.
    void Fill(QMenu& menu, const std::function<void(TMenuItem*)>& chosen);

    TNotifyEvent OnPopup;

private:
    bool FAutoPopup = true;
};
