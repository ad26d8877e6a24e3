#include "app/QuorFixture.h"
#include "inspector/InspectorWindow.h"

using testing::Contains;
using testing::IsEmpty;
using testing::Not;

namespace {

class Inspecting : public QuorFixture {
protected:
    /// Selects the node and each one below it, and draws all of their rows and sub-rows.
    void Visit(TTreeNode* node)
    {
        Window()->TreeView1->SetSelected(node);
        // Expanding goes one level deep, since references can lead in a circle.
        TOwnerDrawListBox* list = Window()->ListBox1;
        for (int index = list->Count() - 1; index >= 0; --index) {
            const TPropertyRow row = Window()->PropertyRows().At(index);
            Shown.insert(row.Property->Name());
            if (row.ValueObject() || row.Is(TPropertyKind::Set)) {
                list->SetItemIndex(index);
                DoubleClickMouse(list, list->ItemRect(index).topLeft() + QPoint(8, 8));
            }
        }
        for (int index = 0; index < list->Count(); ++index) {
            const TPropertyRow& row = Window()->PropertyRows().At(index);
            EXPECT_NE(row.ValueText(), "**Exception**") << qPrintable(node->Text() + row.NameText());
            Shown.insert(row.Depth > 0 ? u'.' + row.NameText().trimmed() : QString());
        }
        DrawRows(list);
        DrawRows(Window()->ListBox2);
        for (TTreeNode* child : node->Children())
            Visit(child);
    }

    static void DrawRows(TOwnerDrawListBox* list)
    {
        QImage image(Window()->ListBox1->ItemRect(0).size(), QImage::Format_RGB32);
        TCanvas canvas(&image);
        for (int index = 0; index < list->Count(); ++index) {
            for (const int selected : {-1, index}) {
                list->SetItemIndex(selected);
                list->OnDrawItem(list, canvas, index, image.rect());
            }
        }
    }

    static Tf_Inspector* Window() { return Q1MainForm->Inspector1->InspectorWindow(); }

    /// The names of the rows; a sub-row's after a dot.
    QSet<QString> Shown;
};

} // namespace

TEST_F(Inspecting, EveryRowOfEveryNodeIsDrawnButTheHiddenOnes)
{
    Drop({LongSong("a")});
    ShowAndWait(Window());
    Window()->TreeView1->FirstNode()->Expand(true);
    Visit(Window()->TreeView1->FirstNode());

    for (const QString name : {"Left", "Glyph", "Caption", ".Name"})
        EXPECT_THAT(Shown, Contains(name));
    for (const QString name : {"Name", "Tag", "AutoPopup", "FileName", "BorderStyle"})
        EXPECT_THAT(Shown, Not(Contains(name)));
    EXPECT_THAT(Dialogs.Messages, IsEmpty());
}
