#pragma once

#include "inspector/EventRows.h"
#include "inspector/ListScreen.h"
#include "inspector/ObjectTree.h"
#include "inspector/PropertyRows.h"
#include "toolkit/widgets/Edit.h"
#include "toolkit/widgets/PageControl.h"
#include "toolkit/widgets/PaintBox.h"
#include "toolkit/widgets/SpeedButton.h"

#include <QDeadlineTimer>

/// The "Properties Editor": a tree of the program's objects, and the properties and events of the selected one.
/// While it is hidden it has no nodes and no rows, and looks at nothing but the hot key.
class Tf_Inspector : public TForm {
    Q_OBJECT

public:
    explicit Tf_Inspector(TInspector* owner);

    void InstallHotKeyHook();
    /// Shows the window unless BeforeShow, which gets this sender, forbids it; tells which.
    bool ShowIfAllowed(TObject* sender);

    /// Null when the component has no node at present.
    TTreeNode* FindNode(const TComponent* component) const;
    // Both do nothing while the window is hidden, when the tree has no nodes.
    void SelectComponent(const TComponent* component);
    void RevealComponent(const TComponent* component);

    const TPropertyRows& PropertyRows() const { return FPropertyRows; }
    const TEventRows& EventRows() const { return FEventRows; }
    TListScreen* ListScreen() const { return FListScreen; }

    TField<TTreeView> TreeView1{this, "TreeView1"};
    TField<TPaintBox> PaintBox1{this, "PaintBox1"};
    TField<TPageControl> PageControl1{this, "PageControl1"};
    TField<TTabSheet> TabSheet2{this, "TabSheet2"};
    TField<TOwnerDrawListBox> ListBox1{this, "ListBox1"};
    TField<TOwnerDrawListBox> ListBox2{this, "ListBox2"};
    TField<TEdit> Edit1{this, "Edit1"};
    TField<TSpeedButton> Button1{this, "Button1"};

protected:
    void Sizing(Qt::Edges edges, QRect& bounds) override;

private Q_SLOTS:
    void FormCreate(TObject*);
    void FormDestroy(TObject*);
    void FormShow(TObject*);
    void FormHide(TObject*);

    void FormResize(TObject*);
    void PaintBox1MouseDown(TObject*, TMouseButton, TShiftState, int x, int y);
    void PaintBox1MouseMove(TObject*, TShiftState, int x, int y);
    void PaintBox1MouseUp(TObject*, TMouseButton, TShiftState, int x, int y);

    void TreeView1Expanding(TObject*, TTreeNode* node);
    void TreeView1Collapsing(TObject*, TTreeNode* node);
    void TreeView1Change(TObject*, TTreeNode* node);
    void TreeView1DblClick(TObject*);

    void ListBox1Change(TObject*);
    void ListBox1DrawItem(TObject*, TCanvas& canvas, int index, const QRect& rect);
    void ListBox2DrawItem(TObject*, TCanvas& canvas, int index, const QRect& rect);

    void ListBox1MouseDown(TObject*, TMouseButton, TShiftState, int x, int y);
    void ListBox2MouseDown(TObject*, TMouseButton, TShiftState, int x, int y);
    void ListBox1MouseMove(TObject*, TShiftState, int x, int y);
    void ListBox1MouseUp(TObject*, TMouseButton, TShiftState, int x, int y);
    void ListBox1DblClick(TObject*);
    void ListBox2DblClick(TObject*);
    void ListBox1KeyDown(TObject*, int& key, TShiftState);
    void Button1Click(TObject*);
    void Edit1KeyDown(TObject*, int& key, TShiftState);
    void Edit1MouseDown(TObject*, TMouseButton, TShiftState, int x, int y);
    void Edit1Exit(TObject*);

private:
    void InspectorKeyHook(const TInputMessage& message, bool& handled);
    void AppIdle(TObject* sender, bool& done);
    void GiveIdleBack();

    TOwnerDrawListBox* ActiveList() const;
    void PlaceSplitter(int left);
    bool IsOnSplit(int x) const;
    void SetSplitX(int x);

    void BuildRows();
    void RefreshRows();
    /// A copy, since a write may lead to other rows.
    std::optional<TPropertyRow> SelectedRow() const;
    /// Both are empty where the selected row has no such part.
    QRect ValueRect() const;
    QRect ArrowRect() const;
    void PlaceEditors();

    void ToggleSelectedRow();
    void ChangeSelectedValue();
    void SetValue(const TPropertyRow& row, const QString& text);
    void DropDown();
    void OpenEditor();
    void OpenEditorAt(QPoint point);
    void EndEditing();

    TInspector* FOwnerInspector;
    tShowEvent FBeforeShow;
    quint16 FHotKey;
    std::optional<TMessageEvent> FSavedKeyHook;
    std::optional<TApplication::TIdleEvent> FSavedOnIdle;
    QDeadlineTimer FNextRefresh;

    /// Loaded at the first showing.
    std::optional<TClassIcons> FIcons;
    TPropertyRows FPropertyRows;
    TEventRows FEventRows;
    TListScreen* FListScreen = nullptr;

    /// Where the splitter was pressed, while it is dragged.
    std::optional<int> FSplitterAnchor;
    int FSplitX = 0;
    bool FColumnDrag = false;
    /// The last press on ListBox1.
    QPoint FPressPoint;
    /// The row for which Edit1 is open.
    std::optional<TPropertyRow> FEditedRow;
    /// Until this runs out, a press in Edit1 makes a double click of the one that opened it.
    QDeadlineTimer FSecondPress;
};
