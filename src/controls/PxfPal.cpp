/*
 * Loads a palette as soon as its file name is set, and reports failures in message boxes instead
 * of passing file errors on to the caller.
 */
#include "controls/PxfPal.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "toolkit/widgets/MessageBoxes.h"

namespace {

void ShowInfo(const QString& text)
{
    MessageBox(text, "Info");
}

} // namespace

TPxfPal::TPxfPal(TComponent* owner)
    : TComponent(owner)
{
    // Until a file is loaded, the first three quarters are all but black.
    std::fill_n(FPalette.begin(), 192, 0x03030303);
}

void TPxfPal::SetFileName(const QString& fileName)
{
    // Stored as given and before loading, so it stays even if the load fails. An empty name leaves
    // the present colours.
    FFileName = fileName;
    if (fileName.isEmpty())
        return;
    // "blue" becomes "blue.COL" in the program's directory.
    const QString name = fileName.contains(u'.') ? fileName : fileName + ".COL";
    LoadFromFile(name.startsWith(u'/') ? name : ProgramDirectory() + u'/' + name);
}

void TPxfPal::LoadFromFile(const QString& fileName)
{
    try {
        if (ReadPalette(ReadFile(fileName), FPalette))
            return;
        ShowInfo("Error loading color palette from file.");
        ShowInfo("Error loading Palette from File:" + fileName);
    } catch (const EFileError&) {
        ShowInfo("Error loading Palette from:" + fileName);
    }
}
