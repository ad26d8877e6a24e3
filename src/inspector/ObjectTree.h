#pragma once

#include "inspector/ClassIcons.h"
#include "inspector/Inspector.h"
#include "toolkit/widgets/TreeView.h"

class TMenu;

/// Shows the program's objects in a tree view. A node's children are made from the live objects when it is
/// expanded, and thrown away when it is collapsed.
class TObjectTree {
public:
    TObjectTree(const TInspector& inspector, const TClassIcons& icons)
        : FInspector(inspector)
        , FIcons(icons)
    {
    }

    /// Leaves the view with the root and its first level.
    void Fill(TTreeView& view) const;
    void Expanding(TTreeNode* node) const;
    static void Collapsing(TTreeNode* node);

private:
    void AddTopLevelNodes(TTreeNode* node) const;
    void AddChildNodes(TTreeNode* node, TComponent* component) const;
    void AddMenuItems(TTreeNode* node, const TMenu* menu) const;
    void AddBranch(TTreeNode* parent, TComponent* component, int icon) const;
    bool Accepts(TObject* object) const;

    const TInspector& FInspector;
    const TClassIcons& FIcons;
};

/// The node of an object among those that exist from `node` down; null when there is none.
TTreeNode* FindNode(TTreeNode* node, const TObject* object);
/// Collapses the node, its siblings and all that follows it in the tree.
void FoldAround(TTreeNode* node);
