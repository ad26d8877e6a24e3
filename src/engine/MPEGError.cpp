/*
 * Gives a decoder error code its text and carries both in one exception.
 */
#include "engine/MPEGError.h"

#include "decoder/EntryPoints.h"

namespace {

QString TextOf(int code)
{
    switch (code) {
    case TMPEGError::NotLoaded:
        return "MPEG library not loaded";
    case Mpeg::IncorrectMode:
        return "Incorrect mode";
    case Mpeg::InputError:
        return "Input stream error";
    case Mpeg::NonSeekable:
        return "Input stream is non-seekable";
    case Mpeg::OutputFailure:
        return "Output device failure";
    // Codes without a case of their own, NoStreamName among them, end up here.
    default:
        return "Internal decoder error";
    }
}

} // namespace

// The code is cut to its low byte: 254 survives, 256 would read back as 0.
TMPEGError::TMPEGError(const QString& message, int code)
    : Exception(message)
    , FErrorCode(quint8(code))
{
}

TMPEGError::TMPEGError(int code)
    : TMPEGError(TextOf(code), code)
{
}
