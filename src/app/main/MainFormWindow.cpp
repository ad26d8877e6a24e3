// How the main window behaves as a window, and the settings menu.

#include "app/main/MainForm.h"
#include "app/main/Snapping.h"
#include "controls/MinMax.h"
#include "desktop/NoTask.h"
#include "engine/MPEGPlayer.h"
#include "toolkit/widgets/Application.h"

namespace {

// The check mark is itself the setting, so the handlers below toggle it first and then apply what
// it says.
void Toggle(TMenuItem* item)
{
    item->SetChecked(!item->Checked());
}

} // namespace

void TQ1MainForm::FormMouseDown(TObject*, TMouseButton, TShiftState, int x, int y)
{
    FDragging = true;
    FDragX = x;
    FDragY = y;
}

void TQ1MainForm::FormMouseMove(TObject*, TShiftState, int x, int y)
{
    // The difference is how far the pointer has left the point where it took hold. Held at x = 10
    // and now at 14, the window moves 4 to the right, which puts the pointer back over 10.
    if (FDragging)
        Move(Bounds().topLeft() + QPoint(x - FDragX, y - FDragY));
    KeepMaxPosition();
}

void TQ1MainForm::FormMouseUp(TObject*, TMouseButton, TShiftState, int, int)
{
    // Cleared on the release of any button, and the window snaps even if it was not moved.
    FDragging = false;
    Move(SnappedPosition(Bounds(), ScreenRect()));
}

void TQ1MainForm::KeepMaxPosition()
{
    MinMax1->MaxPosition()->SetX(Left());
    MinMax1->MaxPosition()->SetY(Top());
}

// Reads the menu's check mark, so LoadMorph can call it again after changing the border style.
void TQ1MainForm::ApplyAlwaysOnTop(TForm* form) const
{
    form->SetTopmost(Stayontop1->Checked());
}

void TQ1MainForm::Stayontop1Click(TObject*)
{
    Toggle(Stayontop1);
    ApplyAlwaysOnTop(this);
}

void TQ1MainForm::LoopedCBClick(TObject*)
{
    Toggle(LoopedCB);
}

void TQ1MainForm::DontAutoloadLastMorph1Click(TObject*)
{
    Toggle(DontAutoloadLastMorph1);
}

void TQ1MainForm::HighPriority1Click(TObject*)
{
    Toggle(HighPriority1);
    ApplyPriority();
}

void TQ1MainForm::ApplyPriority()
{
    MPlayer->SetPlayerPriority(HighPriority1->Checked() ? TMPEGPlayer::Highest : TMPEGPlayer::Normal);
}

void TQ1MainForm::Iconintrayonly1Click(TObject* sender)
{
    Toggle(Iconintrayonly1);
    // Runs the activation handler at once, so the choice need not wait for the next activation.
    AppEvents1Activate(sender);
}

void TQ1MainForm::AppEvents1Activate(TObject*)
{
    NoTask1->SetHideForm(!Iconintrayonly1->Checked());
}

void TQ1MainForm::AppEvents1ActiveFormChange(TObject*)
{
    // AppEvents1Minimize has taken the taskbar button away, and an update now could bring it back
    // too early; AppEvents1Restore makes up for it.
    if (!Application().IsMinimized())
        NoTask1->UpdateTaskbar();
}

void TQ1MainForm::AppEvents1Minimize(TObject*)
{
    Application().SetTaskbarButton(false);
}

void TQ1MainForm::AppEvents1Restore(TObject*)
{
    NoTask1->UpdateTaskbar();
}

void TQ1MainForm::TrayIcon1Click(TObject*)
{
    Application().Restore();
    Application().BringToFront();
}
