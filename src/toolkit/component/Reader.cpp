/*
 * Builds a tree of components from a parsed text description. ReadRoot names the root, then reads
 * properties and children depth first, with At adding the place in the text to errors. References
 * to components are only queued on the way, because they may name one that is created later, and
 * are set once the tree stands. Loaded is called after that, on the root last, and the loading
 * flags are cleared at the end even when an error ends the reading.
 */
#include "toolkit/component/Reader.h"

#include "platform/Files.h"
#include "platform/Text.h"
#include "toolkit/component/Classes.h"
#include "toolkit/component/Collection.h"
#include "toolkit/component/Property.h"

#include <QScopeGuard>
#include <QScopedValueRollback>

namespace {

using TKind = TTextValue::TKind;

// True while a ReadRoot runs. The rollback restores the earlier value, so a description read
// inside another does not clear it; ReadProperties leaves it alone.
bool Reading = false;

EInvalidOperation InvalidValue()
{
    return EInvalidOperation("Invalid property value");
}

template <typename T>
T Required(const std::optional<T>& value)
{
    if (!value)
        throw InvalidValue();
    return *value;
}

const TTextValue& Expect(const TTextValue& value, TKind kind)
{
    if (value.Kind != kind)
        throw InvalidValue();
    return value;
}

qint32 OrdinalOf(const TProperty& property, const TTextValue& value)
{
    if (property.Kind() == TPropertyKind::Set) {
        quint32 bits = 0;
        // Each name sets the bit of its ordinal, so members 0 and 2 give 5. An unknown member
        // fails the whole value, and repeating one changes nothing.
        for (const QString& member : Expect(value, TKind::Set).Items)
            bits |= 1U << Required(property.OrdinalOf(member));
        return qint32(bits);
    }
    if (property.Kind() == TPropertyKind::Char || property.Kind() == TPropertyKind::WideChar) {
        // The text must be exactly one UTF-16 unit; a character that needs a surrogate pair is
        // refused.
        if (Expect(value, TKind::String).Text.size() != 1)
            throw InvalidValue();
        return value.Text.front().unicode();
    }
    if (property.Kind() == TPropertyKind::Integer && value.Kind == TKind::Number)
        return Required(ParseInteger(value.Text));
    // Serves enumerations, and integers written by name. A number given for an enumeration fails
    // here because it is not an identifier.
    return Required(property.OrdinalOf(Expect(value, TKind::Identifier).Text));
}

void ReadDefined(const TFiler::TAccess<QByteArray>& access, const TTextValue& value)
{
    access.Read(Expect(value, TKind::Binary).Bytes);
}

void ReadDefined(const TFiler::TAccess<QStringList>& access, const TTextValue& value)
{
    access.Read(Expect(value, TKind::List).Items);
}

void ReadDefined(const TFiler::TAccess<QString>& access, const TTextValue& value)
{
    access.Read(Expect(value, TKind::String).Text);
}

void ReadDefinedProperty(TPersistent* object, const QString& name, const TTextValue& value)
{
    TFiler filer;
    object->DefineProperties(filer);
    // The object has just listed its extra properties in a fresh filer. The type of the matching
    // definition selects the ReadDefined overload, and with it the kind of value the text must
    // hold.
    for (const TFiler::TDefinition& definition : filer.Definitions()) {
        if (SameText(definition.Name, name))
            return std::visit([&](const auto& access) { ReadDefined(access, value); }, definition.Access);
    }
    throw EInvalidOperation("Property does not exist");
}

} // namespace

TReader::TReader(TComponent* root, const QString& fileName)
    : FRoot(root)
    , FFileName(fileName)
{
}

void TReader::ReadRoot(const TTextObject& description)
{
    const QScopedValueRollback reading(Reading, true);
    // Runs on every way out, before Reading is restored. The root is cleared separately because it
    // joins the list only after everything has been read, and the QPointers skip components that
    // were freed meanwhile.
    const auto endLoading = qScopeGuard([this] {
        FRoot->FLoading = false;
        for (const QPointer<TComponent>& component : std::exchange(FLoading, {})) {
            if (component)
                component->FLoading = false;
        }
    });

    FRoot->FLoading = true;
    // A second window of the same class goes without a name.
    if (!FRoot->Owner() || !FRoot->Owner()->FindComponent(description.Name))
        At(description.Line, description.Name, [&] { FRoot->SetName(description.Name); });
    ReadObject(FRoot, description);
    ResolveReferences();

    // Appended only now, so that the root's Loaded runs after those of its components and with the
    // references already set.
    FLoading.append(FRoot);
    for (const QPointer<TComponent>& component : std::as_const(FLoading)) {
        if (component)
            component->Loaded();
    }
}

void TReader::ReadProperties(TComponent* component, const TTextProperties& properties)
{
    // The references are resolved right away, so they can name only components that exist once
    // these properties are read.
    ReadAll(component, properties);
    ResolveReferences();
}

bool TReader::IsReading()
{
    return Reading;
}

void TReader::ReadObject(TComponent* component, const TTextObject& description)
{
    ReadAll(component, description.Properties);
    for (const TTextObject& childDescription : description.Children) {
        At(childDescription.Line, childDescription.Name, [&] {
            // Children at every depth are created with FRoot, and only their parent differs.
            // FindReferenced depends on this when it looks a plain name up in FRoot.
            TComponent* child = CreateComponent(childDescription.ClassName, FRoot);
            // Marked and listed before the name, parent and properties are set, so that the flag
            // is cleared again if one of those steps fails.
            child->FLoading = true;
            FLoading.append(child);
            child->SetName(childDescription.Name);
            child->SetParentComponent(component);
            ReadObject(child, childDescription);
        });
    }
}

void TReader::ReadAll(TPersistent* object, const TTextProperties& properties)
{
    for (const TTextProperty& property : properties)
        At(property.Line, property.Path, [&] { ReadProperty(object, property); });
}

void TReader::ReadProperty(TPersistent* object, const TTextProperty& source)
{
    QStringList path = source.Path.split(u'.');
    const QString name = path.takeLast();
    // Walks all but the last part of the path: for "Font.Color" it moves to the object in Font,
    // and Color is then set on that. A step that is not a class property, or that holds null, ends
    // in the error.
    for (const QString& step : std::as_const(path)) {
        const TProperty* holder = FindProperty(object, step);
        object = holder && holder->Kind() == TPropertyKind::Class ? holder->GetObject(object) : nullptr;
        if (!object)
            throw EInvalidOperation("Invalid property path");
    }

    // Published properties take precedence over those from DefineProperties with the same name.
    if (const TProperty* property = FindProperty(object, name))
        ReadValue(object, *property, source);
    else
        ReadDefinedProperty(object, name, source.Value);
}

void TReader::ReadValue(TPersistent* object, const TProperty& property, const TTextProperty& source)
{
    const TTextValue& value = source.Value;
    if (property.IsOrdinal()) {
        property.SetOrdinal(object, OrdinalOf(property, value));
    } else if (property.Kind() == TPropertyKind::Float) {
        property.SetFloat(object, Required(ParseFloat(Expect(value, TKind::Number).Text)));
    } else if (property.Kind() == TPropertyKind::Method) {
        // The current handler is fetched for its parameter list, which Bind needs for checking the
        // slot; its old binding is replaced. Slots are sought in the root, whichever object has
        // the event.
        THandler handler = property.GetHandler(object);
        handler.Bind(FRoot, Expect(value, TKind::Identifier).Text);
        property.SetHandler(object, handler);
    } else if (property.IsReference()) {
        Expect(value, TKind::Identifier);
        // Keeps pointers to the property and its source, so the description must outlive
        // ResolveReferences. The property pointer comes from the lasting list of PropertiesOf.
        FReferences.push_back({object, &property, &source});
    } else if (property.Kind() == TPropertyKind::Class) {
        const auto& items = Expect(value, TKind::Collection).Collection;
        // A class property given a value directly must hold a collection, or As raises an error.
        // The properties of other objects are reached by a dotted path instead.
        auto* collection = As<TCollection>(property.GetObject(object));
        collection->BeginUpdate();
        // Pairs BeginUpdate with EndUpdate even when reading an item fails.
        const auto endUpdate = qScopeGuard([collection] { collection->EndUpdate(); });
        // The items in the text replace those already present instead of adding to them.
        collection->Clear();
        for (const TTextProperties& item : items)
            ReadAll(collection->Add(), item);
    } else {
        property.SetString(object, Expect(value, TKind::String).Text);
    }
}

void TReader::ResolveReferences()
{
    // Empties the queue before working through it, so no reference is resolved twice, even if one
    // fails and the rest are dropped.
    for (const TReference& reference : std::exchange(FReferences, {})) {
        At(reference.Source->Line, reference.Source->Path, [&] {
            if (reference.Object)
                reference.Property->SetObject(reference.Object, FindReferenced(reference.Source->Value.Text));
        });
    }
}

TComponent* TReader::FindReferenced(const QString& name) const
{
    if (SameText(name, u"nil"))
        return nullptr;

    // "Other.Button" looks for Other in the root's owner, then for Button in Other. Without a dot
    // the index is -1, so sliced(0) below keeps the whole name and the search stays in the root.
    const qsizetype dot = name.indexOf(u'.');
    const TComponent* owner = FRoot;
    if (dot >= 0)
        owner = FRoot->Owner() ? FRoot->Owner()->FindComponent(name.first(dot)) : nullptr;
    if (TComponent* component = owner ? owner->FindComponent(name.sliced(dot + 1)) : nullptr)
        return component;
    // The root's own name is tried only after its components, so a component of that name wins.
    if (SameText(name, FRoot->Name()))
        return FRoot;
    throw EInvalidOperation(QString("There is no component %1").arg(name));
}

/// Runs a step, and gives an error of it the place in the text, unless a deeper step has done so.
void TReader::At(int line, const QString& subject, const std::function<void()>& step) const
{
    try {
        step();
    } catch (const EDescriptionError&) {
        throw;
    } catch (const Exception& error) {
        throw EDescriptionError(FFileName, line, subject, error.Message());
    }
}

void ReadComponentFile(TComponent* root, const QString& fileName)
{
    ReadComponentText(root, DecodeText(ReadFile(fileName)), fileName);
}

void ReadComponentText(TComponent* root, QStringView text, const QString& fileName)
{
    // The parsed description is a temporary that lives until ReadRoot returns, which is long
    // enough for the queued references that point into it.
    TReader(root, fileName).ReadRoot(ParseComponentText(text, fileName));
}
