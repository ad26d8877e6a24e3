// A step of the build, which turns the icon's editable pictures into the files that an icon theme holds.

#include "app/associations/ThemeIcon.h"

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: export_icon ART_FOLDER DATA_FOLDER\n", stderr);
        return EXIT_FAILURE;
    }
    return WriteThemeIcon(argv[1], argv[2]) ? EXIT_SUCCESS : EXIT_FAILURE;
}
