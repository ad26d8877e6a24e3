#pragma once

#include <QString>

/// The running program's file, as an absolute path.
QString ProgramFile();

// The directories below come without a closing "/" and need not exist yet.

QString ProgramDirectory();
/// Where an installed Quor keeps its libraries: "../lib/quor" from the program file.
QString SystemDirectory();
/// Where a settings file with a bare name lives.
QString SettingsDirectory();
/// Where Quor keeps what it makes: morphs and form images.
QString DataDirectory();

/// What follows the last "/".
QString ExtractFileName(const QString& path);
/// Everything up to and including the last "/".
QString ExtractFilePath(const QString& path);
/// The file name's last "." and what follows it; empty when it has none.
QString ExtractFileExt(const QString& path);
QString ChangeFileExt(const QString& path, const QString& extension);
/// The absolute form of a name, with its case and its links kept. An empty name stays empty.
QString ExpandFileName(const QString& name);
