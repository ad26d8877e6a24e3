// An INI file of any content: it reads, takes a new key, and is written and read again with that key and the others.
#include "platform/IniFile.h"
#include "fuzz/FuzzInput.h"
#include "platform/Exception.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    TIniFile ini(InputFile("Quor.ini", InputBytes(data, size)));
    const QStringList keys = ini.ReadSection("Main");
    const QStringList values = ini.ReadSectionValues("Main");
    (void)ini.ReadInteger("Main", keys.value(0), 7);
    (void)ini.ReadBool("Main", keys.value(1), true);
    ini.WriteString("Fuzz", "Key", "Value");
    try {
        ini.UpdateFile();
    } catch (const Exception&) {
        return 0;
    }
    const TIniFile again(ini.FileName());
    if (again.ReadString("Fuzz", "Key") != "Value" || again.ReadSection("Main") != keys)
        qFatal("A written INI file does not read back as it was");
    (void)values;
    return 0;
}
