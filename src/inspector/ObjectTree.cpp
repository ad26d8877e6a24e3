/*
 * Builds the tree of components piece by piece as the user opens it. Fill makes the root and the
 * first level, where a component that owns others gets a placeholder child so that it can be
 * opened. Expanding replaces the placeholder with the whole branch below, and Collapsing throws
 * the children away and puts a placeholder back, so each reopening shows the components as they
 * then are. FindNode and FoldAround work on the nodes that exist at the time.
 */
#include "inspector/ObjectTree.h"

#include "platform/Paths.h"
#include "toolkit/data/DataSet.h"

namespace {

constexpr QStringView Placeholder = u"Dummy12345";

void AddPlaceholder(TTreeNode* node)
{
    node->AddChild(Placeholder.toString());
}

bool HasPlaceholder(const TTreeNode* node)
{
    const TTreeNode* first = node->Children().value(0);
    // A missing object alone is not enough, since a real node can lose its own; the text tells the
    // two apart.
    return first && !first->Data() && first->Text() == Placeholder;
}

bool IsPartOfInspector(const TComponent* component)
{
    return QStringList{"Tf_Inspector", "TListScreen", "TInspector"}.contains(ClassName(component));
}

/// The others have their place under a parent, a data set or a menu, or none.
bool StandsUnderItsOwner(TComponent* component)
{
    return !qobject_cast<TWinControl*>(component) && !qobject_cast<TInspector*>(component)
           && !qobject_cast<TDataField*>(component) && !qobject_cast<TMenuItem*>(component);
}

QString WithoutFirst(QString text, const QString& part)
{
    // Shortens a field's name by that of its data set: "OrdersDate" in "Orders" becomes "Date". A
    // text without the part stays whole.
    const qsizetype start = text.indexOf(part);
    return start < 0 ? text : text.remove(start, part.size());
}

} // namespace

void TObjectTree::Fill(TTreeView& view) const
{
    TComponent* root = FInspector.Root();
    const QString text = root == &Application() ? ExtractFileName(ProgramFile()).toLower() : root->Name();
    view.Clear();
    AddTopLevelNodes(view.Add(text, root, FIcons.IconIndex(root)));
}

void TObjectTree::Expanding(TTreeNode* node) const
{
    // Children that are already real, such as those Fill gives the root, are kept.
    if (!HasPlaceholder(node))
        return;
    node->DeleteChildren();
    if (node->Data() == FInspector.Root())
        AddTopLevelNodes(node);
    else if (auto* component = qobject_cast<TComponent*>(node->Data()))
        AddChildNodes(node, component);
}

void TObjectTree::Collapsing(TTreeNode* node)
{
    node->DeleteChildren();
    AddPlaceholder(node);
}

void TObjectTree::AddTopLevelNodes(TTreeNode* node) const
{
    for (TComponent* component : FInspector.Root()->Components()) {
        if (IsPartOfInspector(component) || !Accepts(component))
            continue;
        TTreeNode* child = node->AddChild(component->Name(), component, FIcons.IconIndex(component));
        if (!component->Components().isEmpty())
            AddPlaceholder(child);
    }
}

void TObjectTree::AddChildNodes(TTreeNode* node, TComponent* component) const
{
    // The node itself has been added by now, so a refusal here leaves it in the tree without
    // children.
    if (!Accepts(component))
        return;
    if (const auto* dataSet = qobject_cast<TDataSet*>(component)) {
        for (TDataField* field : dataSet->Fields())
            node->AddChild(WithoutFirst(field->Name(), dataSet->Name()), field, FIcons.IndexOf(u"TFIELD"));
    }
    // AddMenuItems looks for the items among the components of the menu's owner, so a menu without
    // one is passed over.
    if (const auto* menu = qobject_cast<TMenu*>(component); menu && menu->Owner())
        AddMenuItems(node, menu);
    for (TComponent* owned : component->Components()) {
        // Avoids showing a component twice. An edit owned by a form but lying on a panel is
        // skipped here and added below as one of the panel's controls; a control that is no
        // TWinControl is added here, under its owner.
        if (StandsUnderItsOwner(owned))
            AddBranch(node, owned, FIcons.IconIndex(owned));
    }
    if (const auto* item = qobject_cast<TMenuItem*>(component)) {
        for (TMenuItem* subItem : item->Items())
            AddBranch(node, subItem, FIcons.IndexOf(u"TMENU"));
    }
    if (const auto* parent = qobject_cast<TWinControl*>(component)) {
        for (TControl* control : parent->Controls()) {
            if (qobject_cast<TWinControl*>(control))
                AddBranch(node, control, FIcons.IconIndex(control));
        }
    }
}

void TObjectTree::AddMenuItems(TTreeNode* node, const TMenu* menu) const
{
    for (TComponent* sibling : menu->Owner()->Components()) {
        // Takes just the items directly under the menu; deeper ones have another item as parent
        // and come through Items().
        if (qobject_cast<TMenuItem*>(sibling) && sibling->ParentComponent() == menu)
            AddBranch(node, sibling, FIcons.IconIndex(menu));
    }
}

void TObjectTree::AddBranch(TTreeNode* parent, TComponent* component, int icon) const
{
    // Recurses with AddChildNodes, so the branch is built to its full depth at once, without
    // placeholders.
    AddChildNodes(parent->AddChild(component->Name(), component, icon), component);
}

bool TObjectTree::Accepts(TObject* object) const
{
    bool isOk = true;
    FInspector.OnFilterObject(object, isOk);
    return isOk;
}

TTreeNode* FindNode(TTreeNode* node, const TObject* object)
{
    // A null object must be turned away, or it would match a placeholder, which has no object
    // either.
    if (!node || !object)
        return nullptr;
    if (node->Data() == object)
        return node;
    TTreeNode* found = nullptr;
    for (TTreeNode* child : node->Children()) {
        // The search goes on after a match, so of several nodes under this one the last is
        // returned.
        if (TTreeNode* match = FindNode(child, object))
            found = match;
    }
    return found;
}

void FoldAround(TTreeNode* node)
{
    for (const TTreeNode* step = node; step->Parent(); step = step->Parent()) {
        const QList<TTreeNode*> siblings = step->Parent()->Children();
        // At the first step the node is folded along with its siblings. Further up the slice
        // starts behind the ancestor: if that is the third of five, it holds the fourth and fifth.
        // Collapsing an ancestor would delete its children, and the wanted node with them.
        for (TTreeNode* sibling : siblings.sliced(step == node ? 0 : siblings.indexOf(step) + 1))
            sibling->Collapse();
    }
}
