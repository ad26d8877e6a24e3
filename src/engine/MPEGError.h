#pragma once

#include "platform/Exception.h"

/// A failure of the player or of its decoder library.
class TMPEGError : public Exception {
public:
    static constexpr int NotLoaded = 0;
    static constexpr int NoStreamName = 254;

    TMPEGError(const QString& message, int code);
    /// Takes the text that belongs to the code: NotLoaded, or one of the library's.
    explicit TMPEGError(int code);

    quint8 ErrorCode() const { return FErrorCode; }

private:
    quint8 FErrorCode;
};
