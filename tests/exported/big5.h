#pragma once

#include <iconv.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

// The text in another code page by iconv; nullopt when it has no form there.
inline std::optional<std::string> Iconv(std::string_view text, const char* to, const char* from)
{
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string in(text);
    std::string out(in.size() * 3 + 4, '\0');
    char* src = in.data();
    char* dst = out.data();
    std::size_t srcLeft = in.size(), dstLeft = out.size();
    const std::size_t r = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
    iconv_close(cd);
    if (r == static_cast<std::size_t>(-1))
        return std::nullopt;
    out.resize(out.size() - dstLeft);
    return out;
}

// Big5 expectations are written as Traditional text in UTF-8 and coded once by iconv, so a
// test reads as the words it checks.
inline std::string Big5(std::u8string_view utf8)
{
    std::optional<std::string> big5 =
        Iconv({reinterpret_cast<const char*>(utf8.data()), utf8.size()}, "CP950", "UTF-8");
    if (!big5)
        throw std::runtime_error("text has no Big5 form");
    return *big5;
}
