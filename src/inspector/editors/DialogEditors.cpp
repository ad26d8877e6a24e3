#include "inspector/editors/DialogEditors.h"

#include "inspector/editors/EditedObject.h"
#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Dialogs.h"

void EditFontProc(TFont* font)
{
    const auto dialog = MakeOwned<TFontDialog>(&Application());
    const auto apply = [&dialog, edited = QPointer(font)](TObject*) { StillThere(edited)->Assign(dialog->Font()); };
    dialog->OnApply = apply;
    dialog->SetFont(font);
    if (dialog->Execute())
        apply(dialog.get());
}

void EditFontByNameProc(const QVariant& value)
{
    EditFontProc(As<TFont>(value.value<TObject*>()));
}

void EditColorProc(const QVariant& value)
{
    const auto dialog = MakeOwned<TColorDialog>(&Application());
    dialog->SetColor(TColor(value.toInt()));
    dialog->Execute();
}
