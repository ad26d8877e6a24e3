/*
 * Runs whole morphs through the main window and the about window: they are loaded, saved, reloaded
 * after a restart and broken on purpose. Most tests make a copy of the example with Variant, load
 * it by menu or by LoadMorph, and compare bounds, shape, painted image or saved files. Dialogs
 * stands in for the user: names queued in Files answer the file dialogs, and Messages collects
 * what the program reports. Restart keeps the files on disk, so settings and the remembered morph
 * carry over to the next run.
 */
#include "app/QuorFixture.h"
#include "app/about/AboutForm.h"
#include "controls/LCDLabel.h"
#include "controls/PxfLabel.h"
#include "controls/QCoolForm.h"
#include "controls/Slider.h"
#include "controls/TransparentButton.h"
#include "engine/MPEGPlayer.h"
#include "morph/FormStorage.h"
#include "morph/StoredEntries.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "toolkit/component/Property.h"
#include "toolkit/component/StrHolder.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/Label.h"
#include "toolkit/widgets/Panel.h"
#include "toolkit/widgets/Timer.h"

#include <QDir>

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

const QString Example = QUOR_SOURCE_DIR "/examples/Nocturne.mph";

/// The names and bytes of a morph's pictures.
QMap<QString, QByteArray> PictureFiles(const QString& morph)
{
    QMap<QString, QByteArray> files;
    // Subfolders are left out, and a morph without a picture folder gives an empty map.
    for (const QFileInfo& file : QDir(PictureDirectoryOf(morph)).entryInfoList(QDir::Files))
        files[file.fileName()] = ReadFile(file.filePath());
    return files;
}

/// A morph's lines, without those that tell where the windows happened to be.
QStringList LastingLines(const QString& morph)
{
    QStringList lines = ReadLines(morph);
    lines.removeIf([](const QString& line) { return line.startsWith("NormPos") || line.startsWith("MinMaxPos"); });
    return lines;
}

// Adds the user's actions to the fixture. Variants are written to the temporary folder, so the
// example itself stays as it is.
class Morph : public QuorFixture {
protected:
    /// A copy of the example with other values for some keys of the main window.
    static QString Variant(const QString& name, const QMap<QString, QString>& values = {})
    {
        const QMap<QString, QByteArray> pictures = PictureFiles(Example);
        // The folder name has to match what PictureDirectoryOf derives from the morph's name, or
        // the copy would load without pictures.
        for (const auto& [file, bytes] : pictures.asKeyValueRange())
            MakeFile(name + ".DAT/" + file, bytes);
        TIniFile morph(MakeFile(name + ".mph", ReadFile(Example)));
        for (const auto& [key, value] : values.asKeyValueRange())
            morph.WriteString("TQ1MainForm", key, value);
        // The caller gets a file name and not this object, so the changes must be on disk before
        // it returns.
        morph.UpdateFile();
        return morph.FileName();
    }

    static QString WithTitleBar()
    {
        // The example loads at 440 by 176. The 6 and 25 pixels more leave room for the frame and
        // the title bar.
        return Variant(
            "Titled",
            {{"MaskForm_ShowTitleBar", "True"}, {"BorderStyle", "1"}, {"FormWidth", "446"}, {"FormHeight", "201"}});
    }

    void LoadFromMenu(const QString& fileName)
    {
        // The answer must be queued before the click, because the click itself runs the dialog.
        Dialogs.Files.append(QStringList{fileName});
        Application().Guarded([] { As<TMenuItem>(Q1MainForm->FindComponent(u"LoadMorph1"))->Click(); });
    }

    QString SaveFromMenu(const QString& fileName)
    {
        Dialogs.Files.append(QStringList{fileName});
        Application().Guarded([] { Q1MainForm->SaveLayout1Click(nullptr); });
        return fileName;
    }

    static QStringList Remembered() { return Q1MainForm->MorphToLoadNextStart->Strings()->Lines(); }

    /// Ends the program and starts it again, as far as the reloading of the last morph.
    void Restart()
    {
        // A failed ASSERT leaves this function but not the test that called it.
        ASSERT_TRUE(Q1MainForm->CloseQuery());
        TearDown();
        Start();
        // The last morph is loaded by a timer after the start. Without this wait a test would look
        // at the window before the morph has arrived.
        ASSERT_TRUE(WaitFor([] { return !Q1MainForm->AutoMorphLoaderTimer->Enabled(); }));
    }
};

} // namespace

TEST_F(Morph, EveryEntryOfTheTwoListsNamesAProperty)
{
    // The fixed counts make a lost or added entry fail the test, which the loop over the list
    // alone would not notice.
    for (const auto& [store, count] :
         {std::pair{Q1MainForm->MorphData.Get(), 518}, {Q2AboutForm->MorphInfoStorage.Get(), 152}}) {
        const TStrings* list = store->StoredProps();
        ASSERT_EQ(list->Count(), count);
        for (int index = 0; index < count; ++index) {
            // An entry that cannot be split becomes an empty property name, so it is reported
            // below like an unknown property and the loop goes on.
            const QString name = SplitStoredEntry(list->At(index)).value_or(TStoredEntry()).Property;
            EXPECT_TRUE(FindProperty(list->Object(index), name)) << qPrintable(list->At(index));
        }
    }
}

TEST_F(Morph, LoadsFromTheMenuAndIsSavedAsItCame)
{
    LoadFromMenu(Example);
    EXPECT_EQ(Q1MainForm->Bounds().size(), QSize(440, 176));
    // The mask keeps the middle of the window and cuts off its corner.
    EXPECT_TRUE(Q1MainForm->Region().contains(QPoint(88, 88)));
    EXPECT_FALSE(Q1MainForm->Region().contains(QPoint(5, 5)));
    EXPECT_EQ(Q1MainForm->BalanceLabel->Caption(), " Bal");
    EXPECT_EQ(Q1MainForm->PosLabel->Caption(), "   :");

    const QString saved = SaveFromMenu(TempPath("Saved.mph"));
    // Positions are left out of the comparison, since they depend on where the windows stand at
    // the moment of saving.
    EXPECT_EQ(LastingLines(saved), LastingLines(Example));
    EXPECT_TRUE(PictureFiles(saved) == PictureFiles(Example));
    // Saving must not resize the window it describes.
    EXPECT_EQ(Q1MainForm->Bounds().size(), QSize(440, 176));
    EXPECT_THAT(Dialogs.Messages, IsEmpty());
}

TEST_F(Morph, PicturesAreSavedAsBitmapsWhateverTheyCameFrom)
{
    // The alpha byte is FF because pixel() returns opaque values for an RGB32 image.
    constexpr QRgb Colour = 0xFFC8285A;
    QImage art(57, 57, QImage::Format_RGB32);
    art.fill(Colour);
    ASSERT_TRUE(art.save(TempPath("art.png")));
    Q1MainForm->MaskForm->PPicture()->LoadFromFile(TempPath("art.png"));
    // One picture comes from a PNG file and the other from an icon, so neither starts out as a
    // bitmap.
    Q2AboutForm->MorphLogo->Picture()->SetIcon(art);

    const QString saved = SaveFromMenu(TempPath("Art.mph"));
    // A bitmap file begins with the letters BM.
    for (const QString name : {"PPicture.bmp", "MorphLogo.bmp"})
        EXPECT_TRUE(PictureFiles(saved).value(name).startsWith("BM")) << qPrintable(name);
    // Blackens the logo, so that the colour found after the load can only come from the saved
    // file.
    art.fill(Qt::black);
    Q2AboutForm->MorphLogo->Picture()->SetIcon(art);
    Q1MainForm->LoadMorph(saved);
    EXPECT_EQ(Q2AboutForm->MorphLogo->Picture()->Image().pixel(9, 9), Colour);
    EXPECT_EQ(Q1MainForm->MaskForm->PPicture()->Image().pixel(9, 9), Colour);
    EXPECT_THAT(Dialogs.Messages, IsEmpty());
}

TEST_F(Morph, TheBuiltInLookSurvivesAnotherMorph)
{
    // The level numbers change from their stored text at the meter's first reading, which must not count here.
    Q1MainForm->Timer2Timer(nullptr);
    const QImage before = Grab(Q1MainForm);
    const QString first = SaveFromMenu(TempPath("First.mph"));
    // The built-in look has no mask or background, and its button glyphs are not written as files.
    EXPECT_THAT(PictureFiles(first).keys(), ElementsAre("MorphLogo.bmp"));

    // The example changes the window in between, so the first save has to hold enough to undo all
    // of that.
    Q1MainForm->LoadMorph(Example);
    Q1MainForm->LoadMorph(first);
    EXPECT_EQ(LastingLines(SaveFromMenu(TempPath("Second.mph"))), LastingLines(first));
    // Brings the level numbers to the same state as before the first image.
    Q1MainForm->Timer2Timer(nullptr);
    EXPECT_TRUE(Grab(Q1MainForm) == before);
    // An empty region means that the window has its plain rectangular shape again.
    EXPECT_TRUE(Q1MainForm->Region().isEmpty());
    EXPECT_FALSE(Q1MainForm->MorphAboutBtn->Enabled());
}

TEST_F(Morph, ALargerMorphNearTheScreenEdgeStaysWholeOnTheScreen)
{
    const QRect screen = Q1MainForm->ScreenRect();
    // bottomRight() is the last pixel inside a rectangle, one short of its edge. The added point
    // therefore puts the window flush with the corner of the screen.
    Q1MainForm->Move(screen.bottomRight() - QPoint(Q1MainForm->Width(), Q1MainForm->Height()) + QPoint(1, 1));
    Q1MainForm->LoadMorph(Example);
    // Shows that the morph was applied. The small built-in window would pass the next check
    // without any correction.
    EXPECT_GT(Q1MainForm->Width(), 400);
    EXPECT_TRUE(screen.contains(Q1MainForm->Bounds())) << Q1MainForm->Bounds().x() << ',' << Q1MainForm->Bounds().y();
}

TEST_F(Morph, AMonoPaletteKeepsItsColour)
{
    // A TColor keeps red in its lowest byte, so the stored 255 is clRed.
    Q1MainForm->LoadMorph(
        Variant("Red", {{"SongAndArtist_PaletteType", "lpMonoWhite"}, {"SongAndArtist_PaletteMonoColor", "255"}}));
    EXPECT_EQ(Q1MainForm->SongAndArtist->PaletteMonoColor(), clRed);
}

TEST_F(Morph, TenLoadsLeaveSizeAndShapeAsAfterTheFirst)
{
    for (const QString& morph : {WithTitleBar(), Example}) {
        Q1MainForm->LoadMorph(morph);
        const QRect bounds = Q1MainForm->Bounds();
        const QRegion shape = Q1MainForm->Region();
        // This point near the top belongs to the shape with the title bar, but the example's mask
        // cuts it off.
        EXPECT_EQ(shape.contains(QPoint(400, 5)), morph != Example);
        // An error of a few pixels, such as counting the frame twice, adds up over the loads.
        for (int load = 2; load <= 10; ++load)
            Q1MainForm->LoadMorph(morph);
        EXPECT_EQ(Q1MainForm->Bounds(), bounds);
        EXPECT_TRUE(Q1MainForm->Region() == shape);
    }
}

TEST_F(Morph, TogglesAndTheLastMorphSurviveLoadsAndARestart)
{
    // A function and not a fixed list, so that after Restart it returns the menu items of the new
    // run.
    const auto toggles = [] {
        return QList<TMenuItem*>{Q1MainForm->HighPriority1, Q1MainForm->LoopedCB, Q1MainForm->Stayontop1,
                                 Q1MainForm->Iconintrayonly1};
    };
    // The settings file gets the opposite of all that follows.
    LoadFromMenu(Example);
    Restart();
    for (TMenuItem* item : toggles())
        item->Click();
    LoadFromMenu(WithTitleBar());
    // The window now differs from its morph file. The size expected after the restart is that of
    // the file, with the title bar.
    Q1MainForm->MaskForm->SetShowTitleBar(false);

    Restart();
    // One click each has turned HighPriority1 off and the other three on.
    for (const TMenuItem* item : toggles())
        EXPECT_EQ(item->Checked(), item != Q1MainForm->HighPriority1) << qPrintable(item->Name());
    EXPECT_EQ(Q1MainForm->Bounds().size(), QSize(446, 201));

    Q1MainForm->DontAutoloadLastMorph1->Click();
    Restart();
    EXPECT_FALSE(Q1MainForm->MaskForm->Masked());
    // Switching the automatic load off keeps the path, although this start did not use it.
    EXPECT_THAT(Remembered(), ElementsAre("MorphToLoadNextTime=" + TempPath("Titled.mph")));
}

TEST_F(Morph, AMorphWithoutAListDoesNotGetThatOfTheSettings)
{
    LoadFromMenu(Example);
    // Closing with the example loaded puts its list into the settings file, where the next load
    // could pick it up by mistake.
    Restart();
    TIniFile unlisted(Variant("Unlisted"));
    // The picture files of the copy stay in their folder. What goes is the list that names them.
    unlisted.EraseSection("TQ1MainForm.MorphInfo_Strings");
    unlisted.UpdateFile();
    Q1MainForm->LoadMorph(unlisted.FileName());
    EXPECT_EQ(Q1MainForm->PlayBtn->Glyph()->Size(), QSize(32, 16));
    EXPECT_THAT(Q1MainForm->MorphInfo->Strings()->Lines(), IsEmpty());
}

TEST_F(Morph, APropertyWhoseKeyIsMissingStaysAsTheMorphBeforeLeftIt)
{
    const QMap<QString, QString> first{
        {"PlayBtn_Left", "111"}, {"PlayBtn_Hint", "From the first"}, {"PlayBtn_FontStyle", "[fsBold]"}};
    Q1MainForm->LoadMorph(Variant("First", first));
    const QString second = Variant("Second");
    QStringList lines = ReadLines(second);
    // Takes out the lines whose text before "=" is one of the three keys. The result 3 proves that
    // the example had them, or there would be nothing missing to test.
    ASSERT_EQ(lines.removeIf([&](const QString& line) { return first.contains(line.section(u'=', 0, 0)); }), 3);
    WriteLines(second, lines);

    Q1MainForm->LoadMorph(second);
    const TTransparentButton* button = Q1MainForm->PlayBtn;
    EXPECT_EQ(button->Left(), 111);
    EXPECT_EQ(button->Hint(), "From the first");
    EXPECT_EQ(button->Font()->Style(), TFont::fsBold);
}

TEST_F(Morph, TheOpenSongKeepsItsTextTimeAndPosition)
{
    const QString morph = Variant("Stale", {{"SongAndArtist_Caption", "Old"},
                                            {"InternationalSongAndArtist_Caption", "Old"},
                                            {"PosLabel_Caption", "00:09"},
                                            {"SongPositionSlider_Value", "9"}});
    Q1MainForm->LoadMorph(morph);
    // With no song open the captions do come from the morph, so the values below are not merely
    // ignored.
    EXPECT_EQ(Q1MainForm->SongAndArtist->Caption(), "Old");

    Drop({LongSong("New.mp3")});
    // The song has to move off its start first, or a load that reset the position to 0 would go
    // unnoticed.
    ASSERT_TRUE(WaitFor([] { return Q1MainForm->SongPositionSlider->Value() > 0; }));
    Q1MainForm->PauseBtn->Click();
    // Or the next tick would mend what the load gets wrong.
    Q1MainForm->MPlayer->OnPosUpdate = nullptr;
    const auto shown = [] {
        return QStringList{Q1MainForm->SongAndArtist->Caption(), Q1MainForm->InternationalSongAndArtist->Caption(),
                           Q1MainForm->PosLabel->Caption(), QString::number(Q1MainForm->SongPositionSlider->Value())};
    };
    const QStringList before = shown();
    Q1MainForm->LoadMorph(morph);
    EXPECT_EQ(shown(), before);
}

TEST_F(Morph, OneThatCannotBeReadGivesOneMessageAndChangesNothing)
{
    const QString broken = Variant("Broken");
    // The file has the right first letters and then ends, so the fault shows when the picture is
    // decoded. The unchanged window below requires that this happens before any property is set.
    const QString glyph = MakeFile("Broken.DAT/StopBtn.bmp", "BM and no more");
    const QImage before = Grab(Q1MainForm);
    LoadFromMenu(TempPath("Missing.mph"));
    LoadFromMenu(broken);

    EXPECT_THAT(Dialogs.Messages,
                ElementsAre("Cannot open file " + TempPath("Missing.mph"), "Bitmap image is not valid: " + glyph));
    EXPECT_TRUE(Grab(Q1MainForm) == before);
    // A load that fails must not leave the meter's timer stopped.
    EXPECT_TRUE(Q1MainForm->Timer2->Enabled());
    // A morph that failed is not remembered for the next start either.
    EXPECT_THAT(Remembered(), IsEmpty());
}

TEST_F(Morph, OneThatBreaksBetweenTwoRunsIsReportedOnce)
{
    LoadFromMenu(Variant("Fragile"));
    // Empties the mask after the morph has been loaded and remembered.
    const QString mask = MakeFile("Fragile.DAT/Mask.bmp");
    Restart();
    // The second start must stay silent, so the failed morph may not be tried again.
    Restart();
    EXPECT_THAT(Dialogs.Messages, ElementsAre("Bitmap image is not valid: " + mask));
}

TEST_F(Morph, AFailedSaveIsReportedAndLeavesTheOldMorphFile)
{
    const QString morph = Variant("Blocked");
    const QString logo = TempPath("Blocked.DAT/MorphLogo.bmp");
    // A folder in the place of the logo file makes writing that picture fail.
    ASSERT_TRUE(QFile::remove(logo) && QDir().mkdir(logo));
    SaveFromMenu(morph);
    EXPECT_THAT(Dialogs.Messages, ElementsAre("Cannot create file " + logo));
    // The old bytes are still there, so a failed picture must stop the save before the morph file
    // is touched.
    EXPECT_EQ(ReadFile(morph), ReadFile(Example));

    ASSERT_TRUE(QDir(DataDirectory()).removeRecursively());
    // An ordinary file now has the name of the data directory, so no folder can be created beneath
    // it.
    WriteFile(DataDirectory(), {});
    // No answer is queued, because the save ends before a file dialog is needed.
    Q1MainForm->SaveLayout1Click(nullptr);
    EXPECT_EQ(Dialogs.Messages.last(), "Error: Cannot create " + DataDirectory() + "/Morphs directory (Save Aborted)");
}

TEST_F(Morph, NoValueInAnyKeyDoesLastingHarm)
{
    const QString morph = Variant("Hostile");
    Q1MainForm->LoadMorph(Example);
    const QImage before = Grab(Q1MainForm);

    // 1200 characters, with an ampersand in each group of three because captions may treat it as a
    // mark for an access key.
    const QString longText = QString("W& ").repeated(400);
    for (const QString& value : QStringList{"2147483647", "-2147483648", "16000", "255", "1", "0", "-1", "", "(null)",
                                            "Q1MainForm.PlayBtn", "alClient", "True", "False", longText}) {
        // Once in every key, and once with the controls left where they are painted.
        for (const bool keepPlaces : {false, true}) {
            // Starting from the example each time keeps the values apart. Fourteen values in two
            // passes make 28 loads.
            QStringList lines = ReadLines(Example);
            for (QString& line : lines) {
                const QString key = line.section(u'=', 0, 0);
                const bool isPlace = key.endsWith("_Left") || key.endsWith("_Top");
                // A line without "=", such as a section header, equals its own key and is kept. So
                // are the names of the controls.
                if (key != line && !key.endsWith("_Name") && !(keepPlaces && isPlace))
                    line = key + u'=' + value;
            }
            WriteLines(morph, lines);
            Q1MainForm->LoadMorph(morph);
            // A stored size such as 2147483647 must be cut down before it becomes a window that
            // has to be painted.
            EXPECT_LE(std::max(Q1MainForm->Width(), Q1MainForm->Height()), 4096) << qPrintable(value);
            // Painting is part of the test: a value can be accepted by the load and still do harm
            // when it is drawn.
            Grab(Q1MainForm);
            Grab(Q2AboutForm->AboutMorphPanel);
        }
    }

    Q1MainForm->LoadMorph(Example);
    // Equal images show that none of the values stayed behind in a property the example sets.
    EXPECT_TRUE(Grab(Q1MainForm) == before);
}

TEST_F(Morph, TheAboutWindowOffersTheMorphPageOnlyWithCredits)
{
    const auto showsMorphPage = [] {
        // The page counts as shown when its panel lies within the client area, so moving the panel
        // outside hides it.
        return Q2AboutForm->ClientRect().intersects(Q2AboutForm->AboutMorphPanel->Bounds());
    };
    EXPECT_EQ(Q2AboutForm->Widget(), nullptr);
    // This placeholder counts as no credits, even with blanks around it.
    Q2AboutForm->MorphNameLabel->SetCaption(" Morph Name ");
    As<TMenuItem>(Q1MainForm->FindComponent(u"About1"))->Click();
    ClickMouse(Q2AboutForm->MorphTabBtn);
    EXPECT_FALSE(showsMorphPage());
    // A click on the tab has no effect, and its grey text shows that it is off.
    EXPECT_EQ(Q2AboutForm->MorphTabBtn->Font()->Color(), clSilver);
    PressKey(Q2AboutForm, Qt::Key_Return);
    EXPECT_FALSE(Q2AboutForm->Visible());

    Q1MainForm->LoadMorph(Example);
    ClickMouse(Q1MainForm->MorphAboutBtn);
    // With credits loaded the same button is lit, and the main window's button leads straight to
    // the page.
    EXPECT_TRUE(WaitFor([] { return Q2AboutForm->MorphTabBtn->Font()->Color() == clLime; }));
    EXPECT_TRUE(showsMorphPage());

    Q2AboutForm->ShowPanel(TQ2AboutForm::pkCreditsEditing);
    EXPECT_EQ(Q2AboutForm->Bounds().size(), QSize(285, 179));
    Q2AboutForm->ShowPanel(TQ2AboutForm::pkProgram);
    EXPECT_EQ(Q2AboutForm->TabButtonPanel->Top(), 0);
    EXPECT_FALSE(showsMorphPage());

    Q2AboutForm->MorphNameLabel->SetCaption("Morph Name");
    Q2AboutForm->Close();
    // Closing the window passes the change on: with the placeholder back, the main window no
    // longer offers the page.
    EXPECT_FALSE(Q1MainForm->MorphAboutBtn->Enabled());
}
