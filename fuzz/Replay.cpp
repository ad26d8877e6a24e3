// Runs a reader's entry over the files that it is given, as the fuzzer would, for builds without a fuzzer.
#include "fuzz/FuzzInput.h"

#include <QFile>

#include <cstdio>

int main(int argc, char** argv)
{
    for (int index = 1; index < argc; ++index) {
        QFile file(QFile::decodeName(argv[index]));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "Cannot read %s\n", argv[index]);
            return 1;
        }
        const QByteArray bytes = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes.constData()), std::size_t(bytes.size()));
    }
    std::printf("%d inputs read\n", argc - 1);
    return 0;
}
