/*
 * Takes command lines and verb lists apart by plain text search, giving quotation marks no special
 * meaning.
 */
#include "desktop/ShellCommands.h"

#include "platform/Files.h"
#include "platform/Text.h"

QString TrimAfterExe(const QString& command)
{
    // A folder's name may hold ".exe" too, so a program file that the command names whole is taken whole.
    const QString beforeFile = command.section(" %1", 0, 0);
    if (FileExists(beforeFile))
        return beforeFile;
    constexpr QStringView extension = u".EXE";
    const qsizetype found = command.indexOf(extension, 0, Qt::CaseInsensitive);
    if (found < 0)
        return beforeFile;
    const qsizetype end = found + extension.size();
    // "a.exe /p" has three characters after the extension and is cut to "a.exe"; "a.exe," has one
    // and stays whole.
    return command.size() - end >= 2 ? command.first(end) : command;
}

QString CleanCommand(QString command, const QString& program)
{
    if (command.contains(program))
        command.remove(0, program.size());
    if (const qsizetype file = command.indexOf("%1"); file >= 0)
        command.remove(file, 2);
    return TrimLeft(command);
}

QStringList SplitCommaList(const QString& text)
{
    QStringList items = text.split(u',');
    // split gives at least one item, so last() is valid even for an empty text, which ends as an
    // empty list.
    if (items.last().isEmpty())
        items.removeLast();
    return items;
}
