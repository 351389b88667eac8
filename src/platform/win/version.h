#pragma once

// The system's version as Windows reports it: 6.1 (build 7601, Service Pack 1) on the NT
// platform unless the settings "WINVERSION" ("major.minor") and "WINPLATFORM" (a platform id)
// say otherwise. A WINVERSION that is no "major.minor" makes the call fail, as on a system
// that cannot report its version.

#include "platform/win/wintypes.h"

#include <string_view>

inline constexpr DWORD VER_PLATFORM_WIN32s = 0;
inline constexpr DWORD VER_PLATFORM_WIN32_WINDOWS = 1;
inline constexpr DWORD VER_PLATFORM_WIN32_NT = 2;

struct OSVERSIONINFOA {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
};
using LPOSVERSIONINFOA = OSVERSIONINFOA*;

struct OSVERSIONINFOEXA {
    DWORD dwOSVersionInfoSize;
    DWORD dwMajorVersion;
    DWORD dwMinorVersion;
    DWORD dwBuildNumber;
    DWORD dwPlatformId;
    CHAR szCSDVersion[128];
    WORD wServicePackMajor;
    WORD wServicePackMinor;
    WORD wSuiteMask;
    BYTE wProductType;
    BYTE wReserved;
};

inline constexpr BYTE VER_NT_WORKSTATION = 1;

static_assert(sizeof(OSVERSIONINFOA) == 148 && sizeof(OSVERSIONINFOEXA) == 156);

// The size field must name one of the two structures (the extended one through a cast).
BOOL GetVersionExA(LPOSVERSIONINFOA info);

namespace zq {

inline constexpr std::string_view kWinVersionSetting = "WINVERSION";
inline constexpr std::string_view kWinPlatformSetting = "WINPLATFORM";

}  // namespace zq
