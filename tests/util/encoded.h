#pragma once

#include <gtest/gtest.h>

#include <iconv.h>
#include <string>
#include <string_view>

namespace zqtest {

// Expected texts are written once in UTF-8 and turned into the code page under test.
inline std::string Encoded(std::u8string_view utf8, const char* codePage)
{
    iconv_t cd = iconv_open(codePage, "UTF-8");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1)) << codePage;
    std::string in(reinterpret_cast<const char*>(utf8.data()), utf8.size());
    std::string out(in.size() * 2 + 8, '\0');
    char* src = in.data();
    size_t srcLeft = in.size();
    char* dst = out.data();
    size_t dstLeft = out.size();
    EXPECT_NE(iconv(cd, &src, &srcLeft, &dst, &dstLeft), static_cast<size_t>(-1))
        << "no form in " << codePage;
    iconv_close(cd);
    out.resize(out.size() - dstLeft);
    return out;
}

} // namespace zqtest
