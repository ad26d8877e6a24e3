/*
 * Tests the inspector window as a user meets it: hot keys, the object tree, the lists of rows and
 * resizing. Most tests show the window, select or reveal a component through the inspector, and
 * then read the tree as one line of text from Outline. The tree makes its nodes from live objects
 * when a node is expanded, so the order of expanding, freeing and filtering decides what is seen.
 */
#include "inspector/HotKey.h"
#include "inspector/InspectorFixture.h"
#include "inspector/editors/ClassEditors.h"
#include "toolkit/data/DataSet.h"

using testing::ElementsAre;

namespace {

using InspectorWindow = TInspectorFixture;

// Has no model, which is enough for a data set that is just listed with its fields.
class TClosedDataSet : public TDataSet {
public:
    using TDataSet::TDataSet;

protected:
    std::unique_ptr<QAbstractItemModel> CreateModel() override { return nullptr; }
};

/// The node's children: those of an expanded one in brackets, and "+" after one that can be expanded.
QString Outline(const TTreeNode* node)
{
    QStringList parts;
    for (const TTreeNode* child : node->Children()) {
        // Leaves get neither sign. An expanded Main with a leaf Text and a collapsed Menu gives
        // "Main(Text Menu+)".
        const QString below = child->Expanded() ? '(' + Outline(child) + ')' : "+";
        parts.append(child->Text() + (child->Children().isEmpty() ? "" : below));
    }
    return parts.join(u' ');
}

} // namespace

TEST(HotKey, MatchesKeyAndExactModifiers)
{
    // The low byte is the Windows virtual key code. 0x2000 adds Shift, 0x4000 Ctrl and 0x8000 Alt,
    // so 0x207A is Shift+F11. The held mouse button in the first case does not count as a
    // modifier, but the extra Shift in the second does.
    const std::tuple<quint16, int, TShiftState, bool> cases[] = {
        {CtrlAltEnd, Qt::Key_End, ssCtrl | ssAlt | ssLeft, true},
        {CtrlAltEnd, Qt::Key_End, ssCtrl | ssAlt | ssShift, false},
        {CtrlAltEnd, Qt::Key_Home, ssCtrl | ssAlt, false},
        {0x207A, Qt::Key_F11, ssShift, true},
        {0x4049, Qt::Key_I, ssCtrl, true},
        {0x8028, Qt::Key_Down, ssAlt, true},
        {0, Qt::Key_unknown, {}, false},
    };
    for (const auto& [hotKey, key, shift, matches] : cases)
        EXPECT_EQ(IsHotKey(hotKey, key, shift), matches) << hotKey << ' ' << key;
}

TEST_F(InspectorWindow, HasNoWidgetsUntilTheHotKeyShowsIt)
{
    ShowAndWait(Main.get());
    TField<TInspector> spare{Late.get(), "Spare"};
    EXPECT_EQ(spare->InspectorWindow(), nullptr);
    spare->ShowInspector();
    Inspector->RevealComponent(Text);
    // Handles what the calls above may have queued, so that a widget made late would be noticed
    // too.
    Application().ProcessMessages();
    EXPECT_EQ(Window->Widget(), nullptr);

    PressKey(Main.get(), Qt::Key_End, Qt::ControlModifier | Qt::AltModifier);
    EXPECT_TRUE(Window->Visible());
    EXPECT_EQ(Window->TreeView1->FirstNode()->Text(), "inspector_tests");
}

TEST_F(InspectorWindow, BeforeShowCanForbidAndTheHooksAreGivenBack)
{
    int idles = 0;
    const TApplication::TIdleEvent idle = [&](TObject*, bool&) { ++idles; };
    Application().OnIdle = idle;
    ShowAndWait(Window);
    // Showing the window may have raised idle events already. The single one below must reach the
    // handler that was set before the inspector's own.
    idles = 0;
    bool done = true;
    Application().OnIdle(nullptr, done);
    EXPECT_EQ(idles, 1);
    Window->Close();
    EXPECT_EQ(Application().OnIdle, idle);
    Window->Show();
    // Freed while its window is shown, the inspector has to give back the hooks as it does on
    // closing.
    Inspector->Free();
    EXPECT_EQ(Application().OnIdle, idle);
    EXPECT_FALSE(Application().OnKeyHook);
    // The handler refers to a local variable, so it must not outlive this test.
    Application().OnIdle = nullptr;

    TInspector next;
    QList<TObject*> askers;
    next.BeforeShow = [&](TObject* sender, bool& canShow) {
        askers.append(sender);
        canShow = false;
    };
    // $70 is F1 without modifiers, the key pressed below.
    ReadComponentText(&next, u"object Next: TInspector HotKey = $70 end");
    ShowAndWait(Main.get());
    next.ShowInspector();
    PressKey(Main.get(), Qt::Key_F1);
    EXPECT_FALSE(next.InspectorWindow()->Visible());
    EXPECT_THAT(askers, ElementsAre(&next, next.InspectorWindow(), next.InspectorWindow()));
}

TEST_F(InspectorWindow, TreeIsBuiltFromTheLiveObjectsAsItIsExpanded)
{
    const auto bare = MakeOwned<TForm>(&Application());
    bare->SetName("Bare");
    Inspector->OnFilterObject = [&](TObject* object, bool& isOk) {
        // Early is missing from the tree. Outer is listed, but without the "+" that it has once
        // the filter is gone.
        isOk = object != Early.get() && object->objectName() != "Outer";
    };
    ShowAndWait(Window);
    TTreeNode* root = Window->TreeView1->FirstNode();
    EXPECT_EQ(Outline(root), "Main+ Late+ Bare");
    root->Expand(true);
    EXPECT_EQ(Outline(root), "Main(Text Menu(File(Open)) Specimen Outer) Late(Bar) Bare");

    Inspector->OnFilterObject = nullptr;
    Inspector->SelectComponent(Specimen);
    EXPECT_EQ(Window->Caption(), "Specimen : TSpecimen");
    Window->TreeView1->SetFocus();
    // Home goes to the root, Down to Main, its first child, and Minus collapses Main. That drops
    // the nodes below it, so Specimen can be freed and Plus lists what is left.
    for (const Qt::Key key : {Qt::Key_Up, Qt::Key_Home, Qt::Key_Down, Qt::Key_Minus})
        PressKey(Window, key);
    EXPECT_EQ(Window->Caption(), "Main : TForm");
    EXPECT_EQ(Window->FindNode(Specimen), nullptr);
    Specimen->Free();
    PressKey(Window, Qt::Key_Plus);
    EXPECT_EQ(Outline(Window->FindNode(Main.get())), "Text Menu+ Outer+");
}

TEST_F(InspectorWindow, RevealFindsTheComponentAndNotItsNamesake)
{
    ShowAndWait(Window);
    Inspector->SelectComponent(Main.get());
    // Main is still collapsed and has no node for Text. Selecting does not expand the tree, so the
    // selection and the rows are cleared.
    Inspector->SelectComponent(Text);
    EXPECT_EQ(Window->TreeView1->Selected(), nullptr);
    EXPECT_EQ(Window->ListBox1->Count(), 0);

    Inspector->RevealComponent(Text);
    EXPECT_EQ(Window->TreeView1->Selected()->Data(), Text.Get());
    // Early has a Text as well. It is left expanded by the search, which goes on to the right
    // object in Main and does not get to Late.
    EXPECT_EQ(Outline(Window->TreeView1->FirstNode()), "Early(Text) Main(Text Menu+ Specimen Outer+) Late+");
}

TEST_F(InspectorWindow, DataSetListsItsFieldsAndADoubleClickEditsIt)
{
    auto* table = new TClosedDataSet(Early.get());
    table->SetName("Songs");
    // The fields belong to the form but are listed under their data set. A name loses the data
    // set's name in front: "SongsTitle" becomes "Title", while "Year" stays.
    for (const char* name : {"SongsTitle", "Year"}) {
        auto* field = new TDataField(Early.get());
        field->SetName(name);
        field->SetDataSet(table);
    }
    ShowAndWait(Window);
    Inspector->RevealComponent(table);
    Window->FindNode(table)->Expand();
    EXPECT_EQ(Outline(Window->FindNode(Early.get())), "Text Songs(Title Year)");

    TObject* edited = nullptr;
    RegisterClassEditor(TDataSet::staticMetaObject, [&](TObject* object) { edited = object; });
    Window->TreeView1->OnDblClick(Window->TreeView1);
    EXPECT_EQ(edited, table);
}

TEST_F(InspectorWindow, FreedObjectIsInvalid)
{
    ShowAndWait(Window);
    Inspector->RevealComponent(Text);
    Window->ListBox1->SetItemIndex(2);
    Window->ListBox1->SetFocus();
    // Leaves an edit open, so that the object goes away with a value still pending. Drawing comes
    // next, before an idle event can notice the loss.
    TypeText(Window, "5");
    Text->Free();
    Grab(Window);
    EXPECT_TRUE(IdleUntil([&] { return !Window->ListBox1->Visible(); }));
    EXPECT_EQ(Window->ListBox2->Count(), 0);

    Inspector->SelectComponent(Specimen);
    EXPECT_TRUE(Window->ListBox1->Visible());
}

TEST_F(InspectorWindow, TreeTakesTheWidthAndTheHeightGoesByWholeRows)
{
    ShowAndWait(Window);
    Window->SetWidth(Window->Width() + 30);
    EXPECT_EQ(Window->TreeView1->Width(), 350);
    // The drag goes far beyond the left edge, and the tree keeps a width that leaves the pages at
    // 45.
    DragMouse(Window->PaintBox1, {2, 50}, {-600, 50});
    EXPECT_EQ(Window->PageControl1->Left(), 45);
    EXPECT_EQ(Window->PageControl1->Bounds().right(), Window->ClientRect().right());

    // Both drags aim at a list height of 100, and rows are 16 high. Growing from 48 ends at 6
    // rows, 96, and shrinking from 160 ends at 7 rows, 112: the height stops at the last whole row
    // before the mouse.
    for (const auto& [from, to] : {std::pair(48, 96), std::pair(160, 112)}) {
        Window->SetHeight(Window->Height() + from - Window->ListBox1->Height());
        // One pixel below the client area, on the frame that resizes the window.
        const QPoint edge(100, Window->ClientHeight() + 1);
        DragMouse(Window, edge, edge + QPoint(0, 100 - from));
        EXPECT_EQ(Window->ListBox1->Height(), to);
    }
}
