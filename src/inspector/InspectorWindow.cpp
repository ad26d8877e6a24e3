/*
 * Ties the inspector window into the application and governs what happens as it is shown and
 * hidden. It takes over two application-wide handlers, the key hook and the idle handler, each
 * time keeping the previous one to call it and to put it back later. The key hook stays until the
 * form is destroyed, the idle handler just from showing to hiding. Showing loads the icons before
 * the tree is filled, since the nodes need them; hiding empties the tree again.
 */
#include "inspector/InspectorWindow.h"

#include "inspector/HotKey.h"
#include "toolkit/component/Classes.h"
#include "toolkit/widgets/Label.h"

using namespace std::chrono_literals;

namespace {

constexpr auto RefreshInterval = 200ms;

} // namespace

Tf_Inspector::Tf_Inspector(TInspector* owner)
    : TForm(owner)
    , FOwnerInspector(owner)
    , FBeforeShow(owner->BeforeShow)
    , FHotKey(owner->HotKey)
{
    RegisterClasses<TEdit, TLabel, TOwnerDrawListBox, TPageControl, TPaintBox, TSpeedButton, TTabSheet, TTreeView>();
    ReadDescription("InspectorWindow");
}

void Tf_Inspector::InstallHotKeyHook()
{
    // A second call would save the window's own hook as the previous one, and InspectorKeyHook
    // would then call itself without end.
    if (!FSavedKeyHook)
        FSavedKeyHook = std::exchange(Application().OnKeyHook, TMessageEvent(this, &Tf_Inspector::InspectorKeyHook));
}

bool Tf_Inspector::ShowIfAllowed(TObject* sender)
{
    bool canShow = true;
    FBeforeShow(sender, canShow);
    if (canShow)
        Show();
    return canShow;
}

TTreeNode* Tf_Inspector::FindNode(const TComponent* component) const
{
    return ::FindNode(TreeView1->FirstNode(), component);
}

void Tf_Inspector::SelectComponent(const TComponent* component)
{
    if (Visible())
        TreeView1->SetSelected(FindNode(component));
}

void Tf_Inspector::RevealComponent(const TComponent* component)
{
    // Nodes exist only where the tree has been opened, so it is expanded to look for the
    // component, and FoldAround then closes branches around the one found. If there is still no
    // node, the selection is cleared.
    if (Visible() && TreeView1->FirstNode() && !FindNode(component)) {
        TreeView1->FirstNode()->Expand(true);
        if (TTreeNode* node = FindNode(component))
            FoldAround(node);
    }
    SelectComponent(component);
}

void Tf_Inspector::FormCreate(TObject*)
{
    FListScreen = new TListScreen(this);
    FListScreen->OnChoose = [this](const QString& name) {
        if (const auto row = SelectedRow())
            SetValue(*row, name);
    };
    FListScreen->OnCellPress = [this](QPoint point) { OpenEditorAt(ListBox1->ScreenToClient(point)); };
}

void Tf_Inspector::FormDestroy(TObject*)
{
    GiveIdleBack();
    if (FSavedKeyHook)
        Application().OnKeyHook = *FSavedKeyHook;
}

void Tf_Inspector::FormShow(TObject*)
{
    if (!FIcons) {
        FIcons.emplace().Load(FOwnerInspector->DllPath.Text + "/Icons.dll", FOwnerInspector->IconSize);
        TreeView1->SetImages(FIcons->Images());
    }
    FormResize(this);
    SetHeight(Height() + ListBox1->ClientHeight() % ListBox1->ItemHeight());
    SetSplitX(ListBox1->Width() / 2);

    FNextRefresh.setRemainingTime(RefreshInterval);
    FSavedOnIdle = std::exchange(Application().OnIdle, TApplication::TIdleEvent(this, &Tf_Inspector::AppIdle));
    TObjectTree(*FOwnerInspector, *FIcons).Fill(*TreeView1.Get());
}

void Tf_Inspector::FormHide(TObject*)
{
    GiveIdleBack();
    FListScreen->Hide();
    TreeView1->Clear();
}

void Tf_Inspector::TreeView1Expanding(TObject*, TTreeNode* node)
{
    TObjectTree(*FOwnerInspector, *FIcons).Expanding(node);
}

void Tf_Inspector::TreeView1Collapsing(TObject*, TTreeNode* node)
{
    TObjectTree::Collapsing(node);
}

void Tf_Inspector::InspectorKeyHook(const TInputMessage& message, bool& handled)
{
    // ShowIfAllowed, which may open the window, is reached just for the hot key; any other key
    // goes straight to the saved hook.
    if (!IsHotKey(FHotKey, message.Key, message.Shift) || ShowIfAllowed(this))
        (*FSavedKeyHook)(message, handled);
}

void Tf_Inspector::AppIdle(TObject* sender, bool& done)
{
    // Idle calls can come in quick succession; the timer holds the refresh to at most five a
    // second, while the saved handler runs at every call.
    if (FNextRefresh.hasExpired()) {
        FNextRefresh.setRemainingTime(RefreshInterval);
        RefreshRows();
    }
    if (FSavedOnIdle)
        (*FSavedOnIdle)(sender, done);
}

void Tf_Inspector::GiveIdleBack()
{
    // Called on hiding and again on destruction. The exchange empties the saved handler, so the
    // second call cannot overwrite a handler set since.
    if (const auto saved = std::exchange(FSavedOnIdle, std::nullopt))
        Application().OnIdle = *saved;
}
