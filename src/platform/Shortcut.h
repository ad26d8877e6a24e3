#pragma once

#include <QString>

/// What a shell link (".lnk") file holds.
struct TShortcut {
    QString Target;
    /// The target as seen from the link's folder.
    QString RelativePath;
    QString WorkingDir;
    QString Description;
    QString Arguments;
    QString IconLocation;
    qint32 IconNumber = 0;
    quint32 ShowCmd = 0;
    quint16 HotKey = 0;
};

/// Raises EReadError for data that is no shell link.
TShortcut ParseShortcut(QByteArrayView data);

/// Where the target is now: at its stored path, at the relative path or under its own name in the link's folder.
/// One that is found nowhere keeps its stored path. Network shares are never asked.
QString ResolveTarget(const TShortcut& shortcut, const QString& linkFolder);
