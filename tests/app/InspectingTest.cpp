#include "app/QuorFixture.h"
#include "controls/TransparentButton.h"
#include "engine/MPEGPlayer.h"
#include "inspector/InspectorWindow.h"
#include "inspector/editors/PictureEditor.h"

#include <QRegularExpression>
#include <QTimer>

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

    /// The first row of that name, at depth or below; scrolled to and focused.
    static QRect Select(const QString& name, int depth = 0)
    {
        TOwnerDrawListBox* list = Window()->ListBox1;
        for (int index = 0; index < list->Count(); ++index) {
            const TPropertyRow& row = Window()->PropertyRows().At(index);
            if (row.Depth >= depth && row.NameText().trimmed().remove(QRegularExpression("^[-+] ?")) == name) {
                list->SetItemIndex(index);
                list->SetFocus();
                return list->ItemRect(index);
            }
        }
        ADD_FAILURE() << "No row " << qPrintable(name);
        return {};
    }

    static QPoint NameOf(const QRect& row) { return {10, row.center().y()}; }
    static QPoint ValueOf(const QRect& row) { return {row.right() - 25, row.center().y()}; }
    static QPoint ArrowOf(const QRect& row) { return {row.right() - 5, row.center().y()}; }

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

TEST_F(Inspecting, WhatIsChangedInTheRowsChangesThePlayingWindow)
{
    Drop({LongSong("a")});
    ASSERT_TRUE(WaitFor([] { return Q1MainForm->MPlayer->Playing(); }));
    PressKey(Q1MainForm, Qt::Key_End, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_TRUE(Window()->Visible());
    ShowAndWait(Window());
    TOwnerDrawListBox* list = Window()->ListBox1;
    TTransparentButton* button = Q1MainForm->StopBtn;
    Q1MainForm->Inspector1->RevealComponent(button);
    ASSERT_EQ(Window()->Caption(), "StopBtn : TTransparentButton");

    Select("Left");
    TypeText(Window(), "160\r");
    EXPECT_EQ(button->Left(), 160);

    ClickMouse(list, ArrowOf(Select("FrameStyle")));
    TListScreen* popup = Window()->ListScreen();
    ASSERT_TRUE(popup->Visible());
    ClickMouse(popup->ListBox1, popup->ListBox1->ItemRect(TTransparentButton::fsDark).center());
    EXPECT_EQ(button->FrameStyle(), TTransparentButton::fsDark);

    DoubleClickMouse(list, NameOf(Select("Font")));
    DoubleClickMouse(list, NameOf(Select("Style", 1)));
    DoubleClickMouse(list, ValueOf(Select("fsBold", 2)));
    Select("Size", 1);
    TypeText(Window(), "14\r");
    EXPECT_EQ(button->Font()->Style(), TFont::fsBold);
    EXPECT_EQ(button->Font()->Size(), 14);

    QImage glyph(50, 25, QImage::Format_RGB32);
    glyph.fill(Qt::yellow);
    glyph.save(TempPath("glyph.bmp"));
    Dialogs.Files = {{TempPath("glyph.bmp")}};
    // The editor is modal, so the user's part runs inside it.
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&user] {
        auto* editor = qobject_cast<TBitmapPropEdit*>(Application().Components().last());
        if (!editor || !editor->Visible())
            return;
        user.stop();
        ShowAndWait(editor);
        ClickMouse(As<TControl>(editor->FindComponent(u"LoadButton")));
        ClickMouse(editor->PEDOKButton);
    });
    user.start(10);
    Select("Glyph");
    ClickMouse(Window()->Button1);
    EXPECT_EQ(button->Glyph()->Image().pixel(40, 20), qRgb(255, 255, 0));

    Window()->PageControl1->SetActivePage(Window()->TabSheet2);
    int onClick = 0;
    while (Window()->EventRows().Name(onClick) != "OnClick")
        ++onClick;
    for (const bool plays : {true, false}) {
        DoubleClickMouse(Window()->ListBox2, Window()->ListBox2->ItemRect(onClick).center());
        ClickMouse(button);
        Application().ProcessMessages();
        EXPECT_EQ(Q1MainForm->MPlayer->Playing(), plays);
    }
    EXPECT_THAT(Dialogs.Messages, IsEmpty());
}
