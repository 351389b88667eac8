#pragma once

// The process code page and conversions between code pages. The process code page comes from
// the setting "CODEPAGE": 936 (GB, the default), 950 (Big5), 437 or 1252; tests switch it with
// zq::ScopedCodePage.

#include "platform/win/settings.h"
#include "platform/win/wintypes.h"

#include <optional>
#include <string>
#include <string_view>

inline constexpr UINT CP_ACP = 0;
inline constexpr UINT CP_OEMCP = 1;
inline constexpr UINT CP_UTF8 = 65001;

inline constexpr DWORD MB_PRECOMPOSED = 0x1;
inline constexpr DWORD MB_ERR_INVALID_CHARS = 0x8;
inline constexpr DWORD WC_NO_BEST_FIT_CHARS = 0x400;

UINT GetACP();
BOOL IsDBCSLeadByte(BYTE testChar);
BOOL IsDBCSLeadByteEx(UINT codePage, BYTE testChar);

// Lengths of -1 mean "up to and with the terminating zero"; a destination size of 0 asks for
// the size needed. Bytes that do not convert become U+FFFD, or fail the call with
// MB_ERR_INVALID_CHARS.
int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR source, int sourceBytes, LPWSTR dest,
                        int destChars);
// Characters the code page lacks become the default character ("?" unless given) and set
// *usedDefaultChar.
int WideCharToMultiByte(UINT codePage, DWORD flags, LPCWSTR source, int sourceChars, LPSTR dest,
                        int destBytes, LPCSTR defaultChar, LPBOOL usedDefaultChar);

namespace zq {

inline constexpr std::string_view kCodePageSetting = "CODEPAGE";

bool IsSupportedCodePage(UINT codePage);

// The process code page for one scope.
class ScopedCodePage {
public:
    explicit ScopedCodePage(UINT codePage);

private:
    ScopedSetting setting_;
};

// Strict conversion between two code pages (CP_ACP allowed): nullopt when a byte sequence is
// invalid or a character has no form in the target.
std::optional<std::string> ConvertCodePage(UINT from, UINT to, std::string_view text);

// GB (936) and Big5 (950) forms of one text, character for character; nullopt when a character
// has no form in the other code page.
std::optional<std::string> GbToBig5(std::string_view gb);
std::optional<std::string> Big5ToGb(std::string_view big5);

// For the edges (console, logs, tests): what cannot be converted becomes U+FFFD or "?".
std::string ToUtf8(std::string_view text, UINT codePage = CP_ACP);
std::string FromUtf8(std::string_view utf8, UINT codePage = CP_ACP);

}  // namespace zq
