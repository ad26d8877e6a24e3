/*
 * Lays the toolkit's own pages over a QTabWidget that has only blank ones. Tabs and pages are
 * matched by their order in Pages(), so a tab's index finds its page. A page that comes, goes or
 * changes its caption makes the page control select its active page again, which refreshes the
 * tabs and shows that page alone.
 */
#include "toolkit/widgets/PageControl.h"

#include <QTabBar>
#include <QTabWidget>

namespace {

constexpr int TabHeight = 22;
constexpr QMargins PageMargins(4, TabHeight + 2, 4, 4);

void PagesChanged(TWinControl* parent)
{
    if (auto* pages = qobject_cast<TPageControl*>(parent); pages && !pages->IsDestroying())
        pages->SetActivePage(pages->ActivePage());
}

} // namespace

TTabSheet::TTabSheet(TComponent* owner)
    : TCustomControl(owner)
{
    SetAlign(alClient);
}

TTabSheet::~TTabSheet()
{
    // Leaves the parent while this is still a TTabSheet, so that the page control can turn to
    // another page.
    TTabSheet::SetParent(nullptr);
}

void TTabSheet::SetParent(TWinControl* parent)
{
    TWinControl* oldParent = Parent();
    TCustomControl::SetParent(parent);
    // Told only after the move, when Pages() of both parents is up to date.
    PagesChanged(oldParent);
    PagesChanged(parent);
}

void TTabSheet::CaptionChanged()
{
    PagesChanged(Parent());
}

TPageControl::TPageControl(TComponent* owner)
    : TStockControl(owner)
{
    SetSize({289, 193});
}

QList<TTabSheet*> TPageControl::Pages() const
{
    QList<TTabSheet*> pages;
    for (TControl* control : Controls()) {
        if (auto* page = qobject_cast<TTabSheet*>(control))
            pages.append(page);
    }
    return pages;
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    const QList<TTabSheet*> pages = Pages();
    // Without pages, value(0) gives null and no page is active.
    FActivePage = pages.contains(page) ? page : pages.value(0);
    Refresh();
    for (TTabSheet* each : pages)
        each->SetVisible(each == FActivePage);
}

QWidget* TPageControl::CreateWidget(QWidget* parent)
{
    auto* tabs = new QTabWidget(parent);
    tabs->tabBar()->setFixedHeight(TabHeight);
    Relay(tabs, &QTabWidget::currentChanged, [this, tabs] { SetActivePage(Pages().value(tabs->currentIndex())); });
    return tabs;
}

/// Qt's widget draws the tabs and the frame around blank pages, over which ours lie.
void TPageControl::UpdateWidget()
{
    TStockControl::UpdateWidget();
    auto* tabs = WidgetAs<QTabWidget>();
    // Adding, deleting and selecting tabs would otherwise raise currentChanged and call
    // SetActivePage in the middle of the update.
    const QSignalBlocker quiet(tabs);
    const QList<TTabSheet*> pages = Pages();
    // Deleting a blank page removes its tab as well. Which one goes does not matter, as the
    // captions are all set again below.
    while (tabs->count() > pages.size())
        delete tabs->widget(0);
    while (tabs->count() < pages.size())
        tabs->addTab(new QWidget(tabs), {});
    for (int index = 0; const TTabSheet* page : pages)
        tabs->setTabText(index++, page->Caption());
    tabs->setCurrentIndex(int(pages.indexOf(FActivePage)));
}

QRect TPageControl::AlignmentArea() const
{
    return ClientRect().marginsRemoved(PageMargins);
}
