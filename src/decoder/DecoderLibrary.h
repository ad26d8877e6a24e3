#pragma once

#include "decoder/EntryPoints.h"

#include <dlfcn.h>

#include <memory>

/// The decoder library as its users hold it: loaded, with its entry points looked up, for as long as this lives.
class TDecoderLibrary {
    struct TUnload {
        void operator()(void* handle) const { dlclose(handle); }
    };

    /// Becomes whichever kind of function pointer it is asked to be.
    struct TSymbol {
        void* Address;

        template <typename Function>
        operator Function*() const
        {
            return reinterpret_cast<Function*>(Address);
        }
    };

    TSymbol Find(const char* name)
    {
        void* address = FHandle ? dlsym(FHandle.get(), name) : nullptr;
        FComplete = FComplete && address;
        return {address};
    }

    // These stand first because the entry points are initialised from them.
    std::unique_ptr<void, TUnload> FHandle;
    bool FComplete = true;

public:
    explicit TDecoderLibrary(const char* fileName)
        : FHandle(dlopen(fileName, RTLD_NOW | RTLD_LOCAL))
    {
    }

    bool Loaded() const { return FHandle != nullptr; }
    /// Whether every entry point is there. None may be called otherwise.
    bool Complete() const { return FComplete; }

    decltype(&Mpeg::init) const init = Find("init");
    decltype(&Mpeg::deinit) const deinit = Find("deinit");
    decltype(&Mpeg::Open) const Open = Find("Open");
    decltype(&Mpeg::Pause) const Pause = Find("Pause");
    decltype(&Mpeg::Restart) const Restart = Find("Restart");
    decltype(&Mpeg::Stop) const Stop = Find("Stop");
    decltype(&Mpeg::SetPriority) const SetPriority = Find("SetPriority");
    decltype(&Mpeg::SetOutputDevice) const SetOutputDevice = Find("SetOutputDevice");
    decltype(&Mpeg::Play) const Play = Find("Play");
    decltype(&Mpeg::Close) const Close = Find("Close");
    decltype(&Mpeg::GetFrequency) const GetFrequency = Find("GetFrequency");
    decltype(&Mpeg::GetBitrate) const GetBitrate = Find("GetBitrate");
    decltype(&Mpeg::GetStereoMode) const GetStereoMode = Find("GetStereoMode");
    decltype(&Mpeg::GetLayer) const GetLayer = Find("GetLayer");
    decltype(&Mpeg::GetPlayerMode) const GetPlayerMode = Find("GetPlayerMode");
    decltype(&Mpeg::GetCurrentPos) const GetCurrentPos = Find("GetCurrentPos");
    decltype(&Mpeg::GetLength) const GetLength = Find("GetLength");
    decltype(&Mpeg::ResetPlayerMode) const ResetPlayerMode = Find("ResetPlayerMode");
    decltype(&Mpeg::Seek) const Seek = Find("Seek");
    decltype(&Mpeg::SetSndDevice) const SetSndDevice = Find("SetSndDevice");
    decltype(&Mpeg::LastError) const LastError = Find("LastError");
};
