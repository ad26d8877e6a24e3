/*
 * Keeps the tree as TTreeNode objects, which exist with or without a widget, and mirrors them in a
 * QTreeWidget while there is one. FRoot stands for the widget's invisible root, so the first level
 * is handled like the others. What the user does arrives as signals and goes through the same
 * SetSelected, Expand and Collapse that the program calls. Selection and expansion are written
 * back with signals blocked, or they would return as if the user had made them.
 */
#include "toolkit/widgets/TreeView.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace {

class TNodeItem : public QTreeWidgetItem {
public:
    TNodeItem(QTreeWidgetItem* parent, TTreeNode* node)
        : QTreeWidgetItem(parent)
        , FNode(node)
    {
    }

    static TTreeNode* NodeOf(const QTreeWidgetItem* item)
    {
        // The cast holds because CreateItem makes the items below the root as TNodeItem. The
        // invisible root is none and must not be passed.
        return item ? static_cast<const TNodeItem*>(item)->FNode : nullptr;
    }

private:
    TTreeNode* FNode;
};

} // namespace

TTreeNode::TTreeNode(TTreeView* tree, TTreeNode* parent)
    : FTree(tree)
    , FParent(parent)
{
}

QList<TTreeNode*> TTreeNode::Children() const
{
    QList<TTreeNode*> children;
    for (const auto& child : FChildren)
        children.append(child.get());
    return children;
}

TTreeNode* TTreeNode::AddChild(const QString& text, TObject* data, int imageIndex)
{
    TTreeNode* child = FChildren.emplace_back(new TTreeNode(FTree, this)).get();
    child->FText = text;
    child->FData = data;
    child->FImageIndex = imageIndex;
    if (FTree->Widget())
        child->CreateItem();
    return child;
}

void TTreeNode::DeleteChildren()
{
    // Comes before the deletion, or FSelected would point to a dead node. The root cannot be
    // selected itself, so there the selection becomes none.
    if (IsAncestorOf(FTree->FSelected))
        FTree->SetSelected(FParent ? this : nullptr);
    if (QWidget* widget = FTree->Widget()) {
        const QSignalBlocker quiet(widget);
        // takeChildren only detaches the items, so they are deleted here, and before the nodes
        // that they point to. Each takes the items below it along.
        qDeleteAll(FItem->takeChildren());
    }
    FChildren.clear();
}

void TTreeNode::Expand(bool withDescendants)
{
    if (!FExpanded && !FChildren.empty()) {
        FTree->OnExpanding(FTree, this);
        // The handler may have removed the children, and a node without any stays collapsed.
        SetExpanded(!FChildren.empty());
    }
    if (withDescendants) {
        // Children gives a separate list, so a handler that adds nodes to this one does not upset
        // the loop.
        for (TTreeNode* child : Children())
            child->Expand(true);
    }
}

void TTreeNode::Collapse()
{
    if (!FExpanded)
        return;
    // A selection inside the branch would be hidden, so it moves up to this node. OnChange
    // therefore comes before OnCollapsing.
    if (IsAncestorOf(FTree->FSelected))
        FTree->SetSelected(this);
    FTree->OnCollapsing(FTree, this);
    SetExpanded(false);
}

bool TTreeNode::IsAncestorOf(const TTreeNode* node) const
{
    // The climb ends at the root, whose parent is null. A node is not its own ancestor.
    return node && (node->FParent == this || IsAncestorOf(node->FParent));
}

void TTreeNode::SetExpanded(bool expanded)
{
    FExpanded = expanded;
    if (QWidget* widget = FTree->Widget()) {
        const QSignalBlocker quiet(widget);
        FItem->setExpanded(expanded);
    }
}

void TTreeNode::CreateItem()
{
    // The parent's item must exist by now, which is why WidgetCreated sets the root's item first
    // and children follow their parent.
    FItem = new TNodeItem(FParent->FItem, this);
    FItem->setText(0, FText);
    FItem->setIcon(0, FTree->FIcons.value(FImageIndex));
    for (const auto& child : FChildren)
        child->CreateItem();
    // A new item starts collapsed, so a node that was expanded while there was no widget is opened
    // here.
    if (FExpanded)
        SetExpanded(true);
}

TTreeView::TTreeView(TComponent* owner)
    : TStockControl(owner)
{
    SetSize({121, 97});
    SetParentColor(false);
}

void TTreeView::SetImages(const QList<QImage>& images)
{
    FIcons.clear();
    for (const QImage& image : images)
        FIcons.append(QPixmap::fromImage(image));
    FIconSize = images.value(0).size();
    Refresh();
}

TTreeNode* TTreeView::Add(const QString& text, TObject* data, int imageIndex)
{
    return FRoot.AddChild(text, data, imageIndex);
}

void TTreeView::SetSelected(TTreeNode* node)
{
    if (!StoreIfChanged(FSelected, node))
        return;
    // Calls SetExpanded and not Expand, so OnExpanding is not raised. For C under B under A, it
    // opens B, then A, where Parent gives null and the loop ends.
    for (TTreeNode* ancestor = node ? node->Parent() : nullptr; ancestor; ancestor = ancestor->Parent())
        ancestor->SetExpanded(true);
    ShowSelection();
    OnChange(this, node);
}

QWidget* TTreeView::CreateWidget(QWidget* parent)
{
    auto* tree = new QTreeWidget(parent);
    tree->setHeaderHidden(true);
    tree->header()->setStretchLastSection(false);
    tree->header()->setSectionResizeMode(QHeaderView::ResizeToContents);

    Relay(tree, &QTreeWidget::itemSelectionChanged,
          [this, tree] { SetSelected(TNodeItem::NodeOf(tree->selectedItems().value(0))); });
    connect(tree, &QTreeWidget::itemExpanded, this,
            [](const QTreeWidgetItem* item) { Application().Guarded([item] { TNodeItem::NodeOf(item)->Expand(); }); });
    connect(tree, &QTreeWidget::itemCollapsed, this, [](const QTreeWidgetItem* item) {
        Application().Guarded([item] { TNodeItem::NodeOf(item)->Collapse(); });
    });
    return tree;
}

void TTreeView::UpdateWidget()
{
    TStockControl::UpdateWidget();
    WidgetAs<QTreeWidget>()->setIndentation(FIndent);
    WidgetAs<QTreeWidget>()->setIconSize(FIconSize);
}

void TTreeView::WidgetCreated()
{
    FRoot.FItem = WidgetAs<QTreeWidget>()->invisibleRootItem();
    for (TTreeNode* node : FRoot.Children())
        node->CreateItem();
    ShowSelection();
    TStockControl::WidgetCreated();
}

void TTreeView::ShowSelection()
{
    if (auto* tree = WidgetAs<QTreeWidget>()) {
        const QSignalBlocker quiet(tree);
        tree->setCurrentItem(FSelected ? FSelected->FItem : nullptr);
        if (FSelected)
            tree->scrollToItem(FSelected->FItem);
    }
}
