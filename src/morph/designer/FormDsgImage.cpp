#include "morph/designer/FormDsg.h"

#include "platform/Files.h"
#include "platform/Paths.h"
#include "platform/Text.h"
#include "toolkit/component/Property.h"
#include "toolkit/component/Reader.h"
#include "toolkit/component/Writer.h"
#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/MessageBoxes.h"

#include <QDir>
#include <QScopeGuard>

namespace {

bool Succeeds(const std::function<void()>& step)
{
    try {
        step();
        return true;
    } catch (const Exception&) {
        return false;
    }
}

/// Last first, so that each component that has hooked one of the form's events hands it back to the one before.
void FreeAllButDesigners(const TForm* form)
{
    const QList<TComponent*>& components = form->Components();
    const QList<QPointer<TComponent>> doomed(components.rbegin(), components.rend());
    for (const QPointer<TComponent>& component : doomed) {
        if (component && !qobject_cast<TFormDsg*>(component))
            component->Free();
    }
}

/// An image leaves out what stands at its default, but the form has read its description by now.
void ResetToDefaults(TForm* form)
{
    for (const TProperty& property : PropertiesOf(form)) {
        if (property.IsWritable() && property.Default())
            property.SetOrdinal(form, *property.Default());
    }
}

TTextProperties SizeOf(const TTextObject& image)
{
    TTextProperties size;
    std::ranges::copy_if(image.Properties, std::back_inserter(size), [](const TTextProperty& property) {
        return property.Path == u"Width" || property.Path == u"Height";
    });
    return size;
}

} // namespace

QString TFormDsg::ImageFile() const
{
    const QString base = FFileName.isEmpty() ? FForm->Name() : ExtractFileName(FFileName);
    return DataDirectory() + u'/' + ChangeFileExt(base, ".RFE");
}

void TFormDsg::FormDestroyHook(TObject* sender)
{
    const bool failed = FAutoSave && !Succeeds([this] {
                            QDir().mkpath(DataDirectory());
                            WriteFile(ImageFile(), WriteComponentText(FForm).toUtf8());
                        });
    Application().Guarded([&] { FSavedOnDestroy(sender); });
    if (failed)
        MessageBox("Error While Writing Form Image to Disk !!! ", FForm->Name(), mtWarning);
}

void TFormDsg::FormCreateHook(TObject* sender)
{
    const bool failed = FAutoSave && FileExists(ImageFile()) && !Succeeds([this] { ReadImage(); });
    if (failed)
        QFile::remove(ImageFile());
    Application().Guarded([&] { FSavedOnCreate(sender); });
    if (failed)
        MessageBox("Error While Loading Form Image from Disk !!! ", Name(), mtWarning);
}

void TFormDsg::ReadImage()
{
    const QString file = ImageFile();
    TTextObject image = ParseComponentText(DecodeText(ReadFile(file)), file);
    // The designers stay as they are, with their places in the chains of the form's events.
    std::erase_if(image.Children, [this](const TTextObject& child) { return child.ClassName == ClassName(this); });
    image.Name = FForm->Name();

    const auto findMenuAgain = qScopeGuard([this, name = FPopUpMenu ? FPopUpMenu->Name() : QString()] {
        if (!FPopUpMenu)
            FPopUpMenu = qobject_cast<TPopupMenu*>(FForm->FindComponent(name));
    });
    ResetToDefaults(FForm);
    FreeAllButDesigners(FForm);
    TReader reader(FForm, file);
    reader.ReadRoot(image);
    // A component may size the form while it is read, but the image's size has that in it already.
    reader.ReadProperties(FForm, SizeOf(image));
}
