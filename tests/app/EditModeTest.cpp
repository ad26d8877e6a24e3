#include "app/Program.h"
#include "app/QuorFixture.h"
#include "app/about/AboutForm.h"
#include "controls/QCoolForm.h"
#include "controls/Slider.h"
#include "controls/TransparentButton.h"
#include "inspector/Inspector.h"
#include "inspector/InspectorWindow.h"
#include "morph/designer/FormDsg.h"
#include "toolkit/widgets/Label.h"
#include "toolkit/widgets/Panel.h"
#include "toolkit/widgets/Timer.h"

#include <QClipboard>
#include <QGuiApplication>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class EditMode : public QuorFixture {
protected:
    void SetUp() override
    {
        QuorFixture::SetUp();
        Choose("EditMode2");
    }

    /// As it is when the menu opens.
    static TMenuItem* Item(const QString& name)
    {
        Q1MainForm->EditModePopupPopup(nullptr);
        return As<TMenuItem>(Q1MainForm->FindComponent(name));
    }

    static void Choose(const QString& name)
    {
        ASSERT_TRUE(Item(name)->Enabled()) << qPrintable(name);
        Item(name)->Click();
    }
};

} // namespace

TEST_F(EditMode, ClosingOnlyLeavesIt)
{
    EXPECT_EQ(Q1MainForm->Cursor(), crHandPoint);
    Q1MainForm->Close();
    EXPECT_THAT(Dialogs.Messages, ElementsAre("Exited Edit Mode."));
    EXPECT_FALSE(Application().IsTerminated());
    EXPECT_FALSE(Q1MainForm->FormDsg1->EditMode());
    EXPECT_EQ(Q1MainForm->Cursor(), crDefault);

    Q1MainForm->Close();
    EXPECT_TRUE(Application().IsTerminated());
}

TEST_F(EditMode, DeleteHidesAControlAndShowsItAgain)
{
    for (TControl* control : QList<TControl*>{Q1MainForm->BalanceTrackBar, Q1MainForm->OpenBtn}) {
        for (const bool visible : {false, true}) {
            Q1MainForm->FormDsg1->ClearSelection();
            ClickMouse(control, QPoint(8, 8));
            PressKey(Q1MainForm, Qt::Key_Delete);
            EXPECT_EQ(control->Visible(), visible);
        }
    }
}

TEST_F(EditMode, ThePressedLookIsLeftToTheAuthor)
{
    Drop({LongSong("a.mp3")});
    Q1MainForm->PlayBtn->SetDown(false);
    bool done = true;
    Application().OnIdle(nullptr, done);
    EXPECT_FALSE(Q1MainForm->PlayBtn->Down());
    Choose("EditMode1");
    Application().OnIdle(nullptr, done);
    EXPECT_TRUE(Q1MainForm->PlayBtn->Down());
}

TEST_F(EditMode, TheGrabberReportsThePixelUnderThePointerOnce)
{
    TShadowLabel* label = Q1MainForm->BalanceLabel;
    label->SetTransparent(false);
    label->SetColor(Rgb(1, 2, 3));
    Dialogs.SayYes = true;
    Choose("ColourGrabber1");

    ClickMouse(label, QPoint(0, 0));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "197121");
    EXPECT_THAT(Q1MainForm->FormDsg1->SelectedControls(), IsEmpty());
    EXPECT_EQ(Q1MainForm->Cursor(), crHandPoint);

    ClickMouse(label, QPoint(0, 0));
    EXPECT_THAT(Q1MainForm->FormDsg1->SelectedControls(), ElementsAre(label));
    EXPECT_THAT(Dialogs.Messages, ElementsAre("The RGB Value for that colour is: 197121\n"
                                              "Do you wish to copy that value to the clipboard?\n"
                                              "(You can paste it later by hitting Ctrl+V)"));
}

TEST_F(EditMode, TheMenuFollowsTheShapeAndTheTitleBar)
{
    const auto available = [] {
        QStringList names{"Unmask1", "Remask1", "WindowStyle1"};
        names.removeIf([](const QString& name) { return !Item(name)->Enabled(); });
        return names.join(u' ');
    };
    QImage mask(278, 138, QImage::Format_RGB32);
    mask.fill(Qt::black);
    mask.setPixelColor(277, 137, Qt::white);
    ASSERT_TRUE(mask.save(TempPath("mask.bmp")));
    Dialogs.Files = {{TempPath("mask.bmp")}};

    const std::pair<const char*, const char*> steps[] = {
        {"ToolbarBorder1", "WindowStyle1"},
        {"LoadMask1", "Unmask1 WindowStyle1"},
        {"Unmask1", "Remask1 WindowStyle1"},
        {"ToggleTitleBar1", "Remask1"},
        {"Remask1", "Unmask1"},
    };
    for (const auto& [command, expected] : steps) {
        Choose(command);
        EXPECT_EQ(available(), expected) << command;
        EXPECT_TRUE(Q1MainForm->Timer2->Enabled());
    }
}

TEST_F(EditMode, TheWindowFitsItsSkinWhateverTheOrderOfTheCommands)
{
    QImage skin(300, 170, QImage::Format_RGB32);
    skin.fill(Qt::black);
    skin.setPixelColor(skin.rect().bottomRight(), Qt::white);
    ASSERT_TRUE(skin.save(TempPath("skin.bmp")));
    EXPECT_EQ(Q1MainForm->Bounds().size(), QSize(284, 163));

    for (const QString commands : {"LoadPicture1 LoadMask1", "LoadMask1 LoadPicture1", "LoadMask1 LoadMask1",
                                   "ToggleTitleBar1 LoadPicture1 LoadMask1", "LoadMask1 LoadPicture1",
                                   "ToggleTitleBar1", "ToggleTitleBar1", "ToggleTitleBar1"}) {
        for (const QString& command : commands.split(u' ')) {
            Dialogs.Files = {{TempPath("skin.bmp")}};
            Choose(command);
        }
        EXPECT_EQ(Q1MainForm->ClientRect().size(), skin.size()) << qPrintable(commands);
    }
    Q1MainForm->ClearMask1Click(nullptr);
    EXPECT_EQ(Q1MainForm->ClientRect().size(), skin.size());

    Q1MainForm->ClearBackground1Click(nullptr);
    EXPECT_TRUE(Q1MainForm->Visible());
    EXPECT_EQ(Q1MainForm->MaskForm->PPicture()->Bitmap()->Image().pixelColor(skin.rect().bottomRight()),
              ToQColor(Q1MainForm->Color()));
}

TEST_F(EditMode, EachRestoreItemBelongsToItsButton)
{
    const QList<TMenuItem*> items = Item("OrginalGraphics1")->Items();
    ASSERT_EQ(items.size(), std::ssize(ButtonNames));
    for (std::size_t index = 0; const TMenuItem* item : items) {
        TBitmap* glyph = As<TTransparentButton>(Q1MainForm->FindComponent(QString(ButtonNames[index++])))->Glyph();
        const QImage builtIn = glyph->Image();
        glyph->Fill(clRed);
        Choose(item->Name());
        EXPECT_EQ(glyph->Image(), builtIn);
        EXPECT_FALSE(Item(item->Name())->Enabled());
    }
}

TEST_F(EditMode, TheCreditsAreEditedUntilTheirWindowCloses)
{
    Choose("EditMorphCredits1");
    EXPECT_FALSE(Item("EditMorphCredits1")->Enabled());
    ShowAndWait(Q2AboutForm);
    // The keys go to the credits, which must win back the focus only after the window manager has given it away.
    Choose("PropertiesEditor1");
    ShowAndWait(Q1MainForm->Inspector1->InspectorWindow());
    ShowAndWait(Q2AboutForm);

    TShadowLabel* name = Q2AboutForm->MorphNameLabel;
    const int left = name->Left();
    DragMouse(name, {10, 10}, {18, 10});
    PressKey(Q2AboutForm, Qt::Key_Delete);
    EXPECT_EQ(name->Left(), left + 8);
    EXPECT_FALSE(name->Visible());
    EXPECT_EQ(Q1MainForm->Inspector1->InspectorWindow()->Caption(), "MorphNameLabel : TShadowLabel");

    DragMouse(Q2AboutForm->AboutMorphPanel, {4, 90}, {20, 90});
    EXPECT_EQ(Q2AboutForm->AboutMorphPanel->Left(), 0);
    EXPECT_THAT(Q2AboutForm->AboutFormDsg->SelectedControls(), IsEmpty());

    Q2AboutForm->Close();
    EXPECT_TRUE(Item("EditMorphCredits1")->Enabled());
    EXPECT_EQ(Q2AboutForm->Cursor(), crDefault);
    EXPECT_EQ(Q2AboutForm->AboutQuorPanel->Left(), 0);
}

TEST_F(EditMode, TheMainWindowPlaysAfterItHasReadItsOwnImage)
{
    Q1MainForm->FormDsg1->SetAutoSave(true);
    Q1MainForm->NextBtn->SetLeft(3);
    const QSize size = Q1MainForm->Bounds().size();
    TearDown();

    CreateWindows();
    Q1MainForm->FormDsg1->SetAutoSave(true);
    Q1MainForm->OnCreate(Q1MainForm);
    ShowAndWait(Q1MainForm);
    Drop({LongSong("a.mp3")});

    EXPECT_THAT(Dialogs.Messages, IsEmpty());
    EXPECT_EQ(Q1MainForm->NextBtn->Left(), 3);
    EXPECT_EQ(Q1MainForm->Bounds().size(), size);
    ClickMouse(Q1MainForm->PauseBtn);
    EXPECT_TRUE(Q1MainForm->PlayBtn->Enabled() && Q1MainForm->StopBtn->Enabled());
}
