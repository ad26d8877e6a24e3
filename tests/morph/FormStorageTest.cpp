/*
 * Checks a component that saves its window's placement and listed properties to an ini file or the
 * registry and brings them back. An active store restores when the window is shown and saves when
 * it closes or is destroyed; an inactive one leaves that to direct calls of SavePlacement and
 * RestorePlacement. The fixture makes one window after another over the same file, so the next can
 * pick up what the last left behind.
 */
#include "morph/FormStorage.h"

#include "morph/IniLink.h"
#include "morph/PlacementKeys.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/RegIniFile.h"
#include "support/Windows.h"
#include "toolkit/component/Classes.h"
#include "toolkit/component/Reader.h"
#include "toolkit/component/Writer.h"
#include "toolkit/widgets/Buttons.h"

using testing::ElementsAre;

namespace {

class FormStorage : public testing::Test {
protected:
    /// Replaces the window with a new one, whose store has these further properties.
    void Create(const QString& properties = "Options = []")
    {
        RegisterClasses<TCheckBox, TFormStorage>();
        // This also destroys the previous window, whose store may save at that moment.
        Window = MakeOwned<TForm>();
        Window->OnCloseQuery = [this](TObject*, bool& canClose) { canClose = MayClose; };
        ReadComponentText(Window.get(), QString(R"(
            object Window: TForm
              Left = 10 Top = 20 Width = 300 Height = 200
              object First: TCheckBox TabOrder = 0 end
              object Box: TCheckBox TabOrder = 1 end
              object Store: TFormStorage
                IniFileName = '%1' %2
                StoredProps.Strings = ('Box.Checked' 'Nobody.Checked' 'First.Tag')
              end
            end)")
                                            .arg(File, properties));
        Box = As<TCheckBox>(Window->FindComponent(u"Box"));
        Store = As<TFormStorage>(Window->FindComponent(u"Store"));
    }

    // Opens the file anew, so it sees what has reached the disk. The section bears the name of the
    // form's class.
    QString Stored(const QString& key) const { return TIniFile(File).ReadString("TForm", key); }

    QString File = TempPath("settings.ini");
    bool MayClose = true;
    TOwned<TForm> Window;
    // Owned by the window, as is the store, so both pointers hold only until the next Create.
    TCheckBox* Box = nullptr;
    TFormStorage* Store = nullptr;
};

} // namespace

TEST_F(FormStorage, SavesOnceWhenClosingIsAllowedAndRestoresWhenShown)
{
    Create();
    Window->Show();
    Box->SetChecked(true);
    MayClose = false;
    Window->Close();
    EXPECT_FALSE(FileExists(File));

    MayClose = true;
    Window->Close();
    const QString screen = ScreenSizeSuffix(Window.get());
    Create();
    // NormPos holds left, top, right and bottom: 10 + 300 = 310 and 20 + 200 = 220. The dot of an
    // entry turns into an underscore, and Nobody.Checked, which has no component, writes nothing.
    EXPECT_THAT(ReadLines(File), ElementsAre("[TForm]", "Flags=0", "ShowCmd=1", "MinMaxPos" + screen + "=-1,-1,-4,-4",
                                             "MinMaxPos=-1,-1,-4,-4", "NormPos" + screen + "=10,20,310,220",
                                             "NormPos=10,20,310,220", "Visible=0", "Box_Checked=True", "First_Tag=0"));

    Window->Move({50, 60});
    Window->Show();
    EXPECT_TRUE(Box->Checked());
    // With empty options the stored position is ignored, while the listed properties do return.
    EXPECT_EQ(Window->Left(), 50);
}

TEST_F(FormStorage, DestructionSavesOnlyWhatWasRestored)
{
    Create();
    // The window was never shown, so nothing was restored and nothing may be saved.
    Window.reset();
    EXPECT_FALSE(FileExists(File));

    Create();
    Window->Show();
    Box->SetChecked(true);
    Window->Hide();
    Window->Reappear();
    Window.reset();
    EXPECT_EQ(Stored("Visible"), "1");
    EXPECT_EQ(Stored("Box_Checked"), "True");
}

TEST_F(FormStorage, ARefusedSaveIsReportedAndTheWindowStillCloses)
{
    TDialogAnswers answers;
    File = TempPath("missing/settings.ini");
    Create();
    Window->Show();
    Window->Close();
    EXPECT_THAT(answers.Messages, ElementsAre("Unable to write to " + File));
    EXPECT_FALSE(Window->Visible());
    Store->SetActive(false);
    // A direct call hands the error to its caller instead of showing a message, and it works on an
    // inactive store.
    EXPECT_EQ(ErrorOf([this] { Store->SavePlacement(); }), "Unable to write to " + File);
}

TEST_F(FormStorage, EntriesFollowTheirComponents)
{
    Create("Active = False");
    Window->FindComponent(u"First")->Free();
    // Freeing First took its entry along. The entry for Nobody, which matches no component, is
    // gone as well.
    EXPECT_THAT(Store->StoredProps()->Lines(), ElementsAre("Box.Checked"));
    Box->SetName("Renamed");
    EXPECT_TRUE(WriteComponentText(Window.get()).contains("'Renamed.Checked'"));
    Store->SavePlacement();
    EXPECT_EQ(Stored("Renamed_Checked"), "False");
}

TEST_F(FormStorage, PlacementStateAndFocusComeBack)
{
    const QString options = "Options = [fpState, fpPosition, fpActiveControl]";
    Create(options);
    Window->Show();
    Window->SetBounds({40, 50, 220, 110});
    Window->SetWindowState(TForm::wsMaximized);
    // First is earlier in the tab order, so finding the focus on Box later shows that it was
    // restored.
    Box->SetFocus();

    Window.reset();
    Create(options);
    Window->Show();
    EXPECT_EQ(Window->WindowState(), TForm::wsMaximized);
    EXPECT_EQ(Window->NormalBounds(), QRect(40, 50, 220, 110));
    EXPECT_EQ(Window->ActiveControl(), Box);
}

TEST_F(FormStorage, StoredBoundsAreTakenAsFarAsTheyMakeSense)
{
    // The window starts with the edges 10,20,310,220. An unreadable number keeps the old edge, so
    // left 1 against right 310 gives a width of 309. A right edge before the left refuses the
    // whole entry, the key for this screen size beats the general one, and a fixed border keeps
    // the size. Bounds partly off the screen stay, but those wholly outside are pulled back in.
    const std::tuple<TForm::TFormBorderStyle, QByteArray, QRect> cases[] = {
        {TForm::bsSizeable, "NormPos=1 2, 103 204", {1, 2, 102, 202}},
        {TForm::bsSizeable, "NormPos=1,x", {1, 20, 309, 200}},
        {TForm::bsSizeable, "NormPos=90,2,80,204", {10, 20, 300, 200}},
        {TForm::bsSizeable, "NormPos=1,2,3,4\nNormPos(screen)=5,6,205,106", {5, 6, 200, 100}},
        {TForm::bsSingle, "NormPos=1,2,103,204", {1, 2, 300, 200}},
        {TForm::bsSizeable, "NormPos=-50,2,50,102", {-50, 2, 100, 100}},
        {TForm::bsSizeable, "NormPos=-5000,2,-4900,102", {0, 2, 100, 100}},
    };
    // Copies are needed, because replace changes the lines in place.
    for (auto [style, lines, expected] : cases) {
        Create("Active = False");
        MakeFile("settings.ini", "[TForm]\n" + lines.replace("(screen)", ScreenSizeSuffix(Window.get()).toUtf8()));
        Window->SetBorderStyle(style);
        Store->RestorePlacement();
        EXPECT_EQ(Window->Bounds(), expected) << lines.constData();
    }
}

TEST_F(FormStorage, LimitsAndPreventResizeReachTheWindow)
{
    Create("Active = False PreventResize = True MinMaxInfo.MinTrackWidth = 150 MinMaxInfo.MaxSizeHeight = 250");
    EXPECT_FALSE(Window->SizeLimits().CanResize);
    // Preventing a resize pins the maximum to the present size.
    EXPECT_EQ(Window->SizeLimits().MaxTrackSize, QSize(300, 200));
    EXPECT_FALSE(Window->BorderIcons().testFlag(TForm::biMaximize));

    Store->SetPreventResize(false);
    EXPECT_TRUE(Window->BorderIcons().testFlag(TForm::biMaximize));
    EXPECT_EQ(Window->SizeLimits().MinTrackSize.width(), 150);
    Window->SetWindowState(TForm::wsMaximized);
    // Only the height was limited, so the width fills the screen.
    EXPECT_EQ(Window->Bounds().size(), QSize(Window->ScreenRect().width(), 250));
}

TEST_F(FormStorage, LinksShareTheStoreAlsoInTheRegistry)
{
    File = "Software\\Test";
    Create("Active = False UseRegistry = True");
    TIniLink link;
    link.SetStorage(Store);
    int loaded = 0;
    // Runs within SavePlacement, so the link's value goes into the same place as the store's own.
    link.OnSave = [&](TObject*) { link.IniObject()->WriteInteger("Link", "Number", 7); };
    link.OnLoad = [&](TObject*) { loaded = link.IniObject()->ReadInteger("Link", "Number"); };

    Store->SavePlacement();
    Store->RestorePlacement();
    EXPECT_EQ(loaded, 7);
    EXPECT_EQ(TRegIniFile(File).ReadString("TForm", "Box_Checked"), "False");
    Store->Free();
    EXPECT_EQ(link.Storage(), nullptr);
    MayClose = false;
    // With the store gone, the window's own close handler still decides.
    EXPECT_FALSE(Window->CloseQuery());
}
