// A pixel font's stream, which is written back as it was read.
#include "controls/PxfData.h"
#include "fuzz/FuzzInput.h"
#include "platform/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const TPxfData font = ReadPxfData(InputBytes(data, size));
        const QByteArray written = WritePxfData(font);
        (void)ReadPxfData(written);
    } catch (const EReadError&) {
    }
    return 0;
}
