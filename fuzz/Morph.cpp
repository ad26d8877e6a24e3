// A morph file, loaded into the main window as the menu would load it.
#include "app/Program.h"
#include "app/main/MainForm.h"
#include "fuzz/FuzzInput.h"
#include "platform/Exception.h"
#include "toolkit/widgets/Application.h"
#include "toolkit/widgets/Timer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    NeedApplication();
    static const bool created = [] {
        CreateWindows();
        // The level meter's pause around a load is of no interest here, and would make each input take 84 ms.
        Q1MainForm->Timer2->SetInterval(0);
        return true;
    }();
    (void)created;
    try {
        Q1MainForm->LoadMorph(InputFile("Fuzz.mph", InputBytes(data, size)));
    } catch (const Exception&) {
    }
    Application().ProcessMessages();
    if (std::max(Q1MainForm->Width(), Q1MainForm->Height()) > 16384)
        qFatal("A morph made the window %d x %d", Q1MainForm->Width(), Q1MainForm->Height());
    return 0;
}
