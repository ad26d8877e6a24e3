#pragma once

#include "decoder/EntryPoints.h"
#include "sound/Output.h"

#include <exception>

/// A failure on its way to the entry point, which turns it into the code for LastError.
class EDecoderError : public std::exception {
public:
    explicit EDecoderError(Mpeg::TErrorCode code)
        : FCode(code)
    {
    }

    Mpeg::TErrorCode Code() const { return FCode; }

private:
    Mpeg::TErrorCode FCode;
};

/// Runs the action and gives the code of the error that it raised.
template <typename Action>
Mpeg::TErrorCode ErrorCodeOf(const Action& action) noexcept
{
    try {
        action();
        return Mpeg::NoError;
    } catch (const EDecoderError& error) {
        return error.Code();
    } catch (const EOutputError&) {
        return Mpeg::OutputFailure;
    } catch (...) {
        return Mpeg::InternalError;
    }
}
