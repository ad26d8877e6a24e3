/*
 * Kills the desktop's sound server by its process id, or runs a spare one as a child process.
 * Whether pactl gets an answer about the sink "out" tells if a server is up.
 */
#include "support/SoundServer.h"

#include "platform/Files.h"
#include "support/Support.h"

#include <csignal>

namespace {

bool ServerAnswers()
{
    QProcess question;
    question.start("pactl", {"get-sink-volume", "out"});
    return question.waitForFinished() && question.exitCode() == 0;
}

} // namespace

void KillSoundServer()
{
    // Text that is no number gives 0, which kill would take for the test's own process group.
    const int server = ReadFile(qEnvironmentVariable("QUOR_PRIVATE_DESKTOP") + "/sound-server.pid").trimmed().toInt();
    if (server <= 0 || kill(server, SIGKILL) != 0 || !WaitFor([] { return !ServerAnswers(); }))
        throw Exception("Cannot kill the sound server");
}

TSpareSoundServer::TSpareSoundServer()
{
    FProcess.start("setpriv", {"--pdeathsig", "TERM", QUOR_SOURCE_DIR "/scripts/sound-server", "-L",
                               "module-null-sink sink_name=out norewinds=1"});
    if (!WaitFor(ServerAnswers))
        throw Exception("The sound server did not start: " + FProcess.readAllStandardError());
}

TSpareSoundServer::~TSpareSoundServer()
{
    FProcess.kill();
    FProcess.waitForFinished();
}
