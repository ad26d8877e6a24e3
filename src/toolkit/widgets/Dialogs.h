#pragma once

#include "toolkit/component/Component.h"
#include "toolkit/graphics/Font.h"

class QFileDialog;

/// Asks for the names of files to open. Execute tells whether the user confirmed; otherwise nothing changes.
class TOpenDialog : public TComponent {
    Q_OBJECT
    /// Added to a name typed without extension; a "*" and a "." in front of it do not count.
    Q_PROPERTY(QString DefaultExt READ DefaultExt WRITE SetDefaultExt)
    /// Where the dialog starts, and afterwards the first name chosen.
    Q_PROPERTY(QString FileName READ FileName WRITE SetFileName)
    /// Pairs of a text and its patterns, all joined by "|"; patterns are joined by ";".
    Q_PROPERTY(QString Filter READ Filter WRITE SetFilter)
    /// Where the dialog starts, whatever FileName says.
    Q_PROPERTY(QString InitialDir READ InitialDir WRITE SetInitialDir)
    Q_PROPERTY(TOpenOptions Options READ Options WRITE SetOptions)
    Q_PROPERTY(QString Title READ Title WRITE SetTitle)
    Q_CLASSINFO("Defaults", "Options=[]")

public:
    /// No dialog has a read-only box, changes the current directory or takes a folder that does not exist, so three
    /// of these hold whether or not they are set.
    enum TOpenOption {
        ofOverwritePrompt = 1,
        ofHideReadOnly = 2,
        ofNoChangeDir = 4,
        ofAllowMultiSelect = 8,
        ofPathMustExist = 16,
        ofFileMustExist = 32,
    };
    Q_DECLARE_FLAGS(TOpenOptions, TOpenOption)
    Q_FLAG(TOpenOptions)

    using TComponent::TComponent;

    bool Execute();

    QString DefaultExt() const { return FDefaultExt; }
    void SetDefaultExt(const QString& extension) { FDefaultExt = extension; }
    QString Filter() const { return FFilter; }
    void SetFilter(const QString& filter) { FFilter = filter; }
    QString FileName() const { return FFileName; }
    void SetFileName(const QString& fileName) { FFileName = fileName; }
    /// All the names chosen.
    QStringList Files() const { return FFiles; }
    QString InitialDir() const { return FInitialDir; }
    void SetInitialDir(const QString& directory) { FInitialDir = directory; }
    TOpenOptions Options() const { return FOptions; }
    void SetOptions(TOpenOptions options) { FOptions = options; }
    QString Title() const { return FTitle; }
    void SetTitle(const QString& title) { FTitle = title; }

protected:
    virtual void SetMode(QFileDialog& dialog) const;

private:
    QString FDefaultExt;
    QString FFilter;
    QString FFileName;
    QStringList FFiles;
    QString FInitialDir;
    QString FTitle;
    TOpenOptions FOptions;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TOpenDialog::TOpenOptions)

class TSaveDialog : public TOpenDialog {
    Q_OBJECT

public:
    using TOpenDialog::TOpenDialog;

protected:
    void SetMode(QFileDialog& dialog) const override;
};

/// Starts with a filter for all that TPicture reads, and takes only a file that exists.
class TOpenPictureDialog : public TOpenDialog {
    Q_OBJECT
    Q_CLASSINFO("Defaults", "Options=[ofFileMustExist]")

public:
    explicit TOpenPictureDialog(TComponent* owner = nullptr);
};

class TSavePictureDialog : public TSaveDialog {
    Q_OBJECT

public:
    explicit TSavePictureDialog(TComponent* owner = nullptr);
};

class TColorDialog : public TComponent {
    Q_OBJECT
    Q_PROPERTY(TColor Color READ Color WRITE SetColor)
    Q_CLASSINFO("Defaults", "Color=clBlack")

public:
    using TComponent::TComponent;

    bool Execute();

    TColor Color() const { return FColor; }
    void SetColor(TColor color) { FColor = color; }

private:
    TColor FColor = clBlack;
};

/// Chooses a font's family, size and style. Font takes the choice at OK and at Apply.
class TFontDialog : public TComponent {
    Q_OBJECT
    Q_PROPERTY(TFont* Font READ Font WRITE SetFont)
    /// With a handler, the dialog has an Apply button.
    Q_PROPERTY(TNotifyEvent OnApply MEMBER OnApply)

public:
    using TComponent::TComponent;

    bool Execute();

    TFont* Font() { return &FFont; }
    void SetFont(const TFont* font) { FFont.Assign(font); }

    TNotifyEvent OnApply;

private:
    TFont FFont;
};
