#include "platform/Files.h"

#include "platform/Exception.h"
#include "platform/Text.h"

#include <QFileInfo>
#include <QSaveFile>

#include <sys/stat.h>

namespace {

constexpr qint64 MaxFileSize = qint64(256) * 1024 * 1024;

} // namespace

bool FileExists(const QString& fileName)
{
    if (fileName.startsWith(u':'))
        return QFileInfo(fileName).isFile();
    // QFileInfo takes several times as long, and a playlist asks for each of its songs.
    struct stat status = {};
    return !fileName.contains(QChar::Null) && stat(QFile::encodeName(fileName).constData(), &status) == 0
           && S_ISREG(status.st_mode);
}

QByteArray ReadFile(const QString& fileName)
{
    QFile file(fileName);
    if (!FileExists(fileName) || file.size() > MaxFileSize || !file.open(QIODevice::ReadOnly))
        throw EFileError(QString("Cannot open file %1").arg(fileName));
    QByteArray content = file.read(file.size());
    if (file.error() != QFile::NoError)
        throw EFileError(QString("Cannot read file %1").arg(fileName));
    return content;
}

QStringList ReadLines(const QString& fileName)
{
    return SplitLines(DecodeText(ReadFile(fileName)));
}

void WriteFile(const QString& fileName, QByteArrayView content)
{
    // Unbuffered, because QSaveFile::commit overlooks a failure of its last flush and would install a cut-off file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        throw EFileError(QString("Cannot create file %1").arg(fileName));
    if (file.write(content.data(), content.size()) != content.size() || !file.commit())
        throw EFileError(QString("Unable to write to %1").arg(fileName));
}

void WriteLines(const QString& fileName, const QStringList& lines)
{
    WriteFile(fileName, JoinLines(lines).toUtf8());
}
