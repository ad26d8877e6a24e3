/*
 * Checks how listed properties of components become lines of an ini file and how such lines become
 * properties again. Write and Read each run one pass over a new file, after Resolved has tied the
 * entries to the components under Root. Tests either set properties and compare the lines, or feed
 * in lines and compare the properties. Depending on its kind, a property that meets bad input
 * keeps its value or falls back to a plain one.
 */
#include "morph/PropsStorage.h"

#include "morph/ValueText.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "support/Windows.h"
#include "toolkit/Specimen.h"
#include "toolkit/widgets/Label.h"

using testing::ElementsAre;

namespace {

class PropsStorage : public testing::Test {
protected:
    template <typename T>
    static T* Add(TComponent* owner, const QString& name)
    {
        // The owner destroys the component, so callers must not delete the returned pointer.
        auto* component = new T(owner);
        component->SetName(name);
        return component;
    }

    /// The lines of a new file after a pass over these entries.
    QStringList Write(const QStringList& entries)
    {
        TIniFile ini(MakeFile("store.ini"));
        TPropsStorage(ini, "S").WriteStoredProperties(&Root, Resolved(entries));
        ini.UpdateFile();
        return ReadLines(ini.FileName());
    }

    void Read(const QStringList& entries, const QStringList& lines)
    {
        TIniFile ini(MakeFile("store.ini", lines.join("\r\n").toUtf8()));
        TPropsStorage(ini, "S").ReadStoredProperties(&Root, Resolved(entries));
    }

    TStrings& Resolved(const QStringList& entries)
    {
        // Refills the one shared list, so an earlier result changes with each call.
        List.SetLines(entries);
        SyncStoredList(&Root, List, true);
        return List;
    }

    TComponent Root;
    TStrings List;
    TSpecimen* A = Add<TSpecimen>(&Root, "A");
    TSpecimen* B = Add<TSpecimen>(&Root, "B");
    TLabel* Label = Add<TLabel>(&Root, "Label");
};

} // namespace

TEST_F(PropsStorage, WritesEveryKindInTheOrderOfTheList)
{
    A->Letter = ' ';
    A->WideLetter = QChar(0x0141);
    A->Single = 1.1F;
    A->Price = {12'500};
    A->Text = " Bal";
    A->Wide = {"passed over"};
    A->Friend = B;
    A->Lines()->SetLines({" one", "two"});
    A->Items()->Add();
    Label->SetColor(clBtnFace);
    Label->Font()->SetStyle(TFont::fsItalic | TFont::fsBold);

    // Case and blanks in an entry do not matter: a . text gives A_Text. A wide letter keeps its
    // low byte, so 0x0141 becomes 0x41, an A, and a price counts ten-thousandths, so 12500 becomes
    // 1.25. Entries such as A.Any or Nobody.Text write nothing, and lists get sections of their
    // own after the plain values.
    EXPECT_THAT(Write({"a . text", "A.Letter", "A.WideLetter", "A.Flag",   "A.Mood",    "A.Single",    "A.Price",
                       "A.Brief",  "A.Any",    "A.Wide",       "A.OnAsk",  "A.Nothing", "Nobody.Text", ".Text",
                       "A.Lines",  "B.Lines",  "A.Items",      "A.Friend", "B.Friend",  "Label.Color", "Label.Font"}),
                ElementsAre("[S]", "A_Text=Bal", "A_Letter=", "A_WideLetter=A", "A_Flag=True", "A_Mood=mdCalm",
                            "A_Single=1.1", "A_Price=1.25", "A_Brief=", "A_Friend=B", "B_Friend=(null)",
                            "Label_Color=-2147483633", "Label_FontCharset=1", "Label_FontColor=-2147483640",
                            "Label_FontHeight=-11", "Label_FontName=MS Sans Serif", "Label_FontPitch=fpDefault",
                            "Label_FontSize=8", "Label_FontStyle=[fsBold,fsItalic]", "[S.A_Lines]", "Count=2",
                            "Item0= one", "Item1=two", "[S.A_Items]", "Item0_Weight=0"));
}

TEST_F(PropsStorage, ReadsWhatItCanAndLeavesTheRest)
{
    // The rows work on one component in turn, so a refused value shows what the row before left:
    // 2,5 keeps 2.25 and an empty letter keeps x. An empty text, however, replaces the old one.
    const std::array<QString, 3> cases[] = {
        // property  stored                  becomes
        {"Number", "$10", "16"},
        {"Number", "13", "16"},
        {"Number", "abc", "0"},
        {"Flag", "false", "False"},
        {"Flag", "yes", "False"},
        {"Mood", "MDCROSS", "mdCross"},
        {"Tastes", "tsbitter, nonsense]", "[tsBitter]"},
        {"Tastes", "", "[]"},
        {"Letter", "xyz", "x"},
        {"Letter", "", "x"},
        {"Single", "2.25", "2.25"},
        {"Single", "2,5", "2.25"},
        {"Price", "1E30", "0"},
        {"Text", "' quoted '", "quoted"},
        {"Text", R"(C:\new\rock)", R"(C:\new\rock)"},
        {"Text", "first\r\nsecond", "first"},
        {"Text", "", ""},
    };
    for (const auto& [name, stored, expected] : cases) {
        Read({"A." + name}, {"[s]", "a_" + name + '=' + stored});
        EXPECT_EQ(ValueToText(A, *FindProperty(A, name)), expected) << qPrintable(name + '=' + stored);
    }
}

TEST_F(PropsStorage, LineBreaksStayOnOneLineAndComeBack)
{
    // Written raw, the second line would be read back as A.Number and the third would open a new
    // section. Encoded, the file has five lines: two headings, the text, a count and one item.
    const QString text = "one\r\nA_Number=5\n[Other]\rfour";
    A->Text = text;
    A->Lines()->SetLines({text});
    const QStringList lines = Write({"A.Text", "A.Lines"});
    EXPECT_EQ(lines.size(), 5);

    A->Text.clear();
    A->Lines()->Clear();
    Read({"A.Text", "A.Lines", "A.Number"}, lines);
    EXPECT_EQ(A->Text, text);
    EXPECT_THAT(A->Lines()->Lines(), ElementsAre(text));
    EXPECT_EQ(A->Number(), 0);
}

TEST_F(PropsStorage, ListsKeepTheirLinesWithoutACountAndCollectionsTheirLength)
{
    A->Lines()->SetLines({"kept"});
    auto* item = As<TSpecimenItem>(A->Items()->Add());
    // Without a Count a list is left as it is. A collection gains no items, so Item1 finds no
    // place, and a huge Count is cut to the limit.
    Read({"A.Lines", "A.Items", "B.Lines"}, {"[S.A_Lines]", "Item0=x", "[S.A_Items]", "Item0_Weight=4",
                                             "Item1_Weight=5", "[S.B_Lines]", "Count=2147483647"});
    EXPECT_THAT(A->Lines()->Lines(), ElementsAre("kept"));
    EXPECT_EQ(A->Items()->Count(), 1);
    EXPECT_EQ(item->Weight, 4);
    EXPECT_EQ(B->Lines()->Count(), TPropsStorage::MaxListItems);
}

TEST_F(PropsStorage, ReferencesAreFoundByNameAndCheckedByClass)
{
    TForm form;
    form.SetName("Other");
    auto* far = Add<TSpecimen>(&form, "Far");
    // These rows build on each other too. A wrong class, an empty name or an unknown form keeps B,
    // while Gone, a plain name that is not found, clears the reference.
    const std::pair<QString, TSpecimen*> cases[] = {
        {"b", B},          {"Label", B}, {"", B}, {"NoForm.Far", B}, {"(NULL)", nullptr}, {"other . far", far},
        {"Gone", nullptr},
    };
    for (const auto& [stored, expected] : cases) {
        Read({"A.Friend"}, {"[S]", "A_Friend=" + stored});
        EXPECT_EQ(A->Friend, expected) << qPrintable(stored);
    }

    A->Friend = far;
    // Far is owned by another form and not by Root, so the form's name is written in front.
    EXPECT_EQ(Write({"A.Friend"}).last(), "A_Friend=Other.Far");
    form.SetName({});
    EXPECT_EQ(Write({"A.Friend"}).last(), "A_Friend=Form.Far");
}

TEST_F(PropsStorage, AComponentRenamedByThePassLosesItsLaterEntries)
{
    // Once its name changes, the later entry of A is read under neither the old key nor the new
    // one, while B is still served.
    Read({"A.Name", "A.Number", "B.Number"}, {"[S]", "A_Name=C", "A_Number=1", "C_Number=2", "B_Number=3"});
    EXPECT_EQ(A->Name(), "C");
    EXPECT_EQ(A->Number(), 0);
    EXPECT_EQ(B->Number(), 3);
}

TEST_F(PropsStorage, AStockCursorIsStoredBelowZeroAndReadFromEitherNumber)
{
    Label->SetCursor(crHandPoint);
    EXPECT_EQ(Write({"Label.Cursor"}).last(), "Label_Cursor=-21");
    // 65515 is 65536 - 21, the same cursor number taken as unsigned 16 bits.
    for (const QString stored : {"-21", "65515"}) {
        Label->SetCursor(crDefault);
        Read({"Label.Cursor"}, {"[S]", "Label_Cursor=" + stored});
        EXPECT_EQ(Label->Cursor(), crHandPoint) << qPrintable(stored);
    }
}
