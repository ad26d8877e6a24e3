/*
 * Keeps an association in a file as a record of fixed size, made of 256-byte text fields and
 * single bytes. Saving writes all the properties, but loading takes just two of them by their
 * offsets and leaves the rest to ReadFromRegistry. The offsets follow from the order in which
 * SaveToRecordFile joins the fields, so the two must change together.
 */
#include "desktop/FTShell.h"

#include "platform/ByteReader.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "toolkit/widgets/MessageBoxes.h"

namespace {

constexpr qsizetype TextFieldSize = 256;
constexpr qsizetype ExtensionOffset = 256;
// Six text fields and the ShowInNew byte come before it: 6 * 256 + 1 = 1537. QuickView follows as
// the last byte.
constexpr qsizetype ParamPosOffset = 1537;
constexpr qsizetype RecordSize = 1539;

bool ContinuesCharacter(char utf8)
{
    return (utf8 & 0xC0) == 0x80;
}

/// A length byte, as many whole characters as fit, and padding.
QByteArray TextField(const QString& text)
{
    const QByteArray bytes = text.toUtf8();
    qsizetype length = std::min(bytes.size(), TextFieldSize - 1);
    // bytes[length] is the first byte left out. If a two-byte character fills 254 and 255, the
    // length drops from 255 to 254 and the character goes whole.
    while (length < bytes.size() && ContinuesCharacter(bytes[length]))
        --length;
    return (char(length) + bytes.first(length)).leftJustified(TextFieldSize, '\0');
}

QString ReadTextField(TByteReader reader)
{
    return DecodeText(reader.ReadBytes(reader.Read<quint8>()));
}

void ReportUnopened(const QString& fileName)
{
    MessageDlg("Could not open " + fileName, mtError);
}

} // namespace

bool TFTShell::SaveToRecordFile(const QString& fileName)
{
    try {
        WriteFile(fileName, TextField(FKeyName) + TextField(FExtension) + TextField(FIconPath) + TextField(FTypeName)
                                + char(FShowInNew) + TextField(FPathToApp) + TextField(FShellCommands) + char(FParamPos)
                                + char(FQuickView));
        return true;
    } catch (const EFileError&) {
        ReportUnopened(fileName);
        return false;
    }
}

bool TFTShell::LoadFromRecordFile(const QString& fileName)
{
    QByteArray record;
    try {
        record = ReadFile(fileName);
    } catch (const EFileError&) {
        ReportUnopened(fileName);
        return false;
    }
    // Tested before any field is set, so a short file changes nothing.
    if (record.size() < RecordSize)
        return false;
    const TByteReader reader(record);
    FExtension = ReadTextField(reader.At(ExtensionOffset));
    FParamPos = reader.At(ParamPosOffset).Read<quint8>() == ppAfter ? ppAfter : ppBefore;
    return ReadFromRegistry();
}
