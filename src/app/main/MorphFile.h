#pragma once

#include "platform/IniFile.h"
#include "toolkit/widgets/Form.h"

#include <QImage>
#include <QMap>

// A morph on disk: an INI file, and beside it a folder of bitmaps. It may come from a stranger, so pictures are never
// reached through symbolic links, and together they are no larger than any window could need.

/// By their file names without ".bmp".
using TMorphPictures = QMap<QString, QImage>;

inline const QString MaskPicture = "Mask";
inline const QString BackgroundPicture = "PPicture";
inline const QString LogoPicture = "MorphLogo";

/// The keys that describe the window itself.
struct TMorphFrame {
    TForm::TFormBorderStyle BorderStyle = TForm::bsSingle;
    /// The outer size; a side that is not above 0 is not given.
    QSize Size;
};

/// Where the dialogs start. It need not exist.
QString MorphDirectory();
/// The morph's path up to the first occurrence of its extension, followed by ".DAT".
QString PictureDirectoryOf(const QString& morphFile);

/// Raises EFileError unless the file is there, can be read and has a size that a morph can have.
void CheckMorphFile(const QString& morphFile);
/// The mask, the background, and those of `optional` that the morph-info list in the section names, as far as their
/// files exist. One that cannot be used raises an error that names its file.
TMorphPictures ReadMorphPictures(TIniFile& morph, const QString& section, const QStringList& optional);
/// Creates the folder. The mask gets 1 bit per pixel. Pictures that no load would take raise an error.
void WriteMorphPictures(const QString& morphFile, const TMorphPictures& pictures);
/// The lines of the morph-info list for these pictures.
QStringList MorphInfoLines(const TMorphPictures& pictures);

TMorphFrame ReadMorphFrame(const TIniFile& morph, const QString& section);
void WriteMorphFrame(TIniFile& morph, const QString& section, const TMorphFrame& frame);

/// Gives a stored time back the blanks in front that line it up in its display.
QString PaddedTimeCaption(const QString& caption);
