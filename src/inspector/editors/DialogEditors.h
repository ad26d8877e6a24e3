#pragma once

#include "toolkit/graphics/Font.h"

#include <QVariant>

/// The font dialog. Apply changes the font at once, and a later Cancel does not take that back.
void EditFontProc(TFont* font);
/// The same for a value that holds a font object.
void EditFontByNameProc(const QVariant& value);
/// The colour dialog, started on the value. Nothing is handed back.
void EditColorProc(const QVariant& value);
