/*
 * Ties the decoder library's set-up and shutdown to the life of one object, and turns a failed
 * load or start of a song into an exception.
 */
#pragma once

#include "decoder/DecoderLibrary.h"
#include "platform/Exception.h"
#include "platform/Paths.h"

/// The decoder library from beside the benchmark, ready for use.
class TLoadedDecoder : public TDecoderLibrary {
public:
    TLoadedDecoder()
        : TDecoderLibrary(qPrintable(ProgramDirectory() + u'/' + Mpeg::LibraryName))
    {
        // When this throws, the destructor does not run, so deinit is not called after a failed
        // init.
        if (!Complete() || !init())
            throw Exception("Cannot load the decoder library");
    }

    ~TLoadedDecoder() { deinit(); }

    void Start(const QString& song) const
    {
        Open(qPrintable(song), 0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        if (Play(0, 0, nullptr) != Mpeg::NoError)
            throw Exception("Cannot play " + song);
    }
};
