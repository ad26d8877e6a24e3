// The edit-mode menu: the states of its items, and the commands for the window's shape and the buttons' glyphs.

#include "app/about/AboutForm.h"
#include "app/main/MainForm.h"
#include "controls/QCoolForm.h"
#include "controls/TransparentButton.h"
#include "morph/designer/FormDsg.h"

#include <QScopeGuard>

namespace {

/// The items that restore the glyphs, in the order of ButtonNames.
constexpr std::array<QStringView, ButtonNames.size()> RestoreItemNames{
    u"OpenFileButton1", u"PlayListButton1",  u"PlayButton1",   u"LastTrackButton1", u"PauseButton1",
    u"StopButton1",     u"NextTrackButton1", u"ID3TagButton1", u"MorphInfoButton1",
};

} // namespace

void TQ1MainForm::EditModePopupPopup(TObject*)
{
    EditMorphCredits1->SetEnabled(!Q2AboutForm->AboutFormDsg->EditMode());

    // Without mask data both items are off; otherwise exactly one is on, the one that changes the
    // present state.
    const bool hasShape = MaskForm->MaskData() != 0;
    Unmask1->SetEnabled(hasShape && MaskForm->Masked());
    Remask1->SetEnabled(hasShape && !MaskForm->Masked());
    ToggleTitleBar1->SetChecked(MaskForm->ShowTitleBar());
    WindowStyle1->SetEnabled(MaskForm->ShowTitleBar());
    CheckWindowStyle();

    // The two arrays are matched by position: index 3 ties LastTrackButton1 to PrevBtn, so
    // reordering one alone would restore the wrong glyph. An item is enabled only while its
    // button's glyph counts as modified.
    for (std::size_t index = 0; index < ButtonNames.size(); ++index) {
        auto* item = As<TMenuItem>(FindComponent(RestoreItemNames[index]));
        item->SetEnabled(ButtonNamed(ButtonNames[index])->Glyph()->Modified());
    }
}

void TQ1MainForm::CheckWindowStyle()
{
    NormalBorder1->SetChecked(BorderStyle() == bsSingle || BorderStyle() == bsSizeable);
    ToolbarBorder1->SetChecked(BorderStyle() == bsToolWindow || BorderStyle() == bsSizeToolWin);
}

void TQ1MainForm::WithoutGEUpdates(const std::function<void()>& change)
{
    SuspendGEUpdates();
    // The guard resumes the level display even when the change throws, so an error cannot leave it
    // stopped.
    const auto resume = qScopeGuard([this] { ResumeGEUpdates(); });
    change();
}

void TQ1MainForm::Unmask1Click(TObject*)
{
    WithoutGEUpdates([this] { MaskForm->SetMasked(false); });
}

void TQ1MainForm::Remask1Click(TObject*)
{
    WithoutGEUpdates([this] { MaskForm->SetMasked(true); });
}

void TQ1MainForm::ToggleTitleBar1Click(TObject*)
{
    WithoutGEUpdates([this] { MaskForm->SetShowTitleBar(!MaskForm->ShowTitleBar()); });
}

void TQ1MainForm::ChangeBorderStyle(TFormBorderStyle style)
{
    // A bsSingle window already carries the normal mark, yet choosing that item still makes it
    // bsSizeable. Choosing the present style again spares the rebuild and just sets the marks.
    if (style != BorderStyle())
        WithoutGEUpdates([&] { SetBorderStyle(style); });
    CheckWindowStyle();
}

void TQ1MainForm::LoadPicture1Click(TObject*)
{
    MaskForm->OpenPicture();
}

void TQ1MainForm::LoadMask1Click(TObject* sender)
{
    MaskForm->OpenMask();
    // Masking is switched on as well, in case the window was unmasked before.
    Remask1Click(sender);
}

void TQ1MainForm::ClearBackground1Click(TObject*)
{
    Hide();
    MaskForm->ClearPicture();
    Reappear();
}

void TQ1MainForm::ClearMask1Click(TObject*)
{
    MaskForm->ClearMask();
}

void TQ1MainForm::RestoreGlyph(const QString& buttonName)
{
    TBitmap* glyph = ButtonNamed(buttonName)->Glyph();
    glyph->LoadFromResourceName(buttonName.toUpper());
    // Comes after the load, so that the built-in glyph counts as unmodified and EditModePopupPopup
    // disables its restore item.
    glyph->SetModified(false);
}
