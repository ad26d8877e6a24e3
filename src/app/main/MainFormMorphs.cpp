// Saving and loading morphs, and the way to their credits.

#include "app/about/AboutForm.h"
#include "app/main/MainForm.h"
#include "app/main/MorphFile.h"
#include "app/main/Snapping.h"
#include "controls/LCDLabel.h"
#include "controls/PxfLabel.h"
#include "controls/QCoolForm.h"
#include "controls/Slider.h"
#include "controls/TransparentButton.h"
#include "controls/URLLabel.h"
#include "engine/MPEGPlayer.h"
#include "morph/FormStorage.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "toolkit/component/StrHolder.h"
#include "toolkit/widgets/Dialogs.h"
#include "toolkit/widgets/Image.h"
#include "toolkit/widgets/MessageBoxes.h"
#include "toolkit/widgets/Timer.h"

#include <QDir>
#include <QScopeGuard>

namespace {

constexpr QSize BlankBackground(286, 123);
constexpr QStringView LastMorphName = u"MorphToLoadNextTime";

// A name that is not in the map leaves the bitmap as it is, so a glyph or mask that the morph
// lacks keeps what ResetSkin gave it.
void LoadPicture(TBitmap* bitmap, const TMorphPictures& pictures, const QString& name)
{
    if (pictures.contains(name))
        bitmap->SetImage(pictures[name]);
}

// The type is read before the switch to Auto, so the label ends with the type it began with.
void Reevaluate(TlkURLLabel* link)
{
    const TlkURLLabel::TlkLabelType type = link->LabelType();
    link->SetLabelType(TlkURLLabel::Auto);
    link->SetLabelType(type);
}

} // namespace

void TQ1MainForm::SaveLayout1Click(TObject*)
{
    // mkpath also creates missing parents, and the dialog opens only once the directory is there.
    if (!QFileInfo::exists(MorphDirectory()) && !QDir().mkpath(MorphDirectory()))
        return ShowMessage("Error: Cannot create " + MorphDirectory() + " directory (Save Aborted)");
    MorphSaveDialog->SetInitialDir(MorphDirectory());
    if (MorphSaveDialog->Execute())
        SaveMorph(MorphSaveDialog->FileName());
}

// The pictures go first: WriteMorphPictures throws on one that breaks a limit, and the morph file
// has not been touched by then. MorphInfo must have its lines before the stores are saved, because
// ReadMorphPictures later goes by that list to decide which glyphs to read.
void TQ1MainForm::SaveMorph(const QString& fileName)
{
    const TMorphPictures pictures = PicturesToSave();
    WriteMorphPictures(fileName, pictures);
    MorphInfo->Strings()->SetLines(MorphInfoLines(pictures));

    TIniFile morph(ExpandFileName(fileName));
    for (TFormStorage* store : {MorphData.Get(), Q2AboutForm->MorphInfoStorage.Get()}) {
        store->SetIniFileName(morph.FileName());
        store->SavePlacement(morph);
    }
    WriteMorphFrame(morph, ClassName(this), {BorderStyle(), Bounds().size()});
    // Both stores and the frame have put their values into the same object by now, so the update
    // has to come last.
    morph.UpdateFile();
}

// A glyph counts only if it was modified since MarkPicturesUnchanged last ran; the mask,
// background and logo are taken regardless of that flag.
TMorphPictures TQ1MainForm::PicturesToSave() const
{
    TMorphPictures pictures{{MaskPicture, MaskForm->Mask()->Image()},
                            {BackgroundPicture, MaskForm->PPicture()->Image()},
                            {LogoPicture, Q2AboutForm->MorphLogo->Picture()->Image()}};
    for (const char* name : ButtonNames) {
        if (const TBitmap* glyph = ButtonNamed(name)->Glyph(); glyph->Modified())
            pictures[name] = glyph->Image();
    }
    // An empty picture gets neither a bitmap file nor a line in MorphInfo.
    pictures.removeIf([](TMorphPictures::iterator picture) { return picture->isNull(); });
    return pictures;
}

void TQ1MainForm::LoadMorph1Click(TObject*)
{
    MorphOpenDialog->SetInitialDir(MorphDirectory());
    if (!MorphOpenDialog->Execute())
        return;
    LoadMorph(MorphOpenDialog->FileName());
    // Reached only if LoadMorph did not throw, so a morph that fails to load is not remembered for
    // the next start.
    MorphToLoadNextStart->Strings()->SetLines({LastMorphName.toString() + u'=' + MorphOpenDialog->FileName()});
}

void TQ1MainForm::AutoMorphLoaderTimerTimer(TObject*)
{
    // The timer is still enabled here, so a tick that comes too early is simply followed by
    // another.
    if (!Visible() || !StartupDone)
        return;
    // Off before the load, because SuspendGEUpdates processes messages on the way and a further
    // tick could start a second load inside the first.
    AutoMorphLoaderTimer->SetEnabled(false);
    const QString fileName = MorphToLoadNextStart->Strings()->Value(LastMorphName);
    // A remembered file that is gone is passed over without a message, and its name is kept.
    if (DontAutoloadLastMorph1->Checked() || !FileExists(fileName))
        return;
    try {
        LoadMorph(fileName);
    } catch (const Exception&) {
        // Or the same message would greet every start.
        MorphToLoadNextStart->Strings()->Clear();
        throw;
    }
}

void TQ1MainForm::LoadMorph(const QString& fileName)
{
    // All that can fail comes before the first change to the window.
    CheckMorphFile(fileName);
    TIniFile morph(ExpandFileName(fileName));
    // These are read only if the morph lists them, while ReadMorphPictures looks for the mask and
    // background in any case.
    const QStringList optional = QStringList(ButtonNames.begin(), ButtonNames.end()) << LogoPicture;
    const TMorphPictures pictures = ReadMorphPictures(morph, ClassName(this), optional);

    // Set up before the suspension, so that the level display runs again even if a later step
    // throws.
    const auto resume = qScopeGuard([this] { ResumeGEUpdates(); });
    SuspendGEUpdates();
    // The plain look comes first, since the steps below replace only what the morph has.
    ResetSkin();
    LoadPicture(MaskForm->Mask()->Bitmap(), pictures, MaskPicture);
    LoadPicture(MaskForm->PPicture()->Bitmap(), pictures, BackgroundPicture);
    RestoreMorphProperties(morph);
    for (const char* name : ButtonNames)
        LoadPicture(ButtonNamed(name)->Glyph(), pictures, name);
    if (pictures.contains(LogoPicture))
        Q2AboutForm->MorphLogo->Picture()->Bitmap()->SetImage(pictures[LogoPicture]);

    const TMorphFrame frame = ReadMorphFrame(morph, ClassName(this));
    SetBorderStyle(frame.BorderStyle);
    // A size missing from the morph reads as -1 and leaves the window's own. Width and height are
    // judged apart: 300 and -1 change the width alone.
    if (frame.Size.width() > 0)
        SetWidth(frame.Size.width());
    if (frame.Size.height() > 0)
        SetHeight(frame.Size.height());
    // A morph larger than the look before it grows to the right and down, where it may leave the screen.
    Move(KeptOnScreen(Bounds(), ScreenRect()));
    Reevaluate(URLLabel1);
    ApplyAlwaysOnTop(this);
    // The credits came in with MorphInfoStorage, so the button can be judged only after
    // RestoreMorphProperties.
    UpdateMorphAboutBtn();
}

void TQ1MainForm::ResetSkin()
{
    MaskForm->SetShowTitleBar(false);
    MaskForm->SetMasked(false);
    MaskForm->PPicture()->Bitmap()->SetSize(BlankBackground);
    MaskForm->ClearPicture();
    for (const char* name : ButtonNames)
        RestoreGlyph(name);
    // Must follow RestoreGlyph, or the restored glyphs could count as changed and be saved with
    // the next morph.
    MarkPicturesUnchanged();
}

/// A morph holds only the glyphs that are changed from here on.
void TQ1MainForm::MarkPicturesUnchanged()
{
    for (const char* name : ButtonNames)
        ButtonNamed(name)->Glyph()->SetModified(false);
    MaskForm->Mask()->Bitmap()->SetModified(false);
    MaskForm->PPicture()->Bitmap()->SetModified(false);
}

void TQ1MainForm::RestoreMorphProperties(TIniFile& morph)
{
    // Position and alignment are noted before the stores run, because the morph brings its own
    // values for them; they are put back below if a song is loaded.
    const int position = SongPositionSlider->Value();
    const auto alignment = SongAndArtist->AlignmentX();

    // Serves as the default further down, so a morph without this colour keeps the one shown
    // before.
    const TColor monoColor = SongAndArtist->PaletteMonoColor();
    // Emptied first, so that no picture names of the previous morph remain in the list.
    MorphInfo->Strings()->Clear();
    for (TFormStorage* store : {MorphData.Get(), Q2AboutForm->MorphInfoStorage.Get()}) {
        store->SetIniFileName(morph.FileName());
        store->RestorePlacement(morph);
    }
    // The list has the palette type after this colour, and a mono type resets it.
    SongAndArtist->SetPaletteMonoColor(
        TColor(morph.ReadInteger(ClassName(this), "SongAndArtist_PaletteMonoColor", monoColor)));

    // Stored texts have lost the blanks at their ends.
    PosLabel->SetCaption(PaddedTimeCaption(PosLabel->Caption()));
    if (BalanceLabel->Caption() == "Bal")
        BalanceLabel->SetCaption(" Bal");

    // The morph holds whatever song was playing when it was saved.
    if (!MPlayer->StreamName().isEmpty()) {
        ShowSongText();
        SongAndArtist->SetAlignmentX(alignment);
        SongPositionSlider->SetValue(position);
        // Called directly, so that PosLabel shows the restored position and not the time stored in
        // the morph.
        SongPositionSliderChange(this);
    }
}

void TQ1MainForm::UpdateMorphAboutBtn()
{
    MorphAboutBtn->SetEnabled(Q2AboutForm->HasMorphCredits());
}

void TQ1MainForm::MorphAboutBtnClick(TObject*)
{
    if (!Q2AboutForm->HasMorphCredits())
        return;
    Q2AboutForm->ShowPanel(TQ2AboutForm::pkMorph);
    Q2AboutForm->Show();
}

void TQ1MainForm::About1Click(TObject*)
{
    Q2AboutForm->ShowPanel(TQ2AboutForm::pkProgram);
    Q2AboutForm->Show();
}
