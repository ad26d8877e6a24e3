#include "app/QuorFixture.h"
#include "inspector/Inspector.h"
#include "inspector/editors/DataSetEditor.h"
#include "inspector/editors/PictureEditor.h"
#include "inspector/editors/StringListEditor.h"
#include "toolkit/component/Classes.h"
#include "toolkit/component/Property.h"

using testing::IsEmpty;

namespace {

/// A data set for the data-set editor, which does not open it.
class TNoRecords : public TDataSet {
public:
    using TDataSet::TDataSet;

protected:
    std::unique_ptr<QAbstractItemModel> CreateModel() override { return nullptr; }
};

/// Applies the check to the object and to every object that it holds, with the path of property names to each.
void Walk(TPersistent* object, const QString& path, const std::function<void(TPersistent*, const QString&)>& check)
{
    check(object, path);
    for (const TProperty& property : PropertiesOf(object)) {
        if (property.Kind() == TPropertyKind::Class && !property.IsReference()) {
            if (TPersistent* held = property.GetObject(object))
                Walk(held, path + '.' + property.Name(), check);
        }
    }
}

/// A description leaves out a value that equals its declared default, so the object must start with it.
void CompareWithDefaults(TPersistent* object, const QString& path, QStringList& faults)
{
    for (const TProperty& property : PropertiesOf(object)) {
        const std::optional<qint32> declared = property.Default();
        if (!declared)
            continue;
        const QString name = path + '.' + property.Name();
        if (!property.IsOrdinal())
            faults.append(name + " is no ordinal and has a default");
        else if (const qint32 value = property.GetOrdinal(object); value != *declared)
            faults.append(QString("%1 starts at %2, declared %3").arg(name).arg(value).arg(*declared));
    }
}

/// Each value of an enumeration, each member of a set on its own and each name of an integer (a colour, a cursor)
/// must read back as it was written.
void WriteEachName(TPersistent* object, const QString& path, QStringList& faults)
{
    for (const TProperty& property : PropertiesOf(object)) {
        // A switch may rightly stay as it was, such as a window shape that cannot be on without a mask.
        const bool isSwitch = object->property(qPrintable(property.Name())).typeId() == QMetaType::Bool;
        if (!property.IsOrdinal() || !property.IsWritable() || isSwitch)
            continue;
        for (const TProperty::TEnumerator& enumerator : property.Enumerators()) {
            const qint32 written =
                property.Kind() == TPropertyKind::Set ? qint32(1U << enumerator.Ordinal) : enumerator.Ordinal;
            const QString name = path + '.' + property.Name() + " = " + enumerator.Name;
            if (const QString error = ErrorOf([&] { property.SetOrdinal(object, written); }); error != "(no error)")
                faults.append(name + ": " + error);
            else if (const qint32 read = property.GetOrdinal(object); read != written)
                faults.append(QString("%1 reads back as %2").arg(name).arg(read));
        }
    }
}

class RegisteredClasses : public QuorFixture {
protected:
    /// Besides the program's windows, the editors register the classes of their own descriptions.
    void SetUp() override
    {
        QuorFixture::SetUp();
        Q1MainForm->Inspector1->ShowInspector();
        TPicture picture;
        TStrings strings;
        TNoRecords records;
        MakeOwned<TPicturePropEdit>(nullptr, &picture);
        MakeOwned<Tf_StrListEd>(nullptr, &strings);
        MakeOwned<TDSEdit>(nullptr, &records);
        Names = RegisteredClassNames();
        // A second guard in one program hands the command line over to the first and ends the program. It
        // publishes only what every component has.
        Names.removeOne("TMainInstance");
        Names.sort();
    }

    /// Each class's new object, owned by a form of its own, with the check's faults.
    QStringList Check(const std::function<void(TPersistent*, const QString&, QStringList&)>& check)
    {
        QStringList faults;
        for (const QString& name : Names) {
            const auto form = MakeOwned<TForm>();
            Walk(CreateComponent(name, form.get()), name,
                 [&](TPersistent* object, const QString& path) { check(object, path, faults); });
        }
        return faults;
    }

    QStringList Names;
};

} // namespace

TEST_F(RegisteredClasses, StartAtTheirDeclaredDefaults)
{
    ASSERT_THAT(Names, testing::IsSupersetOf({"TlkURLLabel", "TOpenPictureDialog", "TSlider", "TDBGrid"}));
    EXPECT_THAT(Check(CompareWithDefaults), IsEmpty());
}

TEST_F(RegisteredClasses, KeepEveryNamedValueThatIsWritten)
{
    EXPECT_THAT(Check(WriteEachName), IsEmpty());
}
