#pragma once

#include <QStringList>

/// Whether the name is that of a regular file, of a link to one, or of a compiled-in resource.
bool FileExists(const QString& fileName);

/// The whole of a regular file or a compiled-in resource. Raises EFileError; a device, a pipe and a file too large
/// to be a playlist, a picture or settings count as unreadable.
QByteArray ReadFile(const QString& fileName);
QStringList ReadLines(const QString& fileName);

/// Puts the new content in place in one step, so that a failure (EFileError) leaves the old file whole.
void WriteFile(const QString& fileName, QByteArrayView content);
void WriteLines(const QString& fileName, const QStringList& lines);
