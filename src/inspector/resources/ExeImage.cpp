#include "inspector/resources/ExeImage.h"

#include "platform/Files.h"

namespace {

constexpr int HeadersPointer = 0x3C;
constexpr int HeadersSize = 248;
constexpr int SectionCountField = 6;
constexpr int OptionalHeaderSizeField = 20;
constexpr int OptionalHeaderStart = 24;
constexpr int SectionHeaderSize = 40;
constexpr int SectionNameSize = 8;
constexpr int VirtualAddressField = 12;
constexpr int FileOffsetField = 20;
constexpr int AllowanceFactor = 4;

} // namespace

TExeImage::TExeImage(TComponent* owner, const QString& fileName)
    : TComponent(owner)
    , FFile(fileName)
{
    Map();
    CheckHeaders();
    FAllowance = AllowanceFactor * FView.size();
}

TResourceList* TExeImage::Resources()
{
    if (!FResources) {
        const std::optional<TSection> section = ReadingExe([this] { return FindSection(QLatin1String(".rsrc")); });
        if (!section)
            throw EExeError("No resources in this file.");
        FSection = *section;
        FResources = MakeOwned<TResourceList>(this, TResourceDirectory());
    }
    return FResources.get();
}

void TExeImage::Map()
{
    if (!FileExists(FileName()) || !FFile.open(QIODevice::ReadOnly))
        throw EExeError("Couldn't open: " + FileName());
    const qint64 size = FFile.size();
    if (size == 0)
        throw EExeError("CreateFileMapping failed");
    const uchar* view = FFile.map(0, size);
    if (!view)
        throw EExeError("MapViewOfFile failed");
    FView = QByteArrayView(view, size);
}

void TExeImage::CheckHeaders()
{
    if (!FView.startsWith("MZ"))
        throw EExeError("unrecognized file format");
    const TByteReader file(FView);
    if (file.Size() >= HeadersSize)
        FHeaders = file.At(HeadersPointer).Read<quint32>();
    if (FHeaders + HeadersSize > file.Size() || file.At(FHeaders).ReadBytes(4) != QByteArrayView("PE\0\0", 4))
        throw EExeError("Not a PE (WIN32 Executable) file");
}

std::optional<TExeImage::TSection> TExeImage::FindSection(QLatin1String name) const
{
    const TByteReader file(FView);
    const auto optionalHeaderSize = file.At(FHeaders + OptionalHeaderSizeField).Read<quint16>();
    TByteReader table = file.At(FHeaders + OptionalHeaderStart + optionalHeaderSize);
    for (int left = file.At(FHeaders + SectionCountField).Read<quint16>(); left > 0; --left) {
        const TByteReader header(table.ReadBytes(SectionHeaderSize));
        const char* paddedName = header.At(0).ReadBytes(SectionNameSize).data();
        if (name.compare(QLatin1String(paddedName, qstrnlen(paddedName, SectionNameSize)), Qt::CaseInsensitive) == 0)
            return TSection{header.At(FileOffsetField).Read<quint32>(), header.At(VirtualAddressField).Read<quint32>()};
    }
    return std::nullopt;
}

void TExeImage::Spend(qint64 bytes)
{
    FAllowance -= bytes;
    if (FAllowance < 0)
        throw EExeError();
}
