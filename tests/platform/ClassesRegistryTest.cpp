/*
 * Runs the Windows-style registry of file types against a private freedesktop set-up. The fixture
 * builds a system directory with one application and its defaults, Register stores a type with its
 * two commands as an installing program would, and CommandOf reads a command back through new
 * objects, so answers come from what was stored. The tests compare these answers with the files in
 * the test's home directory and with what gio starts.
 */
#include "platform/ClassesRegistry.h"
#include "platform/Files.h"
#include "support/Support.h"

#include <QFile>

namespace {

class ClassesRegistry : public testing::Test {
protected:
    ClassesRegistry()
    {
        // Of the machine's applications none is to be seen, but its file types are.
        MakeFile("system/applications/.keep");
        // With XDG_DATA_DIRS replaced, this link is what still maps .mp3 to audio/mpeg.
        QFile::link("/usr/share/mime", TempPath("system/mime"));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(TempPath("system")));
        qputenv("XDG_CONFIG_DIRS", QFile::encodeName(TempPath("system")));
        MakeFile("system/applications/other.desktop",
                 "[Desktop Entry]\nType=Application\nName=Other\nExec=/bin/true --play %U\n");
        MakeFile("system/mimeapps.list",
                 "[Default Applications]\naudio/x-scpls=other.desktop\nx-scheme-handler/mailto=other.desktop\n");
    }

    /// A program that notes its arguments in the file "opened".
    static QString MakeProgram(const QString& name)
    {
        // The rename makes "opened" appear with its whole text, so a test waiting for the file
        // cannot read half of it.
        const QString path = MakeFile(name, "#!/bin/sh\nprintf %s \"$*\" >~/opening && mv ~/opening ~/opened\n");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner);
        return path;
    }

    static void Register(const QString& extension, const QString& type, const QString& program)
    {
        TClassesRegistry classes;
        classes.WriteString(extension, {}, type);
        classes.WriteString(type + "\\shell\\open\\command", {}, program + " %1");
        classes.WriteString(type + "\\shell\\Enqueue\\command", {}, program + " /ADD %1");
        // The notice comes after the flush, when the values it announces are stored.
        classes.Flush();
        classes.NotifyAssociationsChanged();
    }

    static QString CommandOf(const QString& kind, const QString& verb = "Open")
    {
        // The extension leads to a type name and that to the command. "(none)" means no type, an
        // empty string a type without this verb.
        const auto type = TClassesRegistry().ReadString(kind);
        return type ? TClassesRegistry().ReadString(*type + "\\Shell\\" + verb + "\\Command").value_or("") : "(none)";
    }
};

} // namespace

TEST_F(ClassesRegistry, AnswersFromTheDesktop)
{
    EXPECT_EQ(CommandOf(".PLS"), "/bin/true %1");
    EXPECT_EQ(CommandOf("\\mailto"), "/bin/true %1");
    EXPECT_FALSE(TClassesRegistry().KeyExists(".mp3"));
    EXPECT_FALSE(TClassesRegistry().KeyExists(".html"));
}

TEST_F(ClassesRegistry, RegisteringMakesTheDesktopStartTheProgramForThatTypeOnly)
{
    ASSERT_EQ(CommandOf(".mp3"), "(none)");
    // Quotes, the dollar sign, backslash, backticks and percent sign each have a meaning in the
    // Exec line of a desktop entry and must be escaped there.
    const QString program = MakeProgram("my \"odd\" $HOME\\`é` 100%f/quor");
    Register(".mp3", "Song", program);
    EXPECT_EQ(CommandOf(".mp3"), program + " %1");
    EXPECT_EQ(CommandOf(".mp3", "Enqueue"), program + " /ADD %1");
    EXPECT_EQ(CommandOf(".pls"), "/bin/true %1");
    EXPECT_EQ(CommandOf(".m3u"), "(none)");

    const QString entry = TempPath(".local/share/applications/quor.desktop");
    EXPECT_EQ(RunProgram("desktop-file-validate", {entry}), "");
    EXPECT_FALSE(ReadFile(entry).contains("/ADD"));
    const QString song = MakeFile("a song.mp3", "ID3\3\1");
    RunProgram("gio", {"open", song});
    ASSERT_TRUE(WaitFor([] { return FileExists(TempPath("opened")); }));
    EXPECT_EQ(ReadFile(TempPath("opened")), song.toUtf8());
}

TEST_F(ClassesRegistry, SeesThatTheUserChoseAnotherPlayer)
{
    Register(".mp3", "Song", MakeProgram("quor"));
    // The default changes behind the registry's back, so an answer from the stored values would
    // still name quor.
    RunProgram("gio", {"mime", "audio/mpeg", "other.desktop"});
    EXPECT_TRUE(WaitFor([] { return CommandOf(".mp3") == "/bin/true %1"; }));
}

TEST_F(ClassesRegistry, AllTypesFollowTheProgramThatRegisteredLast)
{
    // The second call writes .m3u alone, yet the command of .mp3 must move to the new path too.
    Register(".mp3", "Song", MakeProgram("old/quor"));
    Register(".m3u", "List", MakeProgram("new one/quor"));
    EXPECT_EQ(CommandOf(".mp3"), TempPath("new one/quor %1"));
}

TEST_F(ClassesRegistry, AnAssociationWrittenBackReturnsToItsApplication)
{
    Register(".pls", "List", MakeProgram("quor"));
    ASSERT_EQ(CommandOf(".pls"), TempPath("quor %1"));
    Register(".pls", "other.desktop", "/bin/true");
    EXPECT_TRUE(ReadFile(TempPath(".config/mimeapps.list")).contains("Applications]\naudio/x-scpls=other.desktop"));
}

TEST_F(ClassesRegistry, ARefusalIsReported)
{
    // Making a file below it turns mimeapps.list into a directory, which cannot be written as a
    // file.
    MakeFile(".config/mimeapps.list/in the way");
    EXPECT_EQ(ErrorOf([] { Register(".mp3", "Song", MakeProgram("quor")); }),
              "Unable to change the default application for audio/mpeg");
}
