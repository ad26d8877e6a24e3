#include "toolkit/component/Writer.h"

#include "toolkit/component/Collection.h"
#include "toolkit/component/Property.h"

namespace {

using enum TTextValue::TKind;

TTextValue ValueOf(const QByteArray& bytes)
{
    return {.Kind = Binary, .Bytes = bytes};
}

TTextValue ValueOf(const QStringList& lines)
{
    return {.Kind = List, .Items = lines};
}

TTextValue ValueOf(const QString& text)
{
    return {.Kind = String, .Text = text};
}

std::optional<TTextValue> UnlessEmpty(TTextValue::TKind kind, const QString& text)
{
    return text.isEmpty() ? std::nullopt : std::optional(TTextValue{.Kind = kind, .Text = text});
}

std::optional<TTextValue> OrdinalValue(const TProperty& property, qint32 ordinal)
{
    if (ordinal == property.Default())
        return std::nullopt;
    if (property.Kind() == TPropertyKind::Set)
        return TTextValue{.Kind = Set, .Items = property.MembersOf(ordinal)};
    if (property.Kind() == TPropertyKind::Char || property.Kind() == TPropertyKind::WideChar)
        return ValueOf(QString(QChar(ordinal)));
    const QString name = property.NameOf(ordinal);
    return name.isEmpty() ? UnlessEmpty(Number, QString::number(ordinal)) : UnlessEmpty(Identifier, name);
}

class TWriter {
public:
    explicit TWriter(TComponent* root)
        : FRoot(root)
    {
    }

    TTextObject Describe(TComponent* component) const
    {
        TTextObject object{component->Name(), ClassName(component)};
        AddProperties(component, {}, object.Properties);
        for (TComponent* child : ChildrenOf(component)) {
            if (child->Owner() == FRoot)
                object.Children.push_back(Describe(child));
        }
        return object;
    }

private:
    QList<TComponent*> ChildrenOf(const TComponent* component) const
    {
        QList<TComponent*> children = component->ChildComponents();
        if (component == FRoot) {
            std::ranges::copy_if(FRoot->Components(), std::back_inserter(children),
                                 [](const TComponent* owned) { return !owned->ParentComponent(); });
        }
        return children;
    }

    void AddProperties(TPersistent* object, const QString& prefix, TTextProperties& properties) const
    {
        // The object's own data comes first, and an object may bring itself up to date when asked for it.
        AddDefinedProperties(object, prefix, properties);
        for (const TProperty& property : PropertiesOf(object)) {
            if (!property.IsWritable() || !property.IsStored(object))
                continue;
            const QString path = prefix + property.Name();
            if (property.Kind() == TPropertyKind::Class && !property.IsReference())
                AddHeldObject(property.GetObject(object), path, properties);
            else if (std::optional<TTextValue> value = PlainValue(object, property))
                properties.push_back({path, std::move(*value)});
        }
    }

    static void AddDefinedProperties(TPersistent* object, const QString& prefix, TTextProperties& properties)
    {
        TFiler filer;
        object->DefineProperties(filer);
        for (const TFiler::TDefinition& definition : filer.Definitions()) {
            const auto add = [&](const auto& access) {
                if (access.Write)
                    properties.push_back({prefix + definition.Name, ValueOf(access.Write())});
            };
            std::visit(add, definition.Access);
        }
    }

    void AddHeldObject(TPersistent* held, const QString& path, TTextProperties& properties) const
    {
        if (const auto* collection = qobject_cast<TCollection*>(held)) {
            TTextValue value{.Kind = Collection};
            for (int index = 0; index < collection->Count(); ++index)
                AddProperties(collection->Item(index), {}, value.Collection.emplace_back());
            properties.push_back({path, std::move(value)});
        } else if (held) {
            AddProperties(held, path + u'.', properties);
        }
    }

    std::optional<TTextValue> PlainValue(const TPersistent* object, const TProperty& property) const
    {
        if (property.IsOrdinal())
            return OrdinalValue(property, property.GetOrdinal(object));

        switch (property.Kind()) {
        case TPropertyKind::Unknown:
            return std::nullopt;
        case TPropertyKind::Float: {
            const long double value = property.GetFloat(object);
            return UnlessEmpty(Number, value == 0 ? QString() : FloatToText(value));
        }
        case TPropertyKind::Method:
            return UnlessEmpty(Identifier, property.GetHandler(object).Name());
        case TPropertyKind::Class:
            return UnlessEmpty(Identifier, ReferenceTo(qobject_cast<TComponent*>(property.GetObject(object))));
        default:
            return UnlessEmpty(String, property.GetString(object));
        }
    }

    QString ReferenceTo(const TComponent* component) const
    {
        if (!component || component->Name().isEmpty())
            return {};
        const TComponent* owner = component->Owner();
        if (component == FRoot || owner == FRoot)
            return component->Name();
        return owner && !owner->Name().isEmpty() ? owner->Name() + u'.' + component->Name() : QString();
    }

    TComponent* FRoot;
};

} // namespace

TTextObject DescribeComponent(TComponent* root)
{
    return TWriter(root).Describe(root);
}
