#pragma once

// The host libraries lend the module each text they return in a buffer of their own, which the
// module gives back through the library's free procedure. The ledger frees only what it lent, so
// a foreign or repeated free changes nothing, and it counts what is still out (what is never given
// back stays allocated, for the leak checker to name).

#include <cstddef>
#include <cstring>
#include <set>
#include <string_view>

namespace zq::abi {

class LentBuffers {
public:
    LentBuffers() = default;
    LentBuffers(const LentBuffers&) = delete;
    LentBuffers& operator=(const LentBuffers&) = delete;

    // A copy of the bytes, zero-terminated.
    char* Lend(std::string_view bytes)
    {
        char* buffer = new char[bytes.size() + 1];
        std::memcpy(buffer, bytes.data(), bytes.size());
        buffer[bytes.size()] = 0;
        out_.insert(buffer);
        return buffer;
    }
    // False, and nothing freed, for a buffer this ledger did not lend or already took back.
    bool GiveBack(char* buffer)
    {
        if (!out_.erase(buffer))
            return false;
        delete[] buffer;
        return true;
    }
    std::size_t Out() const { return out_.size(); }

private:
    std::set<char*> out_;
};

}  // namespace zq::abi
