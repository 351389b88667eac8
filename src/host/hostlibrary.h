#pragma once

// Binding a host library: its procedures by ordinal, all required, the one bound wrapper of it,
// and the buffers it allocates for the module.

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "host/hostabi.h"

namespace zq {

// A procedure of a host library by ordinal, null when the library lacks it.
void* ProcByOrdinal(abi::Handle library, int ordinal);
// A procedure by ordinal; raises TException with the library's code when the library lacks it.
void* RequireProcByOrdinal(abi::Handle library, int ordinal, const char* missingCode);

// A library's procedures bound by ordinal at once, slot 0 first.
template <size_t N>
class TOrdinalProcs {
public:
    TOrdinalProcs(abi::Handle library, const std::array<int, N>& ordinals, const char* missingCode)
        : ordinals_(ordinals)
    {
        for (size_t slot = 0; slot < N; ++slot)
            procs_[slot] = RequireProcByOrdinal(library, ordinals[slot], missingCode);
    }

    template <class Proc>
    Proc Slot(size_t slot) const
    {
        return reinterpret_cast<Proc>(procs_[slot]);
    }
    // Null for an ordinal that no slot binds.
    template <class Proc>
    Proc Ordinal(int ordinal) const
    {
        for (size_t slot = 0; slot < N; ++slot)
            if (ordinals_[slot] == ordinal)
                return Slot<Proc>(slot);
        return nullptr;
    }

private:
    std::array<int, N> ordinals_;
    std::array<void*, N> procs_{};
};

[[noreturn]] void RaiseUnbound(const char* missingCode);

// The one bound wrapper of a host library, null before the bind and after the release. No
// destructor frees it: when the process ends with the module loaded, the module's teardown runs
// after the static destructors and releases it itself.
template <class T>
class THostInstance {
public:
    constexpr explicit THostInstance(const char* missingCode) : missingCode_(missingCode) {}

    T* Get() const { return instance_; }
    // Without the library nothing can be asked of it: the same error as a library that lacks
    // its procedures.
    const T& Bound() const
    {
        if (!instance_)
            RaiseUnbound(missingCode_);
        return *instance_;
    }
    void Reset(std::unique_ptr<T> instance = nullptr) { delete std::exchange(instance_, instance.release()); }

private:
    const char* missingCode_;
    T* instance_ = nullptr;
};

// A buffer that a host library allocated and lent the module: read where it lies and given back
// once, at the latest when the holder goes; the empty text for a null buffer or a length below one.
template <class FreeProc>
class TLentBuffer {
public:
    TLentBuffer(char* buffer, int32_t length, FreeProc freeBuffer)
        : buffer_(buffer), length_(buffer && length > 0 ? static_cast<size_t>(length) : 0), free_(freeBuffer)
    {
    }
    ~TLentBuffer() { GiveBack(); }
    TLentBuffer(const TLentBuffer&) = delete;
    TLentBuffer& operator=(const TLentBuffer&) = delete;

    std::string_view View() const { return {buffer_, length_}; }
    void GiveBack()
    {
        if (buffer_)
            free_(std::exchange(buffer_, nullptr));
        length_ = 0;
    }

private:
    char* buffer_;
    size_t length_;
    FreeProc free_;
};

// Copies the bytes of a buffer that a host library allocated and gives the buffer back to it at
// once, even when the copy fails.
template <class FreeProc>
std::string TakeHostBuffer(char* buffer, int32_t length, FreeProc freeBuffer)
{
    const TLentBuffer<FreeProc> lent(buffer, length, freeBuffer);
    return std::string(lent.View());
}

}  // namespace zq
