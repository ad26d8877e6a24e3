// A shell link, and the search for its target.
#include "platform/Shortcut.h"
#include "fuzz/FuzzInput.h"
#include "platform/Exception.h"

#include <QDir>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const TShortcut shortcut = ParseShortcut(InputBytes(data, size));
        (void)ResolveTarget(shortcut, QDir::tempPath());
    } catch (const Exception&) {
    }
    return 0;
}
