#pragma once

// Files and folders by path. Paths are this system's ("/" between names). Attributes come
// from what the file system tells: a folder is FILE_ATTRIBUTE_DIRECTORY, a file without write
// permission read-only, a name starting with "." hidden, a device, pipe or socket a system
// entry, and a symbolic link a reparse point and never a folder, so that a walk that deletes
// folders does not follow it out of the folder.

#include "platform/win/kernelobjects.h"
#include "platform/win/wintypes.h"

#include <string>
#include <string_view>

inline constexpr DWORD FILE_ATTRIBUTE_READONLY = 0x1;
inline constexpr DWORD FILE_ATTRIBUTE_HIDDEN = 0x2;
inline constexpr DWORD FILE_ATTRIBUTE_SYSTEM = 0x4;
inline constexpr DWORD FILE_ATTRIBUTE_DIRECTORY = 0x10;
inline constexpr DWORD FILE_ATTRIBUTE_ARCHIVE = 0x20;
inline constexpr DWORD FILE_ATTRIBUTE_NORMAL = 0x80;
inline constexpr DWORD FILE_ATTRIBUTE_REPARSE_POINT = 0x400;
inline constexpr DWORD INVALID_FILE_ATTRIBUTES = 0xFFFFFFFF;

struct FILETIME {
    DWORD dwLowDateTime;
    DWORD dwHighDateTime;
};

struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    CHAR cFileName[MAX_PATH];
    CHAR cAlternateFileName[14];
};
using LPWIN32_FIND_DATAA = WIN32_FIND_DATAA*;

DWORD GetFileAttributesA(LPCSTR path);
// Only the read-only attribute can change; the others follow from the file itself.
BOOL SetFileAttributesA(LPCSTR path, DWORD attributes);

// pattern: a folder, "/", and a name with the wildcards "*" and "?" ("*.*" matches every
// name). Entries come in the order of the file system, "." and ".." included.
// INVALID_HANDLE_VALUE with ERROR_PATH_NOT_FOUND (no such folder) or ERROR_FILE_NOT_FOUND.
HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA found);
// FALSE with ERROR_NO_MORE_FILES at the end.
BOOL FindNextFileA(HANDLE search, LPWIN32_FIND_DATAA found);
BOOL FindClose(HANDLE search);

BOOL DeleteFileA(LPCSTR path);
BOOL CreateDirectoryA(LPCSTR path, void* security);
BOOL RemoveDirectoryA(LPCSTR path);
// The length written (without the zero), or the size needed (with it) when it does not fit.
DWORD GetCurrentDirectoryA(DWORD size, LPSTR buffer);

namespace zq {

// A path written the Windows way (SysProp\DISTRICT.INI) as this system's: "/" for "\", except
// where that byte is the trail byte of a double-byte character of the process code page.
std::string NativePath(std::string_view windowsPath);
// Whether the path, made native, starts at the root: only then does it name the same place
// wherever the host happens to run.
bool IsAbsoluteNativePath(std::string_view windowsPath);

}  // namespace zq
