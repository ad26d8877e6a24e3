/*
 * Checks how a file extension is tied to a program, from cutting up command lines to the order of
 * the registry writes. The fixture gives a TFTShell a registry in memory that logs its writes as
 * text, and describes a complete association; a test changes a part, registers and compares the
 * log. Other tests take the association through a second key or a record file and back. The last
 * one leaves the memory registry out and asks the desktop itself.
 */
#include "desktop/FTShell.h"
#include "desktop/ShellCommands.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "support/Support.h"
#include "support/Windows.h"

#include <QVariant>

using testing::ElementsAre;

namespace {

class TLoggingRegistry : public TMemoryRegistry {
public:
    void WriteString(const QString& key, const QString& name, const QString& value) override
    {
        // The refusal comes before the base class is called, so a refused write leaves neither a
        // value nor a line in the log.
        if (key == RefusedKey)
            throw EFileError("refused");
        TMemoryRegistry::WriteString(key, name, value);
        // One call of arg fills in all three values at once, so the %1 inside a command such as "A
        // %1" is not taken for a place to fill. The program's path differs between machines and is
        // logged as A.
        Log.append(QString("%1:%2=%3").arg(key, name, value).replace(ProgramFile(), "A"));
    }

    void NotifyAssociationsChanged() override { Log.append("notify"); }

    QStringList Log;
    QString RefusedKey;
};

void Describe(TFTShell& shell)
{
    // The extension has to come first: setting it reads the other properties from the registry and
    // would wipe out those already set. "MP3" becomes ".mp3".
    shell.SetExtension("MP3");
    shell.SetKeyName("Song");
    shell.SetTypeName("A song");
    shell.SetIconPath("icon,1");
    shell.SetPathToApp(ProgramFile());
}

class FTShell : public testing::Test {
protected:
    FTShell()
    {
        // The registry must be in place before Describe, as setting the extension already reads
        // from it.
        FShell.UseRegistry(FRegistry);
        Describe(FShell);
    }

    std::shared_ptr<TLoggingRegistry> FRegistry = std::make_shared<TLoggingRegistry>();
    TFTShell FShell;
    TDialogAnswers FAnswers;
};

} // namespace

TEST(ShellCommands, TheProgramOfACommand)
{
    // The program ends after .exe in any case of letters, or else before the parameters. An
    // opening quote stays: "C:\a.exe" "%1" loses everything after .exe, its closing quote
    // included, while a quoted path with nothing behind it comes back unchanged.
    const std::pair<QString, QString> cases[] = {
        {"/my apps/quor %1", "/my apps/quor"},   {"/bin/quor", "/bin/quor"},         {"C:\\a.Exe /x %1", "C:\\a.Exe"},
        {"\"C:\\a.exe\" \"%1\"", "\"C:\\a.exe"}, {"\"C:\\a.exe\"", "\"C:\\a.exe\""},
    };
    for (const auto& [command, program] : cases)
        EXPECT_EQ(TrimAfterExe(command), program);
}

TEST(ShellCommands, TheItemsOfAVerbList)
{
    // An empty item between two commas counts, but the nothing after a last comma does not.
    EXPECT_THAT(SplitCommaList("a,,b,"), ElementsAre("a", "", "b"));
    EXPECT_THAT(SplitCommaList("a,rest"), ElementsAre("a", "rest"));
    EXPECT_THAT(SplitCommaList(""), ElementsAre());
}

TEST_F(FTShell, WritesEveryKeyInOrderAndReadsThemBack)
{
    FShell.SetShowInNew(true);
    FShell.SetQuickView(true);
    // An item needs a verb and a bar, so the empty one, "no verb" and "|x" are passed over. The
    // parameters begin after the first bar: "Add|/a|b" gives the verb Add with "/a|b".
    FShell.SetShellCommands("Play|,,no verb,|x,Add|/a|b");
    FShell.Register();
    EXPECT_THAT(FRegistry->Log,
                ElementsAre(".mp3:=Song", ".mp3\\ShellNew:Nullfile=", "Song\\ShellNew:=Nullfile", "Song:=A song",
                            "Song\\shell\\open\\command:=A %1", "Song\\DefaultIcon:=icon,1", "Song\\QuickView:=*",
                            "Song\\shell\\Play\\command:=A %1", "Song\\shell\\Add\\command:=A /a|b %1", "notify"));

    const auto properties = [this] {
        return std::tuple(FShell.KeyName(), FShell.TypeName(), FShell.IconPath(), FShell.PathToApp(),
                          FShell.ShellCommands(), FShell.ShowInNew(), FShell.QuickView());
    };
    // The registry knows nothing of .ogg, so all properties become empty. Going back to .mp3 then
    // shows what was really stored, not what the object remembered.
    FShell.SetExtension(".ogg");
    EXPECT_THAT(properties(), testing::FieldsAre("", "", "", "", "", false, false));
    FShell.SetExtension(".mp3");
    // The skipped items are gone. Reading "A /a|b %1" back removes the program and the %1 but
    // leaves the space before it, hence "/a|b ,".
    EXPECT_THAT(properties(),
                testing::FieldsAre("Song", "A song", "icon,1", ProgramFile(), "Play|,Add|/a|b ,", true, true));
}

TEST_F(FTShell, WritesOnlyTheOptionsThatAreSet)
{
    // With ppAfter the parameters follow the file name: "A %1 /a" instead of "A /a %1".
    FShell.SetParamPos(TFTShell::ppAfter);
    FShell.SetShellCommands("Add|/a,");
    FShell.Register();
    EXPECT_THAT(FRegistry->Log,
                ElementsAre(".mp3:=Song", "Song:=A song", "Song\\shell\\open\\command:=A %1",
                            "Song\\DefaultIcon:=icon,1", "Song\\shell\\Add\\command:=A %1 /a", "notify"));
}

TEST_F(FTShell, AnIncompleteAssociationIsNotWritten)
{
    for (const char* property : {"KeyName", "TypeName", "IconPath", "PathToApp"}) {
        // The full description is restored in each round, so exactly one property is empty at a
        // time. That alone prevents the registration, and without a message; only the missing
        // program below is reported.
        Describe(FShell);
        FShell.setProperty(property, QString());
        FShell.Register();
    }
    FShell.WriteAssociation(".mp3", "/missing", "icon", "Song", "A song", false);
    EXPECT_THAT(FRegistry->Log, testing::IsEmpty());
    EXPECT_THAT(FAnswers.Messages, ElementsAre("Error: Program not found: /missing"));
}

TEST_F(FTShell, ARefusedWriteEndsTheRegistration)
{
    // The key is compared whole. The write to .mp3 comes earlier and stays, the one to Song
    // throws, and nothing follows, not even the notification.
    FRegistry->RefusedKey = "Song";
    EXPECT_EQ(ErrorOf([&] { FShell.Register(); }), "Failed to set data for ''");
    EXPECT_THAT(FRegistry->Log, ElementsAre(".mp3:=Song"));
}

TEST_F(FTShell, TheAssociatedAppFallsBackToTheDescription)
{
    EXPECT_EQ(FShell.GetAssociatedApp(), "");
    FRegistry->WriteString(".mp3", {}, "Song");
    EXPECT_EQ(FShell.GetAssociatedApp(), "");
    FRegistry->WriteString("Song", {}, "A song");
    EXPECT_EQ(FShell.GetAssociatedApp(), "A song");
    // Register writes this key in small letters. Written with capitals, it is found all the same.
    FRegistry->WriteString("Song\\Shell\\Open\\Command", {}, "/my player %1");
    EXPECT_EQ(FShell.GetAssociatedApp(), "/my player");
}

TEST_F(FTShell, AProgramUnderAFolderNamedLikeAnExeIsReadBackWhole)
{
    // The folder's name holds both ".exe" and a space. A cut at either would give a path that ends
    // inside the folder's name.
    const QString program = MakeFile("Apps.exe folder/bin/quor");
    FShell.SetPathToApp(program);
    FShell.SetShellCommands("Play|/x,");
    FShell.Register();
    EXPECT_EQ(FShell.GetAssociatedApp(), program);
    FShell.SetExtension(".mp3");
    EXPECT_EQ(FShell.PathToApp(), program);
    EXPECT_EQ(FShell.ShellCommands(), "Play|/x ,");
}

TEST_F(FTShell, ACopyBelowAPrefixBringsTheAssociationBack)
{
    FShell.Register();
    ASSERT_TRUE(FShell.SaveToKey("Kept\\Here"));
    // The live association now differs from the copy, so the last check can pass only if loading
    // writes the copy back to the registry.
    FRegistry->WriteString(".mp3", {}, "Other");

    EXPECT_FALSE(FShell.LoadFromKey("Elsewhere"));
    EXPECT_EQ(FShell.Extension(), ".mp3");
    // The prefix is accepted with a backslash at its end, though it was saved without one.
    EXPECT_TRUE(FShell.LoadFromKey("Kept\\Here\\"));
    EXPECT_EQ(FRegistry->ReadString(".mp3"), "Song");
}

TEST_F(FTShell, ARecordFileHasItsFixedLayout)
{
    FShell.Register();
    // In UTF-8 these are 400 bytes, more than the field can hold.
    FShell.SetShellCommands(QString(200, u'é'));
    FShell.SetParamPos(TFTShell::ppAfter);
    FShell.SetShowInNew(true);
    ASSERT_TRUE(FShell.SaveToRecordFile(TempPath("record")));
    const QByteArray record = ReadFile(TempPath("record"));
    EXPECT_EQ(record.size(), 1539);
    // A text field begins with a byte for its length: "\4Song". The octal 376 is 254, or 127
    // letters of two bytes; a 255th byte would cut a letter in half.
    const std::pair<int, QByteArray> fields[] = {
        {0, "\4Song"}, {256, "\4.mp3"}, {512, "\6icon,1"}, {768, "\6A song"},
        {1024, "\1"},  {1281, "\376é"}, {1537, "\1"},
    };
    for (const auto& [offset, bytes] : fields)
        EXPECT_EQ(record.mid(offset, bytes.size()), bytes);

    TFTShell loaded;
    loaded.UseRegistry(FRegistry);
    // One byte too few is enough to refuse the file, and the object stays as it was.
    EXPECT_FALSE(loaded.LoadFromRecordFile(MakeFile("short", record.chopped(1))));
    EXPECT_EQ(loaded.Extension(), "");
    EXPECT_TRUE(loaded.LoadFromRecordFile(TempPath("record")));
    // Register ran before the shell commands were set, so the registry has none. The loaded object
    // gives none either, although the record holds them.
    EXPECT_THAT(std::tuple(loaded.Extension(), loaded.ParamPos(), loaded.KeyName(), loaded.ShellCommands()),
                testing::FieldsAre(".mp3", TFTShell::ppAfter, "Song", ""));
}

TEST_F(FTShell, ARecordFileThatCannotBeOpenedIsReported)
{
    const QString path = TempPath("missing/record");
    EXPECT_FALSE(FShell.SaveToRecordFile(path));
    EXPECT_FALSE(FShell.LoadFromRecordFile(path));
    EXPECT_THAT(FAnswers.Messages, ElementsAre("Could not open " + path, "Could not open " + path));
}

TEST(FTShellOnTheDesktop, RegisteringMakesTheProgramTheDefault)
{
    TFTShell shell;
    Describe(shell);
    // Without this check, a program that was the default already would make the test pass for
    // nothing.
    EXPECT_NE(shell.GetAssociatedApp(), ProgramFile());
    shell.Register();
    EXPECT_EQ(shell.GetAssociatedApp(), ProgramFile());
    // gio gives the desktop's own answer, so the test does not rest on TFTShell reading back what
    // it wrote.
    EXPECT_THAT(RunProgram("gio", {"mime", "audio/mpeg"}).toStdString(), testing::HasSubstr(": quor.desktop\n"));
}
