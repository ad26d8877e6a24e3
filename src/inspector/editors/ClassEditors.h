#pragma once

#include "toolkit/component/Persistent.h"

#include <QVariant>

// Editors for values that cannot be typed into a row. Those for fonts, pictures, bitmaps, string lists and data sets
// are there from the first use on.

/// Changes the object in place. The object may be freed while its editor is up.
using TClassEditorProc = std::function<void(TObject*)>;
using TTypeEditorProc = std::function<void(const QVariant&)>;

/// Replaces the editor of a class that has one.
void RegisterClassEditor(const QMetaObject& metaObject, TClassEditorProc editor);
/// Whether an editor is registered for the object's class or one of its ancestors.
bool HasClassEditor(const TObject* object);
/// Runs the first such editor to have been registered, if there is one.
void EditObject(TObject* object);

/// Replaces the editor of a type that has one. Letter case counts. "TFont" and "TColor" have theirs.
void RegisterTypeEditor(const QString& typeName, TTypeEditorProc editor);
/// Empty when there is none.
TTypeEditorProc FindTypeEditor(const QString& typeName);
