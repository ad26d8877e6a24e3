#pragma once

#include <QStringList>

#include <optional>

/// A program as the desktop knows it.
struct TDesktopApplication {
    /// The name of its desktop entry, such as "quor.desktop".
    QString Id;
    QString Name;
    /// The program file, as an absolute path.
    QString Program;
    QString Icon;
};

inline constexpr QStringView QuorEntryId = u"quor.desktop";

std::optional<TDesktopApplication> FindApplication(const QString& id);
/// The program that opens files of a MIME type now.
std::optional<TDesktopApplication> DefaultApplication(const QString& mimeType);

/// Gives the user a desktop entry for Quor that starts `program`. Raises an error when the desktop cannot use it.
void InstallQuorEntry(const QString& program, const QStringList& mimeTypes);
/// Returns when DefaultApplication gives the new answer. Raises an error when the desktop keeps another.
void SetDefaultApplication(const QString& mimeType, const QString& id);
