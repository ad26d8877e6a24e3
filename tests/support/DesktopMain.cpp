#include "support/TestMain.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

/// The program moves itself onto a private desktop, so that it spares the user's own also when started by hand.
int main(int argc, char** argv)
{
    if (std::getenv("QUOR_PRIVATE_DESKTOP") || OnlyListsTests(argc, argv))
        return RunTests(argc, argv);

    std::string script = QUOR_SOURCE_DIR "/scripts/private-desktop";
    std::vector<char*> command{script.data()};
    command.insert(command.end(), argv, argv + argc + 1);
    execv(script.c_str(), command.data());
    std::perror(script.c_str());
    return EXIT_FAILURE;
}
