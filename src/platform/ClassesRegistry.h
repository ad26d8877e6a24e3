#pragma once

#include "platform/Registry.h"

/// The registry of file types. Make one for each question or change: it keeps the answers that it got.
///
/// The keys ".mp3", ".pls", ".m3u", ".html", ".htm" and "mailto" tell what the desktop does. Each exists when the
/// desktop has an application for it, and its default value names a type key, whose "shell\open\command" is that
/// application's program and " %1". The type key is the one that was written where Quor's own registration is in force,
/// and is otherwise named after the application's desktop entry.
///
/// All other keys are kept in a file beside the settings.
class TClassesRegistry : public TRegistry {
public:
    TClassesRegistry();

    bool KeyExists(const QString& key) const override;
    QStringList SubKeys(const QString& key) const override;
    QStringList ValueNames(const QString& key) const override;
    std::optional<QString> ReadString(const QString& key, const QString& name = {}) const override;
    void WriteString(const QString& key, const QString& name, const QString& value) override;
    void DeleteKey(const QString& key) override;
    void Flush() override;
    /// Sets the default application of each song or playlist extension that was written through this object.
    void NotifyAssociationsChanged() override;

private:
    const TRegistry& SourceOf(const QString& key) const;
    bool AskDesktop(const QString& root) const;
    QString StoredProgram(const QString& extension) const;
    QStringList StoredMimeTypes() const;

    TFileRegistry FStored;
    QStringList FWrittenRoots;
    mutable TMemoryRegistry FDesktop;
    /// By the lower-case first name of a key: whether FDesktop answers for it.
    mutable QHash<QString, bool> FFromDesktop;
};
