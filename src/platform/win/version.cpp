#include "platform/win/version.h"

#include "platform/win/lasterror.h"
#include "platform/win/settings.h"

#include <charconv>
#include <cstring>
#include <string>

namespace {

bool Number(std::string_view text, DWORD& value)
{
    value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

BOOL GetVersionExA(LPOSVERSIONINFOA info)
{
    if (info == nullptr
        || (info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOA) && info->dwOSVersionInfoSize != sizeof(OSVERSIONINFOEXA))) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const std::string version = zq::GetSetting(zq::kWinVersionSetting, "6.1");
    const std::string_view text = version;
    const size_t dot = text.find('.');
    DWORD major = 0;
    DWORD minor = 0;
    DWORD platform = 0;
    if (dot == std::string_view::npos || !Number(text.substr(0, dot), major) || !Number(text.substr(dot + 1), minor)
        || !Number(zq::GetSetting(zq::kWinPlatformSetting, "2"), platform)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    const bool win7 = major == 6 && minor == 1 && platform == VER_PLATFORM_WIN32_NT;
    info->dwMajorVersion = major;
    info->dwMinorVersion = minor;
    info->dwBuildNumber = win7 ? 7601 : 0;
    info->dwPlatformId = platform;
    std::memset(info->szCSDVersion, 0, sizeof info->szCSDVersion);
    if (win7)
        std::memcpy(info->szCSDVersion, "Service Pack 1", 15);
    if (info->dwOSVersionInfoSize == sizeof(OSVERSIONINFOEXA)) {
        auto* extended = reinterpret_cast<OSVERSIONINFOEXA*>(info);
        extended->wServicePackMajor = win7 ? 1 : 0;
        extended->wServicePackMinor = 0;
        extended->wSuiteMask = 0;
        extended->wProductType = VER_NT_WORKSTATION;
        extended->wReserved = 0;
    }
    return TRUE;
}
