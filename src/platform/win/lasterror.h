#pragma once

// The calling thread's last error, and the system's texts for error codes.

#include "platform/win/wintypes.h"

#include <cstdarg>
#include <cstddef>

DWORD GetLastError();
void SetLastError(DWORD code);

inline constexpr DWORD FORMAT_MESSAGE_ALLOCATE_BUFFER = 0x100;
inline constexpr DWORD FORMAT_MESSAGE_IGNORE_INSERTS = 0x200;
inline constexpr DWORD FORMAT_MESSAGE_FROM_STRING = 0x400;
inline constexpr DWORD FORMAT_MESSAGE_FROM_HMODULE = 0x800;
inline constexpr DWORD FORMAT_MESSAGE_FROM_SYSTEM = 0x1000;

inline constexpr WORD LANG_NEUTRAL = 0x00;
inline constexpr WORD SUBLANG_DEFAULT = 0x01;
inline constexpr LANGID MAKELANGID(WORD primary, WORD sub) { return static_cast<LANGID>((sub << 10) | primary); }

// Only the system table is known (FORMAT_MESSAGE_FROM_SYSTEM); inserts are never expanded.
// With FORMAT_MESSAGE_ALLOCATE_BUFFER, buffer is really an LPSTR* that receives a block to be
// given back with LocalFree. Texts end in CR LF, as the system's do.
DWORD FormatMessageA(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId, LPSTR buffer,
                     DWORD size, va_list* arguments);

inline constexpr UINT LMEM_FIXED = 0x0;
inline constexpr UINT LMEM_ZEROINIT = 0x40;
inline constexpr UINT LPTR = LMEM_FIXED | LMEM_ZEROINIT;
HLOCAL LocalAlloc(UINT flags, size_t bytes);
// nullptr on success, as the system's does.
HLOCAL LocalFree(HLOCAL memory);

namespace zq {

// A system error code for an errno value of a failed call.
DWORD ErrorFromErrno(int error);

}  // namespace zq
