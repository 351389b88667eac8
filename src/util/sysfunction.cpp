#include "util/sysfunction.h"

#include "platform/win/dialogs.h"
#include "platform/win/version.h"

#include <cstring>

int GetWinVersionNumber()
{
    OSVERSIONINFOEXA info {};
    info.dwOSVersionInfoSize = sizeof(OSVERSIONINFOEXA);
    if (!GetVersionExA(reinterpret_cast<LPOSVERSIONINFOA>(&info))) {
        info.dwOSVersionInfoSize = sizeof(OSVERSIONINFOA);
        if (!GetVersionExA(reinterpret_cast<LPOSVERSIONINFOA>(&info)))
            return -1;
    }
    const DWORD major = info.dwMajorVersion;
    const DWORD minor = info.dwMinorVersion;
    switch (info.dwPlatformId) {
    case VER_PLATFORM_WIN32_NT:
        if (major == 6)
            return 600;
        if (major == 5 && minor == 2)
            return 520;
        if (major == 5 && minor == 1)
            return 510;
        if (major == 5 && minor == 0)
            return 500;
        if (major < 5)
            return 499;
        return -1;
    case VER_PLATFORM_WIN32_WINDOWS:
        if (major == 4 && minor == 0)
            return 400;
        if (major == 4 && minor == 10)
            return 410;
        if (major == 4 && minor == 90)
            return 490;
        return -1;
    default:
        return static_cast<int>(major * 100);
    }
}

bool ReadRegValues(HKEY root, const std::string& subKey, QJProperty& out)
{
    HKEY key = 0;
    if (RegOpenKeyExA(root, subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    out.clear();
    for (DWORD index = 0;; ++index) {
        char name[256] = {};
        DWORD nameLength = sizeof name;
        const LONG rc = RegEnumValueA(key, index, name, &nameLength, nullptr, nullptr, nullptr, nullptr);
        if (rc == ERROR_NO_MORE_ITEMS) {
            RegCloseKey(key);
            return true;
        }
        if (rc != ERROR_SUCCESS) {
            RegCloseKey(key);
            return false;
        }
        const std::string valueName(name, nameLength);
        BYTE data[256] = {};
        DWORD dataLength = sizeof data;
        // A value longer than the buffer is left out; the rest still counts.
        if (RegQueryValueExA(key, valueName.c_str(), nullptr, nullptr, data, &dataLength) == ERROR_SUCCESS)
            out[valueName] = std::string(reinterpret_cast<const char*>(data), strnlen(reinterpret_cast<const char*>(data), dataLength));
    }
}

void CopyToClipboard(const std::string& text)
{
    zq::SetClipboardText(std::string_view(text.c_str()));
}
