#pragma once

#include "toolkit/component/Component.h"
#include "toolkit/component/ComponentText.h"

class TProperty;

/// Applies component text to live objects. Handlers are slots of the root; a reference names the root, one of its
/// components or, as "Form.Component", a component of one of the root's siblings. Every fault raises
/// EDescriptionError, and what was read before it stays.
class TReader {
public:
    /// `fileName` serves the error messages only.
    TReader(TComponent* root, const QString& fileName);

    /// Reads a whole description: sets the root's name and properties, creates its components, resolves the
    /// references, and calls Loaded on the components in their order and then on the root.
    void ReadRoot(const TTextObject& description);
    /// Sets properties of a component that has been loaded before, the root or one of its own.
    void ReadProperties(TComponent* component, const TTextProperties& properties);

    /// Whether some description is being read at this moment.
    static bool IsReading();

private:
    struct TReference {
        QPointer<TPersistent> Object;
        const TProperty* Property;
        const TTextProperty* Source;
    };

    void ReadObject(TComponent* component, const TTextObject& description);
    void ReadAll(TPersistent* object, const TTextProperties& properties);
    void ReadProperty(TPersistent* object, const TTextProperty& source);
    void ReadValue(TPersistent* object, const TProperty& property, const TTextProperty& source);
    void ResolveReferences();
    TComponent* FindReferenced(const QString& name) const;
    void At(int line, const QString& subject, const std::function<void()>& step) const;

    TComponent* FRoot;
    QString FFileName;
    QList<QPointer<TComponent>> FLoading;
    std::vector<TReference> FReferences;
};

/// Reads the description in a file or a compiled-in resource into the root.
void ReadComponentFile(TComponent* root, const QString& fileName);
/// The same for a description that is at hand.
void ReadComponentText(TComponent* root, QStringView text, const QString& fileName = "description");
