/*
 * Runs the tests off-screen in a temporary home, which is deleted once they have run.
 */
#include "support/OwnHome.h"
#include "support/TestMain.h"

#include <QTemporaryDir>

int main(int argc, char** argv)
{
    const QTemporaryDir home;
    UseOwnHome(QFile::encodeName(home.path()));
    qputenv("LC_ALL", "C.UTF-8");
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
    return RunTests(argc, argv);
}
