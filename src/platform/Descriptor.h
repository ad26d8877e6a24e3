#pragma once

#include <unistd.h>

#include <utility>

/// Owns a file descriptor. A negative one, as a failed system call gives it, counts as none.
class TDescriptor {
public:
    explicit TDescriptor(int number = -1)
        : FNumber(number)
    {
    }

    TDescriptor(TDescriptor&& other) noexcept
        : FNumber(std::exchange(other.FNumber, -1))
    {
    }

    TDescriptor& operator=(TDescriptor other) noexcept
    {
        std::swap(FNumber, other.FNumber);
        return *this;
    }

    ~TDescriptor()
    {
        if (*this)
            close(FNumber);
    }

    explicit operator bool() const { return FNumber >= 0; }
    int Number() const { return FNumber; }

private:
    int FNumber;
};
