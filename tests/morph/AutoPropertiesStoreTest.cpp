/*
 * Tests a component that saves listed properties of a form to an INI file, with binary values in a
 * second file, and restores them into a new form. Create reads a form with two specimens and a
 * store from text, and Change gives the properties values that are hard to write, such as quotes,
 * line breaks and long strings. An active store saves when its window closes or is destroyed, and
 * restores when the next one is read.
 */
#include "morph/AutoPropertiesStore.h"

#include "platform/Files.h"
#include "support/Windows.h"
#include "toolkit/Specimen.h"
#include "toolkit/component/Classes.h"
#include "toolkit/component/Reader.h"
#include "toolkit/component/Writer.h"

using testing::ElementsAre;

namespace {

class AutoPropertiesStore : public testing::Test {
protected:
    /// Replaces the window with a new one, whose store has these further properties.
    void Create(const QString& properties)
    {
        RegisterClasses<TAutoPropertiesStore, TSpecimen>();
        // Destroys the old window before the new one is read, so that an active store has saved
        // what the new one restores.
        Window.reset();
        Window = MakeOwned<TForm>(&Application());
        // Set before the store is read, so the tests can tell whether this handler still runs when
        // a store is present.
        Window->OnDestroy = [this](TObject*) { ++Destroyed; };
        ReadComponentText(Window.get(), QString(R"(
            object Window: TForm
              object A: TSpecimen Items = <item Weight = 9 end> end
              object B: TSpecimen end
              object Store: TAutoPropertiesStore
                IniFileName = '%1' BinaryFileName = '%2' %3
                Items = <
                  item IsForm = True StoredProp.Strings = ('Caption') end
                  item
                    Component = A
                    StoredProp.Strings = ('blob' 'Flag' 'Friend' 'Items' 'Lines' 'Number' 'Tastes' 'Text' 'Text')
                  end>
              end
            end)")
                                            .arg(File, BinaryFile, properties));
        // Points into the window just made, and is stale after the next Create.
        A = As<TSpecimen>(Window->FindComponent(u"A"));
        Store = As<TAutoPropertiesStore>(Window->FindComponent(u"Store"));
    }

    void Change()
    {
        Window->SetCaption("It's");
        // 33 bytes are 66 hex digits, two more than fit into one entry of 64, so the rest goes to
        // I1. The text of 67 characters is split after 64 likewise.
        A->Blob = QByteArray(33, '\x11');
        A->Text = QString(64, u'x') + "\n=@";
        A->SetTastes({TSpecimen::tsSour, TSpecimen::tsBitter});
        A->Lines()->SetLines({"one", "(two)"});
        As<TSpecimenItem>(A->Items()->Add())->Weight = 3;
        A->Friend = As<TSpecimen>(Window->FindComponent(u"B"));
    }

    QString File = TempPath("store.ini");
    QString BinaryFile = TempPath("store.bin");
    int Destroyed = 0;
    TOwned<TForm> Window;
    TSpecimen* A = nullptr;
    TAutoPropertiesStore* Store = nullptr;
};

} // namespace

TEST_F(AutoPropertiesStore, WritesTheListedPropertiesAsEntries)
{
    Create({});
    Change();
    // Brief is not listed in the store and must not appear in the file.
    A->Brief = {QString(100, u'y')};
    MakeFile("store.ini", "[TForm]\nStale.Key=1");
    Store->SaveProperties();

    // The stale entry is gone. "blob" is found despite its case, Text is written once though
    // listed twice, and the unchanged Number has no entry.
    EXPECT_THAT(ReadLines(File),
                ElementsAre("[TForm]", "Window.Caption=''It''s''", "A.Blob{}=Window.A.Blob",
                            "A.Tastes=[tsSour, tsBitter]", "A.Text=@", "A.@Text1=''" + QString(64, u'x') + "' +'",
                            "A.@Text2='''#10'=@''", "A.Lines.Strings(0)=''one''", "A.Lines.Strings(1)=''(two)''",
                            "A.Items<item(0)>.Weight=9", "A.Items<item(1)>.Weight=3", "A.Friend=B", "A.Flag=True"));
    EXPECT_THAT(ReadLines(BinaryFile), ElementsAre("[Window.A.Blob]", "I0=" + QString(64, u'1'), "I1=11"));
}

TEST_F(AutoPropertiesStore, AnActiveStoreCarriesEverythingToTheNextWindow)
{
    for (const QString properties : {"Active = True", "Active = True UseRegistry = True"}) {
        Create(properties);
        Change();
        const QString before = WriteComponentText(Window.get());
        // The changed window is not closed first, so its destruction has to do the saving.
        Create(properties);
        EXPECT_EQ(WriteComponentText(Window.get()), before);
    }
}

TEST_F(AutoPropertiesStore, SavesOnceAndOnlyWhileActive)
{
    Create({});
    Window->Close();
    Create("Active = True");
    // Neither closing nor destroying the window of an inactive store wrote a file.
    EXPECT_FALSE(FileExists(File));

    int saves = 0;
    Store->OnAfterSave = [&saves](TObject*) { ++saves; };
    // The item for A goes with its component, which leaves the one for the form.
    A->Free();
    EXPECT_EQ(Store->Items()->Count(), 1);
    Window->Close();
    // The window was saved on closing, so destroying it must not save again.
    Window.reset();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(Destroyed, 2);
}

TEST_F(AutoPropertiesStore, ABadEntryEndsTheRestoreAfterTheComponentsBeforeIt)
{
    Create({});
    // The first two entries match no component and are skipped, and A.Number is set. The invalid
    // mood then ends the restore, so Window.Tag is not reached and stays 0.
    MakeFile("store.ini", "[TForm]\nNoDot=1\nGone.Number=1\nA.Number=2\nB.Mood=mdOdd\nWindow.Tag=3");
    EXPECT_TRUE(ErrorOf([this] { Store->RestoreProperties(); }).endsWith("Mood: Invalid property value"));
    EXPECT_EQ(A->Number(), 2);
    EXPECT_EQ(Window->Tag(), 0);
}
