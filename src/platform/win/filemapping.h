#pragma once

// Shared memory sections backed by the paging file (file handle INVALID_HANDLE_VALUE), named
// across the processes of one user. A named section lives while any handle to it is open in
// any process; creating one that lives already opens it and sets ERROR_ALREADY_EXISTS.

#include "platform/win/kernelobjects.h"
#include "platform/win/wintypes.h"

#include <cstddef>

inline constexpr DWORD PAGE_READONLY = 0x02;
inline constexpr DWORD PAGE_READWRITE = 0x04;
inline constexpr DWORD FILE_MAP_WRITE = 0x0002;
inline constexpr DWORD FILE_MAP_READ = 0x0004;
inline constexpr DWORD FILE_MAP_ALL_ACCESS = 0xF001F;

// 0 on failure. Only sections of the paging file; a new one needs a size above 0 and starts
// zeroed. Names are at most 100 bytes.
HANDLE CreateFileMappingA(HANDLE file, void* security, DWORD protect, DWORD sizeHigh, DWORD sizeLow, LPCSTR name);
// bytes 0: from the offset to the end of the section.
LPVOID MapViewOfFile(HANDLE mapping, DWORD access, DWORD offsetHigh, DWORD offsetLow, size_t bytes);
BOOL UnmapViewOfFile(LPCVOID view);
