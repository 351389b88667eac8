#include "host/hostlibrary.h"

#include <memory>

#include "core/texception.h"
#include "platform/win/library.h"

namespace zq {

void* ProcByOrdinal(abi::Handle library, int ordinal)
{
    return reinterpret_cast<void*>(GetProcAddress(library, MAKEINTRESOURCEA(static_cast<uintptr_t>(ordinal))));
}

void* RequireProcByOrdinal(abi::Handle library, int ordinal, const char* missingCode)
{
    void* proc = ProcByOrdinal(library, ordinal);
    if (!proc)
        throw TException(missingCode);
    return proc;
}

void RaiseUnbound(const char* missingCode) { throw TException(missingCode); }

std::string TakeHostBuffer(char* buffer, int32_t length, void (*freeBuffer)(char* buffer))
{
    if (!buffer)
        return {};
    // Given back even when the copy fails.
    const std::unique_ptr<char, void (*)(char*)> held(buffer, freeBuffer);
    return std::string(buffer, static_cast<size_t>(length > 0 ? length : 0));
}

}  // namespace zq
