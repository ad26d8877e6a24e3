/*
 * Runs the MinGW tools: windres compiles the script, read as UTF-8, into an object file, which ld
 * links into a DLL without entry point.
 */
#include "ResourceLibrary.h"

#include "support/Support.h"

QString MakeResourceLibrary(const QString& name, const QByteArray& script)
{
    const QString object = TempPath("resources.o");
    RunProgram("i686-w64-mingw32-windres",
               {"--codepage=65001", "--include-dir", TempPath("."), MakeFile("resources.rc", script), object});
    RunProgram("i686-w64-mingw32-ld", {"--dll", "--entry=0", "--strip-all", "-o", TempPath(name), object});
    return TempPath(name);
}
