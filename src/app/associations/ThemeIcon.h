#pragma once

#include <QString>

// The program's icon as the desktop looks it up for Quor's entry: "quor" in the icon theme "hicolor".

/// Writes each picture of `artFolder` to its place below a data folder such as "/usr/share". False at a failure.
bool WriteThemeIcon(const QString& artFolder, const QString& dataFolder);

/// Puts the icon into the user's own theme, unless Quor's installation has brought it. An entry works without its
/// icon, so a failure is no error.
void ProvideThemeIcon();
