#include "app/Program.h"
#include "toolkit/widgets/Application.h"

int main(int argc, char** argv)
{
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
