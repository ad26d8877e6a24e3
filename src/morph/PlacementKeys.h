#pragma once

#include "platform/CustomIniFile.h"
#include "toolkit/widgets/Form.h"

/// Such as "(1024x768)": positions are kept for each size of screen, and once more for any other.
QString ScreenSizeSuffix(const TForm* form);

/// Writes "Flags", "ShowCmd", "MinMaxPos" and "NormPos".
void WriteWindowPlacement(const TForm* form, TCustomIniFile& ini, const QString& section);
/// Only a sizeable form takes the stored size. "Flags" and "MinMaxPos" move nothing, because a minimised window has
/// no place and a maximised one gets its own from the form's size limits.
void ReadWindowPlacement(TForm* form, const TCustomIniFile& ini, const QString& section, bool readPosition,
                         bool readState);
