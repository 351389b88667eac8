// Shows the sections and records of a sectioned key/value file, as the module reads it.
// Texts inside are GB bytes; they become UTF-8 only here, on the way to the terminal.

#include <cerrno>
#include <cstdio>
#include <iconv.h>
#include <string>
#include <unistd.h>

#include "core/qjiniplus.h"

namespace {

// Bytes that are not GBK are shown as '?', so a damaged file still shows the rest.
std::string GbkToUtf8(const std::string& text)
{
    static iconv_t cd = iconv_open("UTF-8", "GBK");
    if (cd == reinterpret_cast<iconv_t>(-1))
        return text;
    std::string out;
    char buffer[4096];
    char* in = const_cast<char*>(text.data());
    size_t left = text.size();
    while (left > 0) {
        char* to = buffer;
        size_t room = sizeof buffer;
        size_t r = iconv(cd, &in, &left, &to, &room);
        out.append(buffer, static_cast<size_t>(to - buffer));
        if (r == static_cast<size_t>(-1) && errno != E2BIG) {
            out += '?';
            ++in;
            --left;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return out;
}

// Line breaks inside a value are shown as escapes, so one pair stays on one line.
std::string Shown(const std::string& text)
{
    std::string out;
    for (char c : GbkToUtf8(text)) {
        if (c == '\r')
            out += "\\r";
        else if (c == '\n')
            out += "\\n";
        else
            out += c;
    }
    return out;
}

std::string SamplePath()
{
    char self[4096];
    ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0)
        return "zqcounter-sample.ini";
    std::string path(self, static_cast<size_t>(n));
    return path.substr(0, path.rfind('/') + 1) + "zqcounter-sample.ini";
}

} // namespace

int main(int argc, char** argv)
{
    if (argc > 2) {
        std::fprintf(stderr, "usage: %s [file]\n", argv[0]);
        return 2;
    }
    const std::string path = argc == 2 ? argv[1] : SamplePath();
    QJIniPlus table;
    if (!table.LoadFromFile(path)) {
        std::fprintf(stderr, "zqcounter: cannot read %s\n", path.c_str());
        return 1;
    }
    std::printf("%s: %zu section(s)\n", path.c_str(), table.size());
    for (const auto& [name, records] : table) {
        std::printf("[%s] %zu record(s)\n", Shown(name).c_str(), records.size());
        for (std::size_t i = 0; i < records.size(); ++i) {
            std::printf("  record %zu\n", i);
            for (const auto& [key, value] : records[i])
                std::printf("    %s = %s\n", Shown(key).c_str(), Shown(value).c_str());
        }
    }
    return 0;
}
