/*
 * Checks how TIniFile reads loosely written files and what it leaves on disk after changes.
 * Changes stay in the object, where its own reads see them, until UpdateFile writes the whole
 * text. Tests that save therefore read the result through a new object or as plain text.
 */
#include "platform/IniFile.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/Support.h"

#include <QDir>
#include <QRandomGenerator>

using testing::ElementsAre;

TEST(IniFile, ReadsValues)
{
    // Spaces round the value stay when the key itself has none, as in " padded ", but go when the
    // key is padded too. One matching pair of quotes is removed, the first of two equal keys wins,
    // and 2000 characters are cut to 1023.
    const struct {
        QByteArray Line;
        QString Value;
    } cases[] = {
        {"KEY=a=b", "a=b"},
        {"key= padded ", " padded "},
        {" key = spaced out ", "spaced out"},
        {"key=", ""},
        {"key=\"quoted\"", "quoted"},
        {"key=''twice''", "'twice'"},
        {"key='mixed\"", "'mixed\""},
        {"key='", "'"},
        {"key=first\nkey=second", "first"},
        {"key=caf\xE9", "café"},
        {"key=" + QByteArray(2000, 'x'), QString(1023, u'x')},
        {";key=comment", "default"},
        {"[Other]\nkey=elsewhere", "default"},
    };
    for (const auto& [line, value] : cases)
        EXPECT_EQ(TIniFile(MakeFile("a.ini", "[main]\n" + line)).ReadString("Main", "Key", "default"), value);
}

TEST(IniFile, ReadsIntegers)
{
    // Text after the number or a value beyond 32 bits gives the default 7, not a part such as 12.
    const std::pair<QByteArray, qint32> cases[] = {{"-12", -12},    {"0x1F", 31}, {"0X2 ", 2},
                                                   {"12 songs", 7}, {"", 7},      {"99999999999", 7}};
    for (const auto& [text, number] : cases)
        EXPECT_EQ(TIniFile(MakeFile("a.ini", "[s]\nn=" + text)).ReadInteger("s", "n", 7), number) << text.data();
}

TEST(IniFile, ChangesLeaveEverythingElseInPlace)
{
    // The stray line and the spacing of "B = 2" must survive, while both sections named gone, in
    // either case, must go.
    const QString path = MakeFile("a.ini", "; head\n[One]\nA=1\nstray\nB = 2\n[Gone]\nx=1\n[Two]\n[gone]\nx=2\n");
    TIniFile ini(path);
    ini.WriteString("one", "a", "new");
    // A new key goes to the end of its section, before [Two], and a new section to the end of the
    // file.
    ini.WriteBool("One", "NormPos(1024x768)", true);
    ini.EraseSection("GONE");
    ini.WriteInteger("Three", "n", -5);
    EXPECT_THAT(ini.ReadSectionValues("One"), ElementsAre("A=new", "B=2", "NormPos(1024x768)=1"));
    EXPECT_TRUE(ReadFile(path).contains("A=1"));

    ini.UpdateFile();
    EXPECT_EQ(ReadFile(path),
              "; head\r\n[One]\r\nA=new\r\nstray\r\nB = 2\r\nNormPos(1024x768)=1\r\n[Two]\r\n[Three]\r\nn=-5\r\n");
}

TEST(IniFile, LaterLinesOfAValueNeitherPileUpNorCaptureKeys)
{
    // The second save must replace the lines that the first one left, not add to them. The
    // semicolons keep "[three]" from opening a section and "Next=four" from hiding the real Next.
    for (int save = 0; save < 2; ++save) {
        TIniFile ini("Quor.ini");
        ini.WriteString("Main", "Hint", "one\r\ntwo\n[three]\rNext=four");
        ini.WriteString("Main", "Next", "kept");
        ini.UpdateFile();
    }
    EXPECT_THAT(TIniFile("Quor.ini").ReadSectionValues("Main"), ElementsAre("Hint=one", "Next=kept"));
    EXPECT_THAT(ReadLines(SettingsDirectory() + "/Quor.ini"),
                ElementsAre("[Main]", "Hint=one", "two", ";[three]", ";Next=four", "Next=kept"));
}

TEST(IniFile, WritesNothingWithoutAChangeAndReportsARefusal)
{
    TIniFile("Quor.ini").UpdateFile();
    EXPECT_FALSE(QDir(SettingsDirectory()).exists());

    TIniFile ini(TempPath("missing/a.ini"));
    ini.WriteString("s", "k", "v");
    EXPECT_EQ(ErrorOf([&] { ini.UpdateFile(); }), "Unable to write to " + TempPath("missing/a.ini"));
}

TEST(IniFile, TakesAnyBytes)
{
    // The length is given because the text holds a zero byte. The doubled line feed makes for more
    // and shorter lines.
    const QByteArray alphabet("[]=;\"' \r\n\n\0\xFFs", 13);
    // The fixed seed gives the same noise on each run, so a failure can be repeated.
    QRandomGenerator random(1);
    QByteArray noise = "[s]\n";
    while (noise.size() < 20'000)
        noise += alphabet[random.bounded(alphabet.size())];

    TIniFile ini(MakeFile("noise.ini", noise));
    ini.WriteString("s", "key", "value");
    ini.UpdateFile();
    EXPECT_THAT(TIniFile(ini.FileName()).ReadSectionValues("s"), testing::Contains("key=value"));
}
