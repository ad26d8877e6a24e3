#include "inspector/editors/ClassEditors.h"

#include "inspector/editors/DataSetEditor.h"
#include "inspector/editors/DialogEditors.h"
#include "inspector/editors/PictureEditor.h"
#include "inspector/editors/StringListEditor.h"

namespace {

struct TClassEditor {
    const QMetaObject* Class;
    TClassEditorProc Edit;
};

template <typename T>
TClassEditor EditorOf(void (*edit)(T*))
{
    return {&T::staticMetaObject, [edit](TObject* object) { edit(As<T>(object)); }};
}

std::vector<TClassEditor>& ClassEditorTable()
{
    static std::vector table{EditorOf(EditFontProc), EditorOf(EditPictureProc), EditorOf(EditBitmapProc),
                             EditorOf(EditStringsProc), EditorOf(EditDataSetProc)};
    return table;
}

QHash<QString, TTypeEditorProc>& TypeEditorTable()
{
    static QHash<QString, TTypeEditorProc> table{{"TFont", EditFontByNameProc}, {"TColor", EditColorProc}};
    return table;
}

TClassEditorProc FindClassEditor(const TObject* object)
{
    for (const TClassEditor& editor : ClassEditorTable()) {
        if (editor.Class->cast(object))
            return editor.Edit;
    }
    return nullptr;
}

} // namespace

void RegisterClassEditor(const QMetaObject& metaObject, TClassEditorProc editor)
{
    std::vector<TClassEditor>& table = ClassEditorTable();
    if (const auto found = std::ranges::find(table, &metaObject, &TClassEditor::Class); found != table.end())
        found->Edit = std::move(editor);
    else
        table.push_back({&metaObject, std::move(editor)});
}

bool HasClassEditor(const TObject* object)
{
    return FindClassEditor(object) != nullptr;
}

void EditObject(TObject* object)
{
    if (const TClassEditorProc edit = FindClassEditor(object))
        edit(object);
}

void RegisterTypeEditor(const QString& typeName, TTypeEditorProc editor)
{
    TypeEditorTable().insert(typeName, editor);
}

TTypeEditorProc FindTypeEditor(const QString& typeName)
{
    return TypeEditorTable().value(typeName);
}
