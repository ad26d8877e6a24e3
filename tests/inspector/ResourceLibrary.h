#pragma once

#include <QString>

/// Compiles a resource script into a 32-bit library called TempPath(name), and gives that path.
/// The script finds its files among those of MakeFile.
QString MakeResourceLibrary(const QString& name, const QByteArray& script);
