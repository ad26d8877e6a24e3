#pragma once

#include "toolkit/widgets/StockControl.h"

class QTreeWidgetItem;
class TTreeView;

/// A line of a tree view. It lives until its parent's children are deleted.
class TTreeNode {
public:
    QString Text() const { return FText; }
    /// What the node stands for; empty once that has died.
    TObject* Data() const { return FData; }
    /// Into the tree's images; -1 is none.
    int ImageIndex() const { return FImageIndex; }

    /// Null for a node of the first level.
    TTreeNode* Parent() const { return FParent && FParent->FParent ? FParent : nullptr; }
    QList<TTreeNode*> Children() const;
    TTreeNode* AddChild(const QString& text, TObject* data = nullptr, int imageIndex = -1);
    /// A selection among them moves to this node first.
    void DeleteChildren();

    bool Expanded() const { return FExpanded; }
    /// Does nothing for a node without children.
    void Expand(bool withDescendants = false);
    void Collapse();

private:
    friend class TTreeView;

    explicit TTreeNode(TTreeView* tree, TTreeNode* parent = nullptr);
    bool IsAncestorOf(const TTreeNode* node) const;
    void SetExpanded(bool expanded);
    void CreateItem();

    TTreeView* FTree;
    TTreeNode* FParent;
    std::vector<std::unique_ptr<TTreeNode>> FChildren;
    QString FText;
    QPointer<TObject> FData;
    /// Valid while the tree has a widget.
    QTreeWidgetItem* FItem = nullptr;
    int FImageIndex = -1;
    bool FExpanded = false;
};

using TTreeNodeEvent = TEvent<TObject*, TTreeNode*>;

/// A tree whose texts the user cannot edit.
class TTreeView : public TStockControl {
    Q_OBJECT
    Q_PROPERTY(int Indent READ Indent WRITE SetIndent)
    /// The selection has changed, to the node or to none.
    Q_PROPERTY(TTreeNodeEvent OnChange MEMBER OnChange)
    /// A handler of this or of OnExpanding may replace the node's children.
    Q_PROPERTY(TTreeNodeEvent OnCollapsing MEMBER OnCollapsing)
    Q_PROPERTY(TNotifyEvent OnDblClick MEMBER OnDblClick)
    Q_PROPERTY(TTreeNodeEvent OnExpanding MEMBER OnExpanding)
    Q_CLASSINFO("Defaults", "Color=clWindow Indent=19 ParentColor=False")

public:
    explicit TTreeView(TComponent* owner = nullptr);

    int Indent() const { return FIndent; }
    void SetIndent(int indent) { ChangeLook(FIndent, indent); }
    /// All of one size, and set before the nodes that show them are added.
    void SetImages(const QList<QImage>& images);

    /// Adds a node to the first level.
    TTreeNode* Add(const QString& text, TObject* data = nullptr, int imageIndex = -1);
    /// Null for an empty tree.
    TTreeNode* FirstNode() const { return FRoot.Children().value(0); }
    void Clear() { FRoot.DeleteChildren(); }

    TTreeNode* Selected() const { return FSelected; }
    /// Expands the node's ancestors and scrolls to it.
    void SetSelected(TTreeNode* node);

    TTreeNodeEvent OnChange;
    TTreeNodeEvent OnCollapsing;
    TTreeNodeEvent OnExpanding;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void UpdateWidget() override;

private:
    friend class TTreeNode;

    void WidgetCreated() override;
    void ShowSelection();

    TTreeNode FRoot{this};
    TTreeNode* FSelected = nullptr;
    QList<QIcon> FIcons;
    QSize FIconSize;
    int FIndent = 19;
};
