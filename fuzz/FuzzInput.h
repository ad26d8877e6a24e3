#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <cstdint>

/// Each reader's entry: it gets one input, and must neither crash, hang, leak nor let an error other than its own
/// reach this far.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

inline QByteArrayView InputBytes(const std::uint8_t* data, std::size_t size)
{
    return {reinterpret_cast<const char*>(data), qsizetype(size)};
}

/// Writes the input to a file of this name in a directory that is the process's own, and gives its path.
QString InputFile(const QString& name, QByteArrayView bytes);

/// The application, off-screen and with a home of its own, made at the first call.
void NeedApplication();
