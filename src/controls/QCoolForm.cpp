/*
 * Hooks into the form that owns it, to draw a background picture and to cut the window to the
 * shape of a mask. A change of the mask runs UpdateMask, which hides the form, scans the mask,
 * fits the form's size and applies the region. These steps share FRegion, which leaves the scan in
 * client coordinates and is moved to window coordinates when there is a title bar. FBusy keeps
 * changes that come in meanwhile from starting the work again.
 */
#include "controls/QCoolForm.h"

#include "controls/MaskScan.h"
#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Dialogs.h"
#include "toolkit/widgets/Frame.h"
#include "toolkit/widgets/MessageBoxes.h"

#include <QDeadlineTimer>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QWidget>

namespace {

constexpr int Frame = FrameMetrics::SizingFrame - 1;
constexpr QPoint ClientOrigin(Frame, Frame + FrameMetrics::Caption);
constexpr QSize StandardSize(286, 123);

/// Keeps the program alive during a long scan and tells the user why the form is gone. A quick scan shows nothing.
class TWaitNotice {
public:
    void Poll()
    {
        // The first turn comes only after Patience has passed, so a quick scan never gets as far
        // as making the box.
        if (!FNextTurn.hasExpired())
            return;
        if (!FBox)
            FBox = ShowNotice("Please Wait... the mask is being updated", "Information", mtInformation);
        Application().ProcessMessages();
        FNextTurn.setRemainingTime(Patience);
    }

private:
    static constexpr std::chrono::milliseconds Patience{50};

    QDeadlineTimer FNextTurn{Patience};
    std::unique_ptr<QWidget> FBox;
};

} // namespace

TQCoolForm::TQCoolForm(TComponent* owner)
    : TComponent(owner)
    , FForm(As<TForm>(owner))
    , FPreviousPaint(FForm->OnPaint)
{
    FMask.OnChange = {this, &TQCoolForm::UpdateMask};
    FPPicture.OnChange = {this, &TQCoolForm::PictureChanged};
    FForm->OnPaint = {this, &TQCoolForm::FormPaint};
}

TQCoolForm::~TQCoolForm()
{
    // Puts back the handler that was found at construction, so the form doesn't call into an
    // object that is gone.
    FForm->OnPaint = FPreviousPaint;
}

void TQCoolForm::SetShowTitleBar(bool show)
{
    const bool changed = StoreIfChanged(FShowTitleBar, show);
    // While a description is loading, the value is only stored and the form is left alone.
    if (IsLoading())
        return;

    const QSize clientSize = FForm->ClientRect().size();
    FForm->Hide();
    FForm->SetBorderStyle(show ? TForm::bsSingle : TForm::bsNone);
    if (changed && !FBusy && !FRegion.isEmpty()) {
        // AdjustForTitleBar wants client coordinates. Without a title bar the region has them
        // already; with one it must be moved back, which puts the strip for the caption above the
        // window's top edge.
        if (!show)
            FRegion.translate(-ClientOrigin);
        AdjustForTitleBar();
        ApplyRegion();
    }
    KeepSkinWhole(clientSize);
    FForm->Reappear();
}

void TQCoolForm::SetMask(const TPicture* mask)
{
    if (!FBusy)
        FMask.Assign(mask);
}

void TQCoolForm::SetMasked(bool masked)
{
    if (StoreIfChanged(FMasked, masked))
        ApplyRegion();
}

void TQCoolForm::ClearPicture()
{
    FPPicture.Bitmap()->Fill(FForm->Color());
}

void TQCoolForm::ClearMask()
{
    SetMasked(false);
    if (FPPicture.IsEmpty())
        FForm->SetSize(StandardSize);
    else
        FForm->SetClientSize(FPPicture.Image().size());
    // Comes last, because UpdateMask starts from the size that the form has by then.
    SetMask(nullptr);
}

bool TQCoolForm::Open(TPicture& picture, const QString& title)
{
    const auto dialog = MakeOwned<TOpenPictureDialog>(this);
    dialog->SetTitle(title);
    if (!dialog->Execute())
        return false;
    picture.LoadFromFile(dialog->FileName());
    picture.Bitmap()->SetModified(true);
    return true;
}

void TQCoolForm::UpdateMask(TObject*)
{
    if (FBusy)
        return;
    // Declared before the busy flag and thus run after that is reset, so the form reappears with
    // the flag down, even if the scan throws.
    const auto restoreForm = qScopeGuard([this, wasVisible = FForm->Visible()] {
        if (wasVisible)
            FForm->Reappear();
    });
    // Scan can write the mask's image and process messages, and both can lead back here or to the
    // setters.
    const QScopedValueRollback busy(FBusy, true);
    FForm->Hide();
    FRegion = Scan();
    const QSize clientSize = FForm->ClientRect().size();
    AdjustForTitleBar();
    KeepSkinWhole(clientSize);
    ApplyRegion();
}

QRegion TQCoolForm::Scan()
{
    TWaitNotice notice;
    QImage image = FMask.Bitmap()->Image();
    QRegion region = ScanMask(image, [&notice] { notice.Poll(); });
    // A mask that is black and white already is left alone, so that it stays a monochrome bitmap.
    if (image != FMask.Image())
        FMask.Bitmap()->SetImage(image);
    return region;
}

/// Takes the region in client coordinates.
void TQCoolForm::AdjustForTitleBar()
{
    if (!FShowTitleBar)
        return FForm->SetSize(FForm->Bounds().size() - QSize(Frame + 1, ClientOrigin.y()));

    FForm->SetHeight(FForm->Height() + ClientOrigin.y());
    // The strip over the caption is added to the shape, or the title bar would be cut away with
    // everything else outside the mask.
    if (!FRegion.isEmpty())
        FRegion = FRegion.translated(ClientOrigin) + QRect(Frame, Frame, FMask.Width() - 1, FrameMetrics::Caption - 1);
}

/// Takes the size that the client area had before the title bar's room was given or taken.
void TQCoolForm::KeepSkinWhole(QSize clientSize)
{
    if (!FPPicture.IsEmpty())
        return FForm->SetClientSize(clientSize);

    const QRegion shape = FShowTitleBar ? FRegion.translated(-ClientOrigin) : FRegion;
    const QRect shown = (shape & QRect(QPoint(), clientSize)).boundingRect();
    // The right and bottom of a QRect are its last pixels, hence the 1. An empty shape has -1 for
    // both, so it asks for 0 by 0 and leaves the size alone.
    FForm->SetClientSize(FForm->ClientRect().size().expandedTo({shown.right() + 1, shown.bottom() + 1}));
}

void TQCoolForm::ApplyRegion()
{
    // An empty region also resets the property, so a later mask doesn't take effect until Masked
    // is set again.
    FMasked = FMasked && !FRegion.isEmpty();
    FForm->SetRegion(FMasked ? FRegion : QRegion());
}

void TQCoolForm::PictureChanged(TObject*)
{
    if (FBusy)
        return;
    if (const QSize size = FPPicture.Bitmap()->Size(); !size.isNull())
        FForm->SetClientSize(size);
    FForm->Invalidate();
}

void TQCoolForm::FormPaint(TObject* sender)
{
    if (TCanvas* canvas = FForm->Canvas())
        canvas->Draw({}, FPPicture.Image());
    // The earlier handler runs after the picture is drawn, so that what it paints lies on top.
    FPreviousPaint(sender);
}
