#pragma once

#include "toolkit/component/Component.h"

struct TShortcut;

/// Reads a shell link (".lnk") file into its properties. It never writes one.
class TShellLink : public TComponent {
    Q_OBJECT
    Q_PROPERTY(QString Path READ Path WRITE SetPath)
    Q_PROPERTY(QString Target READ Target MEMBER FTarget)
    Q_PROPERTY(QString WorkingDir READ WorkingDir MEMBER FWorkingDir)
    Q_PROPERTY(QString Description READ Description MEMBER FDescription)
    Q_PROPERTY(QString Arguments READ Arguments MEMBER FArguments)
    Q_PROPERTY(QString IconLocation READ IconLocation MEMBER FIconLocation)
    Q_PROPERTY(ushort HotKey READ HotKey MEMBER FHotKey)
    Q_PROPERTY(ushort ShowCmd READ ShowCmd MEMBER FShowCmd)
    Q_PROPERTY(ushort IconNumber READ IconNumber MEMBER FIconNumber)
    Q_PROPERTY(bool Update READ Update WRITE SetUpdate)

public:
    using TComponent::TComponent;

    /// Empties everything but Update.
    void Clear();
    /// A file that cannot be read as a link gives a message box and changes nothing. An empty name does nothing.
    void ReadLink(const QString& name);

    /// The link that was read last.
    QString Path() const { return FPath; }
    void SetPath(const QString& name) { ReadLink(name); }
    bool Update() const { return FUpdate; }
    /// Any value reads the link again and leaves Update true.
    void SetUpdate(bool);

    /// Where the target was found, else its path as the link stores it.
    QString Target() const { return FTarget; }
    QString WorkingDir() const { return FWorkingDir; }
    QString Description() const { return FDescription; }
    QString Arguments() const { return FArguments; }
    QString IconLocation() const { return FIconLocation; }
    /// The key in the low byte, its modifiers in the high byte.
    ushort HotKey() const { return FHotKey; }
    ushort ShowCmd() const { return FShowCmd; }
    ushort IconNumber() const { return FIconNumber; }

private:
    void Take(const QString& path, const TShortcut& shortcut);

    bool FUpdate = false;
    QString FPath;
    QString FTarget;
    QString FWorkingDir;
    QString FDescription;
    QString FArguments;
    QString FIconLocation;
    ushort FIconNumber = 0;
    ushort FShowCmd = 0;
    ushort FHotKey = 0;
};
