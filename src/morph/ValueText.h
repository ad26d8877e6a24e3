#pragma once

#include "toolkit/component/Property.h"

// The text that settings files and morphs hold for a value that is no object.

/// Empty for the kinds that are not stored.
QString ValueToText(const TObject* object, const TProperty& property);
/// A text that means nothing leaves the property as it is, except that an integer becomes 0. Passes on the error of a
/// property that refuses the value.
void SetValueFromText(TObject* object, const TProperty& property, const QString& text);

/// Puts the symbols U+240D and U+240A in the place of CR and LF. Unlike an escape character, they leave the meaning
/// of all other values alone, paths with "\" among them.
QString HideLineBreaks(QString text);
QString RestoreLineBreaks(QString text);
