/*
 * Keeps a list of shortened file names and rebuilds the menu from it after each change. A click
 * goes the other way: the caption is turned back into a full name, which OnClick's handler can
 * read from FFileName, and AddFile then moves it to the top.
 */
#include "desktop/Recentlist.h"

#include "platform/Paths.h"
#include "platform/Text.h"

namespace {

constexpr qsizetype MaxEntries = 9;

QString CaptionOf(qsizetype number, QString entry)
{
    // Entry 2, "R&B", becomes "&2 R&&B": the single "&" makes the digit the access key, and the
    // doubled one shows as a plain "&".
    return u'&' + QString::number(number) + u' ' + entry.replace("&", "&&");
}

QString EntryOf(const QString& caption)
{
    // Only the first space separates the number, so spaces in the name survive.
    return caption.section(u' ', 1).replace("&&", "&");
}

} // namespace

bool TRecentlist::AddFile(QString name)
{
    if (FHidepath && SameText(ExtractFilePath(name), ExtractFilePath(ProgramFile())))
        name = ExtractFileName(name);
    if (FHideExt)
        name = ChangeFileExt(name, {});

    // Names are compared as shortened, so with HideExt on, files that differ only in extension
    // share one entry.
    const bool isNew = FEntries.removeIf([&](const QString& entry) { return SameText(entry, name); }) == 0;
    FEntries.prepend(name);
    if (FEntries.size() > MaxEntries)
        FEntries.removeLast();
    UpdateMenu();
    return isNew;
}

void TRecentlist::MenuItemClick(TObject* sender)
{
    FFileName = EntryOf(As<TMenuItem>(sender)->Caption());
    if (ExtractFilePath(FFileName).isEmpty())
        FFileName.prepend(ExtractFilePath(ProgramFile()));
    if (FHideExt)
        FFileName += u'.' + FDefaultExt;
    OnClick(sender);
    // This comes last because it rebuilds the menu and frees its items, and the sender can be one
    // of them.
    AddFile(FFileName);
}

void TRecentlist::UpdateMenu()
{
    ClearMenu();
    BuildMenu();
    if (FLinkedMenuItem)
        FLinkedMenuItem->SetEnabled(!FEntries.isEmpty());
}

void TRecentlist::ClearMenu()
{
    while (FLinkedMenuItem && FLinkedMenuItem->Count() > 0)
        FLinkedMenuItem->Items().last()->Free();
}

void TRecentlist::BuildMenu()
{
    if (!FLinkedMenuItem)
        return;
    for (qsizetype i = 0; i < FEntries.size(); ++i) {
        auto* item = new TMenuItem(FLinkedMenuItem);
        item->SetCaption(CaptionOf(i + 1, FEntries[i]));
        item->OnClick = {this, &TRecentlist::MenuItemClick};
        FLinkedMenuItem->Add(item);
    }
}

void TRecentlist::SetLinkedMenuItem(TMenuItem* item)
{
    FLinkedMenuItem = item;
    UpdateMenu();
}
