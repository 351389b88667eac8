#include "exported/smallfunctions.h"

#include <cerrno>
#include <cstdio>
#include <string_view>
#include <sys/random.h>

#include "core/stringhelpers.h"
#include "platform/win/readfile.h"
#include "util/filehelpers.h"

namespace {

bool FillRandom(void* buffer, std::size_t length)
{
    auto* p = static_cast<unsigned char*>(buffer);
    while (length > 0) {
        const ssize_t got = getrandom(p, length, 0);
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        p += got;
        length -= static_cast<std::size_t>(got);
    }
    return true;
}

// A uniform value below bound: draws that would favour the low values are thrown back.
bool RandomBelow(uint32_t bound, uint32_t& out)
{
    const uint32_t limit = static_cast<uint32_t>(-bound) % bound;  // 2^32 mod bound
    for (;;) {
        uint32_t v = 0;
        if (!FillRandom(&v, sizeof v))
            return false;
        if (v >= limit) {
            out = v % bound;
            return true;
        }
    }
}

// A random text longer than a key of 64 KiB is asked for by mistake: it would cost the time and
// memory of the whole length.
constexpr int32_t kMaxRandomLength = 64 * 1024;

}  // namespace

QJString CheckSum(const std::string& text)
{
    uint32_t sum = 0;
    for (unsigned char c : text)
        sum += c;
    QJString out(8, '0');
    for (int k = 0; k < 4; ++k) {
        const unsigned b = (sum >> (24 - 8 * k)) & 0xFFu;
        if (b > 32)
            out[2 * k] = static_cast<char>(b);
        else
            out[2 * k + 1] = static_cast<char>(b + 32);
    }
    return out;
}

QJString String2BCD(const std::string& text)
{
    static constexpr char kHex[] = "0123456789ABCDEF";
    QJString out;
    out.reserve(text.size() * 2);
    for (unsigned char c : text) {
        out += kHex[c >> 4];
        out += kHex[c & 0x0F];
    }
    return out;
}

bool WriteToFile(const std::string& path, const std::string& content, const std::string& mode)
{
    std::FILE* f = std::fopen(path.c_str(), mode.c_str());
    if (f == nullptr)
        return false;
    const std::size_t written = std::fwrite(content.data(), 1, content.size(), f);
    // A write that only the close can flush fails there.
    const bool closed = std::fclose(f) == 0;
    return written == content.size() && closed;
}

bool ReadFromFile(const std::string& path, std::string& out, const std::string& mode)
{
    // A mode that writes would create or empty the file it was to read.
    if (!zq::IsReadingMode(mode))
        return false;
    return zq::ReadRegularFile(path, out);
}

bool IsSimplePasswd(const std::string& password)
{
    if (password.size() < 2)
        return true;
    bool same = true, up = true, down = true;
    for (std::size_t i = 1; i < password.size(); ++i) {
        const int prev = static_cast<signed char>(password[i - 1]);
        const int cur = static_cast<signed char>(password[i]);
        same = same && cur == static_cast<signed char>(password[0]);
        // Signed bytes: 0xFF then 0x00 is a step up, 0x7F then 0x80 is not.
        up = up && cur == prev + 1;
        down = down && cur == prev - 1;
    }
    return same || up || down;
}

QJString MakeRandom(int32_t n)
{
    if (n <= 0 || n > kMaxRandomLength)
        return {};
    QJString out(static_cast<std::size_t>(n), '\0');
    if (!FillRandom(out.data(), out.size()))
        return {};
    return out;
}

int32_t MakeRandomInt(int32_t n)
{
    const uint32_t bound =
        n == 0 ? 10u : (n < 0 ? 0u - static_cast<uint32_t>(n) : static_cast<uint32_t>(n));
    uint32_t v = 0;
    if (!RandomBelow(bound, v))
        return -1;
    return static_cast<int32_t>(v);
}

QJString MakeRandomKey(int32_t n, bool /*flag*/)
{
    static constexpr std::string_view kAlphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/=";
    if (n <= 0 || n > kMaxRandomLength)
        return {};
    // The source is read a block at a time; a byte below three times the alphabet's size picks
    // a character evenly, the others are drawn again.
    constexpr unsigned kEvenBelow = 3 * kAlphabet.size();
    const auto length = static_cast<std::size_t>(n);
    QJString out;
    out.reserve(length);
    unsigned char block[1024];
    while (out.size() < length) {
        if (!FillRandom(block, sizeof block))
            return {};
        for (unsigned char b : block)
            if (b < kEvenBelow && out.size() < length)
                out += kAlphabet[b % kAlphabet.size()];
    }
    return out;
}

QJString GetSuffix(const std::string& name)
{
    return GetFileSuffix(name);
}
