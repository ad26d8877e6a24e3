#include "platform/Shortcut.h"

#include "platform/ByteReader.h"
#include "platform/Exception.h"
#include "platform/FindFile.h"
#include "platform/Text.h"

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
};

enum TLinkInfoFlag : quint32 { HasLocalPath = 0x01, HasNetworkPath = 0x02 };

/// The counted texts, in the order in which they stand in the file.
constexpr std::pair<TLinkFlag, QString TShortcut::*> Texts[] = {
    {HasDescription, &TShortcut::Description},   {HasRelativePath, &TShortcut::RelativePath},
    {HasWorkingDir, &TShortcut::WorkingDir},     {HasArguments, &TShortcut::Arguments},
    {HasIconLocation, &TShortcut::IconLocation},
};

QString ReadAnsiTerminated(TByteReader reader)
{
    QByteArray bytes;
    while (const char byte = reader.Read<char>())
        bytes += byte;
    return DecodeText(bytes);
}

/// A terminated text that a block points to from one field, and in its newer form from a second one as UTF-16.
QString TextOfBlock(const TByteReader& block, qint64 headerSize, qint64 ansiField, qint64 unicodeField)
{
    const quint32 unicodeOffset = unicodeField < headerSize ? block.At(unicodeField).Read<quint32>() : 0;
    if (unicodeOffset != 0)
        return block.At(unicodeOffset).ReadUtf16Terminated();
    const auto ansiOffset = block.At(ansiField).Read<quint32>();
    return ansiOffset != 0 ? ReadAnsiTerminated(block.At(ansiOffset)) : QString();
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

QString ReadCountedText(TByteReader& reader, bool unicode)
{
    const auto length = reader.Read<quint16>();
    return unicode ? reader.ReadUtf16(length) : DecodeText(reader.ReadBytes(length));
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
    if (flags & HasIdList)
        reader.Skip(reader.Read<quint16>());
    if (flags & HasLinkInfo)
        shortcut.Target = PathOfLinkInfo(ReadBlock(reader));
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
