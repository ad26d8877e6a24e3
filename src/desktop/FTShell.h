#pragma once

#include "platform/Registry.h"
#include "toolkit/component/Component.h"

/// The association of one file extension with the program that opens it.
class TFTShell : public TComponent {
    Q_OBJECT
    // The order counts. Writing Extension loads all others from the registry, so of a description's values only
    // those after it hold.
    Q_PROPERTY(QString IconPath READ IconPath WRITE SetIconPath)
    Q_PROPERTY(bool ShowInNew READ ShowInNew WRITE SetShowInNew)
    Q_PROPERTY(QString TypeName READ TypeName WRITE SetTypeName)
    Q_PROPERTY(QString PathToApp READ PathToApp WRITE SetPathToApp)
    Q_PROPERTY(QString Extension READ Extension WRITE SetExtension)
    Q_PROPERTY(QString KeyName READ KeyName WRITE SetKeyName)
    Q_PROPERTY(bool QuickView READ QuickView WRITE SetQuickView)
    Q_PROPERTY(QString ShellCommands READ ShellCommands WRITE SetShellCommands)
    Q_PROPERTY(TParamPos ParamPos READ ParamPos WRITE SetParamPos)

public:
    /// Whether a verb's parameters stand before or after the file.
    enum TParamPos { ppBefore, ppAfter };
    Q_ENUM(TParamPos)

    using TComponent::TComponent;

    /// Works on this registry from now on, in place of the desktop's file types.
    void UseRegistry(std::shared_ptr<TRegistry> registry) { FOwnRegistry = std::move(registry); }

    /// The program that opens Extension now; the type's description when it has no open command; else empty.
    QString GetAssociatedApp();
    /// Loads the association of Extension. Without one it clears the properties and gives false.
    bool ReadFromRegistry();
    /// The verb list of the type KeyName, without "open".
    QString ReadShellCommands() const;
    bool HasClassesKey(const QString& key) const;

    bool CanRegister() const;
    /// Writes the association and tells the desktop, if CanRegister. A refusal raises an error.
    void Register();
    void WriteAssociation(const QString& extension, const QString& program, const QString& iconPath,
                          const QString& keyName, const QString& typeName, bool showInNew);
    void WriteShellCommand(const QString& program, const QString& verb, const QString& parameters);
    /// Raises ERegistryException.
    static void WriteRegValue(TRegistry& root, const QString& key, const QString& name, const QString& value);

    /// A file that cannot be written or read in full gives false and changes nothing.
    virtual bool SaveToRecordFile(const QString& fileName);
    /// Takes Extension and ParamPos from the file, and the rest from the registry.
    virtual bool LoadFromRecordFile(const QString& fileName);
    /// Copies the extension's key to one below the prefix.
    virtual bool SaveToKey(const QString& prefix);
    /// Registers the association that SaveToKey kept there.
    virtual bool LoadFromKey(const QString& prefix);

    /// A file and, after a ",", the number of an icon in it.
    QString IconPath() const { return FIconPath; }
    void SetIconPath(const QString& path) { FIconPath = path; }
    bool ShowInNew() const { return FShowInNew; }
    void SetShowInNew(bool show) { FShowInNew = show; }
    /// The type's description.
    QString TypeName() const { return FTypeName; }
    void SetTypeName(const QString& name) { FTypeName = name; }
    QString PathToApp() const { return FPathToApp; }
    void SetPathToApp(const QString& path) { FPathToApp = path; }
    QString Extension() const { return FExtension; }
    void SetExtension(const QString& extension);
    /// The name of the type's key.
    QString KeyName() const { return FKeyName; }
    void SetKeyName(const QString& name) { FKeyName = name; }
    bool QuickView() const { return FQuickView; }
    void SetQuickView(bool quickView) { FQuickView = quickView; }
    /// The extra verbs, each as "verb|parameters,".
    QString ShellCommands() const { return FShellCommands; }
    void SetShellCommands(const QString& commands) { FShellCommands = commands; }
    TParamPos ParamPos() const { return FParamPos; }
    void SetParamPos(TParamPos position) { FParamPos = position; }

private:
    /// The registry for one operation. The steps inside it share it; the next operation asks the desktop afresh.
    std::shared_ptr<TRegistry> OpenClasses() const;
    void NormaliseExtension();
    void ClearAssociation();
    QString ExtensionBelow(const QString& prefix) const;

    QString FIconPath;
    bool FShowInNew = false;
    QString FTypeName;
    QString FPathToApp;
    QString FExtension;
    QString FKeyName;
    bool FQuickView = false;
    QString FShellCommands;
    TParamPos FParamPos = ppBefore;
    std::shared_ptr<TRegistry> FOwnRegistry;
    mutable std::weak_ptr<TRegistry> FOpenRegistry;
};
