/*
 * Looks up host library procedures by ordinal and turns a missing one into a TException that
 * carries the caller's code.
 */
#include "host/hostlibrary.h"

#include "core/texception.h"
#include "platform/win/library.h"

namespace zq {

void* ProcByOrdinal(abi::Handle library, int ordinal)
{
    // MAKEINTRESOURCEA puts the number where a name pointer would go, so GetProcAddress searches
    // by ordinal.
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

}  // namespace zq
