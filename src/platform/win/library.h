#pragma once

// Libraries with procedures by name and by ordinal, behind one pointer-sized handle.
//
// Two kinds stand behind an HMODULE:
//  - shared objects, opened with dlopen (RTLD_NOW | RTLD_LOCAL). A procedure is looked up only
//    in the library itself, never in its dependencies or the global scope.
//    Ordinals: a library that answers by ordinal exports a C table named zq_ordinal_table,
//    ended by an entry whose ordinal is 0:
//
//        extern "C" ZQ_ORDINAL_EXPORT const ZQOrdinalEntry zq_ordinal_table[] = {
//            {1, "QJSetHostValue"}, {2, "QJGetHostValue"}, {0, nullptr}};
//
//    GetProcAddress(h, MAKEINTRESOURCEA(N)) is the library's symbol that the table names for N.
//    A library without a table has no ordinals.
//  - in-process modules that a test registers (zq::RegisterModule): a table of procedures,
//    each with an ordinal, a name or both.
//
// Paths: "\" is taken as "/", and the host libraries' Windows file names ("ldb.dll", ...) map to
// their stand-ins' shared objects (zq::StandInFileName). A bare file name is looked for in the
// folder of the setting "LIB" first (the build's library folder in tests), then where dlopen
// looks.

#include "platform/win/wintypes.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

extern "C" {
struct ZQOrdinalEntry {
    uint32_t ordinal;
    const char* symbol;
};
}

// Protected: a library that is also linked into a program (a host shell using the module's
// exported classes) keeps its own table, not the first one the program's scope holds.
#define ZQ_ORDINAL_EXPORT __attribute__((visibility("protected")))

HMODULE LoadLibraryA(LPCSTR fileName);
inline HMODULE LoadLibrary(LPCSTR fileName) { return LoadLibraryA(fileName); }
// name is a procedure name or an ordinal made with MAKEINTRESOURCEA. nullptr with
// ERROR_PROC_NOT_FOUND when the library lacks it, ERROR_INVALID_HANDLE for an unknown handle.
FARPROC GetProcAddress(HMODULE module, LPCSTR name);
BOOL FreeLibrary(HMODULE module);

namespace zq {

inline constexpr std::string_view kLibrarySetting = "LIB";

// The host library file name a Windows path ends in, mapped to the file name of its stand-in
// ("ldb.dll" -> "libzqldb.so"); other names come back unchanged. Case is ignored.
std::string StandInFileName(std::string_view fileName);
// A Windows path with "/" for "\" and its file name mapped as above.
std::string NativeLibraryPath(std::string_view windowsPath);

// One procedure of an in-process module. Ordinal 0: by name only; empty name: by ordinal only.
struct ModuleProc {
    uint32_t ordinal = 0;
    std::string name;
    FARPROC proc = nullptr;
};

template <class Fn>
ModuleProc Proc(uint32_t ordinal, std::string name, Fn* fn)
{
    return ModuleProc{ordinal, std::move(name), reinterpret_cast<FARPROC>(fn)};
}

// Registers a module of procedures; LoadLibraryA of `name` (after the path mapping) finds it too.
HMODULE RegisterModule(std::string name, std::vector<ModuleProc> procs);
// The handle stops answering; loads that are still open keep nothing alive.
void UnregisterModule(HMODULE module);

// An in-process module for one scope.
class ScopedModule {
public:
    ScopedModule(std::string name, std::vector<ModuleProc> procs);
    ~ScopedModule();
    ScopedModule(const ScopedModule&) = delete;
    ScopedModule& operator=(const ScopedModule&) = delete;
    HMODULE Handle() const { return handle_; }

private:
    HMODULE handle_;
};

}  // namespace zq
