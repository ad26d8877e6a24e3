#include "inspector/resources/TextResources.h"

#include "inspector/resources/ExeError.h"
#include "platform/ByteReader.h"
#include "toolkit/component/Strings.h"

namespace {

constexpr int StringsPerBlock = 16;
constexpr int MenuHeaderSize = 4;
constexpr quint16 PopupFlag = 0x10;
constexpr quint16 EndFlag = 0x80;
constexpr int MaxNestLevel = 64;

QString ReadMenuLine(TByteReader& data, bool isPopup)
{
    if (isPopup)
        return QString("POPUP \"%1\"").arg(data.ReadUtf16Terminated());
    const QString command = QString::number(data.Read<quint16>());
    const QString text = data.ReadUtf16Terminated();
    return text.isEmpty() ? "MENUITEM SEPARATOR" : QString("MENUITEM \"%1\",  %2").arg(text, command);
}

/// Reads up to the level's last item, which for a pop-up includes all that it holds.
void ReadMenuLevel(TByteReader& data, int nestLevel, QStringList& lines)
{
    if (nestLevel > MaxNestLevel)
        throw EExeError();
    const auto indent = [](int level) { return QString(qsizetype(2) * std::max(level, 0), u' '); };
    while (!data.AtEnd()) {
        const auto flags = data.Read<quint16>();
        lines.append(indent(nestLevel) + ReadMenuLine(data, flags & PopupFlag));
        if (flags & PopupFlag)
            ReadMenuLevel(data, nestLevel + 1, lines);
        if (flags & EndFlag)
            return lines.append(indent(nestLevel - 1) + "ENDPOPUP");
    }
}

} // namespace

void TTextResource::AssignTo(TPersistent* destination) const
{
    if (auto* strings = qobject_cast<TStrings*>(destination))
        strings->SetLines(ReadingExe([this] { return ReadLines(TByteReader(RawData())); }));
    else
        TResourceItem::AssignTo(destination);
}

QStringList TStringResource::ReadLines(TByteReader data) const
{
    const qint64 first = (qint64(Entry().Number.value_or(1)) - 1) * StringsPerBlock;
    QStringList lines;
    for (int index = 0; index < StringsPerBlock; ++index) {
        if (const QString text = data.ReadUtf16(data.Read<quint16>()); !text.isEmpty())
            lines.append(QString("%1,  \"%2\"").arg(QString::number(first + index), text));
    }
    return lines;
}

QStringList TMenuResource::ReadLines(TByteReader data) const
{
    QStringList lines;
    data.Skip(MenuHeaderSize);
    ReadMenuLevel(data, 0, lines);
    return lines;
}
