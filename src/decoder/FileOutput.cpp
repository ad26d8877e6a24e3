/*
 * Writes samples to a file while posing as a sound output that can be paused and asked for its
 * time. Write may block on one thread while another pauses, flushes or asks, so a mutex guards the
 * pause flag and the count of written time. The file is written outside that lock, so a slow disk
 * does not hold up the other calls.
 */
#include "decoder/FileOutput.h"

#include <bit>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <vector>

static_assert(std::endian::native == std::endian::little, "Samples are written as they lie in memory");

namespace {

class TFileOutput final : public TOutput {
public:
    explicit TFileOutput(const std::string& name)
        : FFile(std::fopen(name.c_str(), "wbe"))
    {
        Check(FFile != nullptr);
        std::setvbuf(FFile.get(), FBuffer.data(), _IOFBF, FBuffer.size());
    }

    void Write(const TSamples& samples, std::stop_token stop) override
    {
        {
            std::unique_lock lock(FMutex);
            // A stop during a pause ends the wait with the pause still on, and the block is
            // dropped uncounted.
            if (!FResumed.wait(lock, stop, [this] { return !FPaused; }))
                return;
            FWritten += samples.Duration();
        }
        // The block is one item, so a partial write fails the check, as would an empty block.
        Check(std::fwrite(samples.Values.data(), samples.Values.size_bytes(), 1, FFile.get()) == 1);
    }

    // Up to 64 KiB may still be buffered, so a full disk may not show before this.
    void Drain(std::stop_token) override { Check(std::fflush(FFile.get()) == 0); }

    void Flush() override
    {
        const std::scoped_lock lock(FMutex);
        FWritten = {};
    }

    void SetPaused(bool paused) override
    {
        const std::scoped_lock lock(FMutex);
        FPaused = paused;
        FResumed.notify_all();
    }

    TSeconds Heard() const override
    {
        const std::scoped_lock lock(FMutex);
        return FWritten;
    }

private:
    struct TClose {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };

    static void Check(bool succeeded)
    {
        if (!succeeded)
            throw EOutputError("The output file cannot be written");
    }

    // Declared before the file and so destroyed after it, because closing still writes from this
    // buffer.
    std::vector<char> FBuffer = std::vector<char>(64 * 1024);
    const std::unique_ptr<std::FILE, TClose> FFile;
    mutable std::mutex FMutex;
    std::condition_variable_any FResumed;
    bool FPaused = false;
    TSeconds FWritten{};
};

} // namespace

std::unique_ptr<TOutput> OpenFileOutput(const std::string& name)
{
    return std::make_unique<TFileOutput>(name);
}
