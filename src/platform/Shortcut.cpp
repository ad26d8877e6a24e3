#include "platform/Shortcut.h"

#include "platform/ByteReader.h"
#include "platform/Exception.h"
#include "platform/FindFile.h"

#include <QFileInfo>

namespace {

/// The header's size and the class identifier of shell links.
constexpr QByteArrayView Signature("\x4C\0\0\0\x01\x14\x02\0\0\0\0\0\xC0\0\0\0\0\0\0\x46", 20);
constexpr qint64 IconNumberOffset = 56;
constexpr qint64 HeaderSize = 76;

enum TLinkFlag : quint32 {
    HasIdList = 0x01,
    HasLinkInfo = 0x02,
    HasDescription = 0x04,
    HasRelativePath = 0x08,
    HasWorkingDir = 0x10,
    HasArguments = 0x20,
    HasIconLocation = 0x40,
    IsUnicode = 0x80,
    ForceNoLinkInfo = 0x100,
};

enum TLinkInfoFlag : quint32 { HasLocalPath = 0x01, HasNetworkPath = 0x02 };

/// The counted texts, in the order in which they stand in the file.
constexpr std::pair<TLinkFlag, QString TShortcut::*> Texts[] = {
    {HasDescription, &TShortcut::Description},   {HasRelativePath, &TShortcut::RelativePath},
    {HasWorkingDir, &TShortcut::WorkingDir},     {HasArguments, &TShortcut::Arguments},
    {HasIconLocation, &TShortcut::IconLocation},
};

/// Windows-1252 from 0x80 to 0x9F; below and above it agrees with Latin-1. The five bytes that it leaves undefined
/// keep the control character of their own number, so that each byte still gives a character of its own.
constexpr char16_t WesternCodePage[32] = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178',
};

/// A text that is not UTF-16 is in the code page of the system that wrote the link, taken to be the western one.
QString DecodeAnsi(QByteArrayView bytes)
{
    QString text = QString::fromLatin1(bytes);
    for (QChar& character : text) {
        if (const char16_t code = character.unicode(); code >= 0x80 && code < 0xA0)
            character = WesternCodePage[code - 0x80];
    }
    return text;
}

QString ReadAnsiTerminated(TByteReader& reader)
{
    QByteArray bytes;
    while (const char byte = reader.Read<char>())
        bytes += byte;
    return DecodeAnsi(bytes);
}

/// A terminated text that a block points to from one field, and in its newer form from a second one as UTF-16.
QString TextOfBlock(const TByteReader& block, qint64 headerSize, qint64 ansiField, qint64 unicodeField)
{
    const quint32 unicodeOffset = unicodeField < headerSize ? block.At(unicodeField).Read<quint32>() : 0;
    if (unicodeOffset != 0)
        return block.At(unicodeOffset).ReadUtf16Terminated();
    const auto ansiOffset = block.At(ansiField).Read<quint32>();
    if (ansiOffset == 0)
        return {};
    TByteReader text = block.At(ansiOffset);
    return ReadAnsiTerminated(text);
}

/// Takes a block that begins with its own size.
TByteReader ReadBlock(TByteReader& reader)
{
    return TByteReader(reader.ReadBytes(TByteReader(reader).Read<quint32>()));
}

QString PathOfLinkInfo(const TByteReader& info)
{
    const auto headerSize = info.At(4).Read<quint32>();
    const auto flags = info.At(8).Read<quint32>();
    const QString suffix = TextOfBlock(info, headerSize, 24, 32);
    if (flags & HasLocalPath)
        return TextOfBlock(info, headerSize, 16, 28) + suffix;
    if (!(flags & HasNetworkPath))
        return {};

    TByteReader rest = info.At(info.At(20).Read<quint32>());
    const TByteReader network = ReadBlock(rest);
    // The share's name follows the header directly, so its offset is the header's size.
    const QString share = TextOfBlock(network, network.At(8).Read<quint32>(), 8, 20);
    return suffix.isEmpty() ? share : share + u'\\' + suffix;
}

/// The shell's item for the computer, under which the drives stand.
constexpr QByteArrayView MyComputer("\xE0\x4F\xD0\x20\xEA\x3A\x69\x10\xA2\xD8\x08\x00\x2B\x30\x30\x9D", 16);

/// The item types that a path on a drive is made of. The low bits of the last two are flags.
enum TItemType : quint8 { RootItem = 0x1F, VolumeItem = 0x20, FileEntryItem = 0x30, ItemKind = 0x70 };
constexpr quint8 VolumeHasName = 0x01;
constexpr quint8 EntryHasUnicodeName = 0x04;
constexpr quint32 FileEntryExtension = 0xBEEF0004;
constexpr qint64 EntryNameOffset = 14;

/// An ID list item, or an item's extension block, which begin with their 16-bit size.
TByteReader ReadItem(TByteReader& reader)
{
    return TByteReader(reader.ReadBytes(TByteReader(reader).Read<quint16>()));
}

/// The long name of a file entry, which its extension block holds from the block's third version on. Each newer
/// version put more fields in front of it; versions that came later than the ones known here are passed over.
QString LongNameOfExtension(TByteReader block)
{
    block.Skip(2);
    const auto version = block.Read<quint16>();
    if (block.Read<quint32>() != FileEntryExtension || version < 3 || version > 9)
        return {};
    const qint64 nameOffset = version >= 9 ? 46 : version >= 8 ? 42 : version >= 7 ? 38 : 20;
    return block.At(nameOffset).ReadUtf16Terminated();
}

/// A file or folder item: its short name, and its long name where an extension block holds one.
QString NameOfFileEntry(const TByteReader& item, quint8 type)
{
    TByteReader reader = item.At(EntryNameOffset);
    const QString shortName = type & EntryHasUnicodeName ? reader.ReadUtf16Terminated() : ReadAnsiTerminated(reader);
    // The extension blocks begin on an even offset; an item without them may end unpadded.
    reader.Skip(qMin(reader.Position() % 2, reader.Remaining()));
    while (TByteReader(reader).Remaining() >= 2 && TByteReader(reader).Read<quint16>() >= 8) {
        if (const QString longName = LongNameOfExtension(ReadItem(reader)); !longName.isEmpty())
            return longName;
    }
    return shortName;
}

/// The path that the shell's items name when they go from the computer to a drive and on through its folders;
/// empty for items of any other kind, such as a special folder or a device.
QString PathOfIdList(TByteReader list)
{
    QString path;
    bool inComputer = false;
    while (TByteReader(list).Read<quint16>() != 0) {
        const TByteReader item = ReadItem(list);
        const auto type = item.At(2).Read<quint8>();
        if (!inComputer) {
            if (type != RootItem || item.At(4).ReadBytes(MyComputer.size()) != MyComputer)
                return {};
            inComputer = true;
        } else if (path.isEmpty()) {
            if ((type & ItemKind) != VolumeItem || !(type & VolumeHasName))
                return {};
            TByteReader name = item.At(3);
            path = ReadAnsiTerminated(name);
            if (path.isEmpty())
                return {};
        } else {
            if ((type & ItemKind) != FileEntryItem)
                return {};
            if (!path.endsWith(u'\\'))
                path += u'\\';
            path += NameOfFileEntry(item, type);
        }
    }
    return path;
}

QString ReadCountedText(TByteReader& reader, bool unicode)
{
    const auto length = reader.Read<quint16>();
    return unicode ? reader.ReadUtf16(length) : DecodeAnsi(reader.ReadBytes(length));
}

} // namespace

TShortcut ParseShortcut(QByteArrayView data)
{
    if (!data.startsWith(Signature))
        throw EReadError();
    const TByteReader file(data);
    const auto flags = file.At(Signature.size()).Read<quint32>();

    TShortcut shortcut;
    TByteReader reader = file.At(IconNumberOffset);
    shortcut.IconNumber = reader.Read<qint32>();
    shortcut.ShowCmd = reader.Read<quint32>();
    shortcut.HotKey = reader.Read<quint16>();

    reader = file.At(HeaderSize);
    QByteArrayView idList;
    if (flags & HasIdList)
        idList = reader.ReadBytes(reader.Read<quint16>());
    if (flags & HasLinkInfo) {
        const TByteReader info = ReadBlock(reader);
        if (!(flags & ForceNoLinkInfo))
            shortcut.Target = PathOfLinkInfo(info);
    }
    // The link information names the target as its file system knows it; the shell's items stand in where it does not.
    if (shortcut.Target.isEmpty() && !idList.isEmpty())
        shortcut.Target = PathOfIdList(TByteReader(idList));
    for (const auto& [flag, text] : Texts) {
        if (flags & flag)
            shortcut.*text = ReadCountedText(reader, flags & IsUnicode);
    }
    return shortcut;
}

QString ResolveTarget(const TShortcut& shortcut, const QString& linkFolder)
{
    const QString stored = shortcut.Target.isEmpty() ? shortcut.RelativePath : shortcut.Target;
    const QString ownName = QString(stored).replace(u'\\', u'/').section(u'/', -1);
    for (const QString& candidate : {shortcut.Target, shortcut.RelativePath, ownName}) {
        if (candidate.startsWith("\\\\"))
            continue;
        if (const QString path = FindFile(candidate, linkFolder); QFileInfo::exists(path))
            return path;
    }
    return stored;
}
