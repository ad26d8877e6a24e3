#pragma once

#include <QString>

/// Looks for a file or folder whose name may have been written on another system; a relative name is taken from
/// `baseDirectory`. A name that does not exist as written is tried with "\" as a separator and without regard to case.
/// Gives the absolute path that was found, else the name as written made absolute. An empty name stays empty.
QString FindFile(const QString& name, const QString& baseDirectory);
