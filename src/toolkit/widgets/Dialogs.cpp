/*
 * Runs the file, colour and font dialogs on top of Qt's. An Execute builds a fresh Qt dialog from
 * the stored fields, runs it through IsConfirmed and copies the choice back only after acceptance.
 * The file dialogs share one Execute, in which the virtual SetMode decides between opening and
 * saving.
 */
#include "toolkit/widgets/Dialogs.h"

#include "toolkit/widgets/Application.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFontDialog>
#include <QPushButton>

namespace {

/// Qt finds the patterns in the brackets at a filter's end, and is told to show only what stands before them.
QStringList NameFilters(const QString& filter)
{
    QStringList filters;
    const QStringList parts = filter.split(u'|');
    // "Text|*.txt;*.md|All|*.*" becomes "Text (*.txt *.md)" and "All (*)". A last part without a
    // partner is dropped, so an empty filter gives an empty list.
    for (qsizetype index = 0; index + 1 < parts.size(); index += 2)
        filters.append(parts[index] + " (" + QString(parts[index + 1]).replace("*.*", "*").replace(u';', u' ') + u')');
    return filters;
}

bool IsConfirmed(QDialog& dialog)
{
    return Application().Execute(dialog) && dialog.result() == QDialog::Accepted;
}

} // namespace

bool TOpenDialog::Execute()
{
    QFileDialog dialog;
    SetMode(dialog);
    if (!FTitle.isEmpty())
        dialog.setWindowTitle(FTitle);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setNameFilters(NameFilters(FFilter));
    // "*.bmp" and ".bmp" both give "bmp". Without a dot lastIndexOf returns -1, and the slice from
    // 0 keeps the whole text.
    dialog.setDefaultSuffix(FDefaultExt.sliced(FDefaultExt.lastIndexOf(u'.') + 1));
    if (!FInitialDir.isEmpty())
        dialog.setDirectory(FInitialDir);
    else if (!FFileName.isEmpty())
        dialog.setDirectory(QFileInfo(FFileName).absolutePath());

    // Acceptance without a file counts as a cancel, which also keeps first() below from an empty
    // list.
    if (!IsConfirmed(dialog) || dialog.selectedFiles().isEmpty())
        return false;
    FFiles = dialog.selectedFiles();
    FFileName = FFiles.first();
    return true;
}

void TOpenDialog::SetMode(QFileDialog& dialog) const
{
    if (FOptions.testFlag(ofAllowMultiSelect))
        dialog.setFileMode(QFileDialog::ExistingFiles);
    else
        dialog.setFileMode(FOptions.testFlag(ofFileMustExist) ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
}

void TSaveDialog::SetMode(QFileDialog& dialog) const
{
    // The inherited SetMode is not called, so ofAllowMultiSelect and ofFileMustExist have no
    // effect on saving.
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Qt's option is the negative of ours: without ofOverwritePrompt an existing file is taken
    // without a question.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !Options().testFlag(ofOverwritePrompt));
}

TOpenPictureDialog::TOpenPictureDialog(TComponent* owner)
    : TOpenDialog(owner)
{
    SetFilter("Pictures (*.bmp, *.png, *.jpg, *.gif, *.ico)|*.bmp;*.dib;*.png;*.jpg;*.jpeg;*.gif;*.ico");
    SetOptions(ofFileMustExist);
}

TSavePictureDialog::TSavePictureDialog(TComponent* owner)
    : TSaveDialog(owner)
{
    SetFilter("Bitmaps (*.bmp)|*.bmp");
    SetDefaultExt("bmp");
}

bool TColorDialog::Execute()
{
    QColorDialog dialog(ToQColor(FColor));
    if (!IsConfirmed(dialog))
        return false;
    FColor = ToColor(dialog.selectedColor());
    return true;
}

bool TFontDialog::Execute()
{
    QFontDialog dialog;
    // An Apply button can be added only to Qt's own dialog, whose button box is looked up below.
    dialog.setOption(QFontDialog::DontUseNativeDialog);
    QFont font = FFont.ToQFont();
    // Qt refuses point sizes below 1, so -12 is offered as 12 and 0 as 1.
    font.setPointSize(std::max(1, std::abs(FFont.Size())));
    dialog.setCurrentFont(font);

    if (auto* buttons = dialog.findChild<QDialogButtonBox*>(); buttons && OnApply) {
        connect(buttons->addButton(QDialogButtonBox::Apply), &QPushButton::clicked, this, [this, &dialog] {
            Application().Guarded([&] {
                // selectedFont is not set before the dialog is accepted, hence currentFont. What
                // Apply stores here stays, even if the dialog is cancelled afterwards.
                FFont.SetFromQFont(dialog.currentFont());
                OnApply(this);
            });
        });
    }
    if (!IsConfirmed(dialog))
        return false;
    FFont.SetFromQFont(dialog.selectedFont());
    return true;
}
