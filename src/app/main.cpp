#include "app/Program.h"
#include "toolkit/widgets/Application.h"

#include <csignal>

int main(int argc, char** argv)
{
    // A write beyond the file-size limit then fails and is reported, where the signal would end the player mid-save.
    std::signal(SIGXFSZ, SIG_IGN);
    JoinRunningPlayer(argc, argv);
    TApplication application(argc, argv);
    try {
        CreateWindows();
    } catch (const std::exception& error) {
        application.HandleException(error);
        return EXIT_FAILURE;
    }
    // The windows go with the application, the last made first.
    return application.Run();
}
