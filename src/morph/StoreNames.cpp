#include "morph/StoreNames.h"

#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/RegIniFile.h"
#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Form.h"

namespace {

QString ProgramName()
{
    return ChangeFileExt(ExtractFileName(ProgramFile()), {});
}

} // namespace

QString DefaultSectionFor(const TComponent* component)
{
    if (!component)
        return {};
    if (qobject_cast<const TForm*>(component))
        return ClassName(component);
    if (const auto* control = qobject_cast<const TControl*>(component)) {
        if (const TForm* form = control->ParentForm())
            return ClassName(form) + control->Name();
        return control->Parent() ? control->Parent()->Name() + control->Name() : control->Name();
    }
    const auto* form = qobject_cast<const TForm*>(component->Owner());
    return form ? ClassName(form) + u'.' + component->Name() : component->Name();
}

QString DefaultIniFileName()
{
    return ProgramName() + ".INI";
}

QString DefaultRegistryKey()
{
    const QString company = RegistryCompanyName.isEmpty() ? QString() : RegistryCompanyName + u'\\';
    return "Software\\" + company + (RegistryKeyUsesTitle ? Application().Title() : ProgramName());
}

std::unique_ptr<TCustomIniFile> OpenStore(const QString& name, bool useRegistry)
{
    if (useRegistry)
        return std::make_unique<TRegIniFile>(name);
    return std::make_unique<TIniFile>(name);
}
