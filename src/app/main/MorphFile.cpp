/*
 * Reads and writes what a morph keeps outside the form storages: its pictures, the list of their
 * names, and the window's border and size. The pictures are bitmap files in a .DAT directory named
 * after the morph file. On both ways each path goes through FindEntry, which refuses symbolic
 * links, and each image through a TPictureBudget, which throws once the morph asks for too much.
 * CheckMorphFile is meant to run before the morph file is parsed.
 */
#include "app/main/MorphFile.h"

#include "morph/PropsStorage.h"
#include "platform/Files.h"
#include "platform/FindFile.h"
#include "platform/Paths.h"
#include "toolkit/widgets/Frame.h"

#include <QDir>

#include <span>

namespace {

/// More than all keys take with values of the greatest length.
constexpr qint64 MaxFileSize = qint64(4) * 1024 * 1024;
/// A mask and a background of the largest window.
constexpr qint64 MaxPixels = qint64(2) * 4096 * 4096;
/// A shape goes to the window system as a list of runs. Not many more make it stall, and then lose the window.
constexpr qint64 MaxMaskEdges = 30'000;

QString FileNameOf(const QString& picture)
{
    return picture + ".bmp";
}

/// The entry of the directory with that name, in whatever letter case it has there.
QString FindEntry(const QString& directory, const QString& name)
{
    // A hit counts only if it lies directly in the directory, which must end in "/". Otherwise the
    // name is used as given, so the path returned need not exist.
    const QString found = FindFile(name, directory);
    const QString path = ExtractFilePath(found) == directory ? found : directory + name;
    if (QFileInfo(path).isSymLink())
        throw EFileError(QString("A morph cannot use the symbolic link %1").arg(path));
    return path;
}

/// With a closing "/".
QString FindPictureDirectory(const QString& morphFile)
{
    // Only the last part of the path is matched regardless of case; the directories above it are
    // taken as they stand.
    const QString directory = PictureDirectoryOf(morphFile);
    return FindEntry(ExtractFilePath(directory), ExtractFileName(directory)) + u'/';
}

/// How often a row passes from what is kept to what is cut away, or back.
qint64 CountEdges(const QImage& mask)
{
    // The conversion gives all pixels one format, so that they can be compared as plain numbers.
    const QImage image = mask.convertToFormat(QImage::Format_RGB32);
    // The colour of the bottom right pixel marks what is cut away.
    const QRgb key = image.pixel(image.rect().bottomRight());
    qint64 edges = 0;
    for (int y = 0; y < image.height(); ++y) {
        const std::span row(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width());
        // Each pixel is compared with its left neighbour. A row of key, red, blue, key has 2
        // edges, since red and blue are both kept.
        for (std::size_t x = 1; x < row.size(); ++x)
            edges += (row[x - 1] == key) != (row[x] == key) ? 1 : 0;
    }
    return edges;
}

/// Keeps count of one morph's pictures.
class TPictureBudget {
public:
    void Spend(const QString& picture, const QImage& image, const QString& path)
    {
        // Widened before multiplying, so that large sides cannot overflow an int. The sum runs
        // over all pictures: a mask and a background of 4096 x 4096 reach the limit exactly, and
        // one more glyph exceeds it.
        FPixels += qint64(image.width()) * image.height();
        if (FPixels > MaxPixels)
            throw EInvalidOperation(QString("Picture is too large for a morph: %1").arg(path));
        // Comes after the pixel check, so edges are counted only in a mask of bounded size.
        if (picture == MaskPicture && CountEdges(image) > MaxMaskEdges)
            throw EInvalidOperation(QString("Mask is too intricate for a window: %1").arg(path));
    }

private:
    qint64 FPixels = 0;
};

QImage ReadBitmap(const QString& path)
{
    TBitmap bitmap;
    bitmap.LoadFromFile(path);
    return bitmap.Image();
}

void WriteBitmap(const QString& path, const QImage& image, bool monochrome)
{
    TBitmap bitmap;
    bitmap.SetImage(image);
    bitmap.SetMonochrome(monochrome);
    // Each write waits for the disk, and most saves change no picture.
    const QByteArray bytes = bitmap.SaveToData();
    const QFileInfo file(path);
    // The sizes are compared first, which saves reading a file that must differ. A missing or
    // unreadable file goes straight to WriteFile, which reports any failure.
    if (file.size() != bytes.size() || !file.isReadable() || ReadFile(path) != bytes)
        WriteFile(path, bytes);
}

} // namespace

QString MorphDirectory()
{
    return DataDirectory() + "/Morphs";
}

QString PictureDirectoryOf(const QString& morphFile)
{
    const QString path = ExpandFileName(morphFile);
    const QString extension = ExtractFileExt(path);
    return (extension.isEmpty() ? path : path.first(path.indexOf(extension))) + ".DAT";
}

// Throws for a directory, a missing or unreadable file, or one above 4 MiB; exactly 4 MiB still
// passes.
void CheckMorphFile(const QString& morphFile)
{
    const QFileInfo file(morphFile);
    if (!file.isFile() || !file.isReadable())
        throw EFileError(QString("Cannot open file %1").arg(morphFile));
    if (file.size() > MaxFileSize)
        throw EFileError(QString("File is too large for a morph: %1").arg(morphFile));
}

TMorphPictures ReadMorphPictures(TIniFile& morph, const QString& section, const QStringList& optional)
{
    TStringList listed;
    listed.SetSorted(true);
    // Read straight from the morph file, because LoadMorph restores the MorphInfo component only
    // later.
    listed.SetLines(TPropsStorage(morph, section).ReadLines("MorphInfo_Strings"));
    QStringList names{MaskPicture, BackgroundPicture};
    // An unlisted glyph is left out even if its bitmap exists, so a file remaining from an earlier
    // save does not come back.
    std::ranges::copy_if(optional, std::back_inserter(names),
                         [&listed](const QString& name) { return !listed.Value(name).isEmpty(); });

    const QString directory = FindPictureDirectory(morph.FileName());
    TPictureBudget budget;
    TMorphPictures pictures;
    for (const QString& name : std::as_const(names)) {
        // A missing bitmap is no error: the name just gets no entry in the result.
        if (const QString path = FindEntry(directory, FileNameOf(name)); QFileInfo::exists(path)) {
            pictures[name] = ReadBitmap(path);
            budget.Spend(name, pictures[name], path);
        }
    }
    return pictures;
}

// Works in two passes. All paths and limits are checked before the directory is made or a file
// written, so a rejected picture leaves the earlier save intact.
void WriteMorphPictures(const QString& morphFile, const TMorphPictures& pictures)
{
    const QString directory = FindPictureDirectory(morphFile);
    TPictureBudget budget;
    QMap<QString, QString> paths;
    for (const auto& [name, image] : pictures.asKeyValueRange()) {
        paths[name] = FindEntry(directory, FileNameOf(name));
        budget.Spend(name, image, paths[name]);
    }

    // Creates the last level only, and does nothing if the directory is already there.
    QDir().mkdir(directory);
    for (const auto& [name, image] : pictures.asKeyValueRange())
        WriteBitmap(paths[name], image, name == MaskPicture);
}

QStringList MorphInfoLines(const TMorphPictures& pictures)
{
    QStringList lines;
    for (const QString& name : pictures.keys()) {
        // These two are looked for on every load and need no line. Any other picture X is listed
        // as X=X.bmp.
        if (name != MaskPicture && name != BackgroundPicture)
            lines.append(name + u'=' + FileNameOf(name));
    }
    return lines;
}

TMorphFrame ReadMorphFrame(const TIniFile& morph, const QString& section)
{
    const int style = morph.ReadInteger(section, "BorderStyle", TForm::bsSingle);
    // A number outside the enumeration falls back to bsSingle and is never cast.
    const bool isKnown = style >= TForm::bsNone && style <= TForm::bsSizeToolWin;
    return {isKnown ? TForm::TFormBorderStyle(style) : TForm::bsSingle,
            {morph.ReadInteger(section, "FormWidth", -1), morph.ReadInteger(section, "FormHeight", -1)}};
}

void WriteMorphFrame(TIniFile& morph, const QString& section, const TMorphFrame& frame)
{
    // Only three styles are ever stored: none, tool window and single. Any other bordered style is
    // saved as single.
    const auto bordered = IsToolWindow(frame.BorderStyle) ? TForm::bsToolWindow : TForm::bsSingle;
    morph.WriteInteger(section, "BorderStyle", frame.BorderStyle == TForm::bsNone ? TForm::bsNone : bordered);
    morph.WriteInteger(section, "FormWidth", frame.Size.width());
    morph.WriteInteger(section, "FormHeight", frame.Size.height());
}

QString PaddedTimeCaption(const QString& caption)
{
    // The whole caption is replaced, whatever follows the colon.
    if (caption.startsWith(u':'))
        return "   :";
    // "12:34" becomes " 12:34", while "1:23" and "123:45" are returned unchanged. The size is
    // tested first, because caption[2] needs three characters.
    return caption.size() > 2 && caption[2] == u':' ? u' ' + caption : caption;
}
