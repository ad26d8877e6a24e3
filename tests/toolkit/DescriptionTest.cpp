#include "support/Support.h"
#include "toolkit/Specimen.h"
#include "toolkit/component/Classes.h"
#include "toolkit/component/Reader.h"
#include "toolkit/component/Writer.h"

namespace {

const QString EveryKind = R"(object Root: TSpecimen
  Blob = {
    000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F
    FF}
  Number = -7
  Tiny = -3
  Letter = 'é'
  WideLetter = 'Ω'
  Flag = False
  Mood = mdCross
  Tastes = [tsSour, tsBitter]
  Single = 1.5
  Extended = 1E100
  Price = 12.3456
  Text = )"
                          R"(
    'It''s a text that is longer than any one line of a description ma' +
    'y be,'#13#10'so it is written in pieces'
  Brief = 'short'
  Wide = 'wide'
  Any = 'thing'
  Lines.Strings = (
    'one'
    ''
    '''three''')
  Items = <
    item
      Weight = 1
    end
    item
      Weight = 2
    end>
  Friend = Later
  OnAsk = IsEven
  object Later: TSpecimen
    Items = <>
    Friend = Root
  end
end
)";

} // namespace

TEST(Description, EveryKindOfPropertyIsReadAndWrittenBack)
{
    RegisterClasses<TSpecimen>();
    TSpecimen root;
    ReadComponentText(&root, EveryKind);

    EXPECT_EQ(root.Tiny, -3);
    EXPECT_EQ(root.Tastes(), TSpecimen::TTastes(TSpecimen::tsSour) | TSpecimen::tsBitter);
    EXPECT_EQ(root.Price.Scaled, 123456);
    EXPECT_TRUE(root.Text.startsWith("It's") && root.Text.contains("may be,\r\nso"));
    EXPECT_EQ(root.Lines()->Lines(), QStringList({"one", "", "'three'"}));
    EXPECT_EQ(root.Friend, root.FindComponent(u"Later"));
    EXPECT_TRUE(root.HadFriendWhenLoaded);
    bool even = false;
    root.OnAsk(&root, 4, even);
    EXPECT_TRUE(even);

    EXPECT_EQ(WriteComponentText(&root).remove(u'\r'), EveryKind);
}

TEST(Description, FaultNamesFileLineAndProperty)
{
    const std::pair<QString, QString> faults[] = {
        {"Colour = 1", "Colour: Property does not exist"},
        {"Number.X = 1", "Number.X: Invalid property path"},
        {"Number = 'one'", "Number: Invalid property value"},
        {"Number = 4294967296", "Number: Invalid property value"},
        {"Number = 13", "Number: Unlucky"},
        {"Mood = 7", "Mood: Invalid property value"},
        {"Tastes = [tsSalty]", "Tastes: Invalid property value"},
        {"Text = 'open", "Text: Unterminated string"},
        {"Blob = {ABC}", "Blob: Invalid binary value"},
        {"Friend = Nobody", "Friend: There is no component Nobody"},
        {"Friend = Plain object Plain: TComponent end", "Friend: Invalid class typecast"},
        {"OnAsk = Missing", "OnAsk: TSpecimen has no handler Missing"},
        {"OnAsk = Double", "OnAsk: The parameters of Double are not those of the event"},
        {"object Odd: TOdd end", "Odd: Class TOdd not found"},
        {QString("object A: TSpecimen ").repeated(100), "Nested too deeply"},
    };
    RegisterClasses<TSpecimen, TComponent>();
    for (const auto& [line, message] : faults) {
        TSpecimen root;
        const QString text = "object Root: TSpecimen\n  Flag = False\n  " + line + "\nend";
        EXPECT_EQ(ErrorOf([&] { ReadComponentText(&root, text, "Root.form"); }), "Root.form:3: " + message);
        EXPECT_FALSE(root.IsLoading());
    }
}

TEST(Description, CutOffAnywhereIsAnError)
{
    for (qsizetype length = 0; length < EveryKind.trimmed().size(); ++length)
        EXPECT_THROW(ParseComponentText(EveryKind.first(length), "cut"), EDescriptionError) << length;
}
