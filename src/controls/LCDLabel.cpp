/*
 * Paints a caption as LCD dots and keeps the control's size in agreement with its counts of cells.
 * Changes of look or size call SettleLater, which puts off the work so that several changes are
 * handled by one Settle. There a size from outside decides the counts first; then the counts
 * decide the size.
 */
#include "controls/LCDLabel.h"

#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/MessageBoxes.h"

namespace {

constexpr qsizetype MaxCaptionLength = 255;

} // namespace

TLCDLabel::TLCDLabel(TComponent* owner)
    : TGraphicControl(owner)
{
    Settle();
}

void TLCDLabel::SetCaption(const QString& caption)
{
    TControl::SetCaption(caption.left(MaxCaptionLength));
}

void TLCDLabel::SetPixelSpacing(int spacing)
{
    ChangeIfAtLeast(0, FDisplay.PixelSpacing, spacing, "Pixel spacing can't be less than zero!");
}

void TLCDLabel::SetCharSpacing(int spacing)
{
    ChangeIfAtLeast(0, FDisplay.CharSpacing, spacing, "Character spacing can't be less than zero!");
}

void TLCDLabel::SetLineSpacing(int spacing)
{
    ChangeIfAtLeast(0, FDisplay.LineSpacing, spacing, "Line spacing can't be less than zero!");
}

void TLCDLabel::SetBorderSpace(int space)
{
    ChangeIfAtLeast(0, FDisplay.BorderSpace, space, "Border spacing can't be less than zero!");
}

void TLCDLabel::SetTextLines(int count)
{
    ChangeIfAtLeast(1, FDisplay.TextLines, count, "Display needs at least on line!");
}

void TLCDLabel::SetNoOfChars(int count)
{
    ChangeIfAtLeast(1, FDisplay.NoOfChars, count, "Display needs at least one character!");
}

void TLCDLabel::Loaded()
{
    TGraphicControl::Loaded();
    // Settle does nothing during loading, so the work left over is done here.
    Settle();
}

void TLCDLabel::Paint(TCanvas& canvas)
{
    const QRect area = VisibleRect();
    // The text ends at the first null character. Latin-1 gives one byte, and so one cell, for each
    // character.
    const QByteArray codes = Caption().section(QChar::Null, 0, 0).toLatin1();
    if (!area.isEmpty())
        canvas.Draw(area.topLeft(), FDisplay.Draw(codes, Bounds().size(), area));
}

void TLCDLabel::CaptionChanged()
{
    if (!Widget())
        return;
    // A pending change must be settled first, or the repaint would show the old measurements.
    Settle();
    Repaint();
}

void TLCDLabel::ChangeIfAtLeast(int limit, int& field, int value, const QString& refusal)
{
    if (value < limit)
        MessageDlg(refusal, mtError);
    else
        ChangeLook(field, value);
}

void TLCDLabel::SettleLater()
{
    // Only the change that finds the flag clear queues a call.
    if (!std::exchange(FUnsettled, true))
        RunLater(this, [this] { Settle(); });
}

void TLCDLabel::Settle()
{
    if (!FUnsettled || IsLoading())
        return;
    if (Bounds().size() != FSettledSize)
        FDisplay.FitToSize(Bounds().size());
    // FUnsettled is still set here, so the Resized that this may cause does not queue another
    // round.
    SetSize(FDisplay.SizeFromCounts());
    // Read back from the control, so that whatever SetSize made of the request counts as settled.
    FSettledSize = Bounds().size();
    FUnsettled = false;
    Invalidate();
}
