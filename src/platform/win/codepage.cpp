/*
 * Converts text between the process code page, the other supported code pages and UTF-16 by
 * driving iconv. A conversion first turns its code page numbers into iconv names, replacing the
 * two process aliases by GetACP's value, then borrows a cached converter and runs the shared
 * Transcode loop. What happens to input that does not convert is settled by the callback given to
 * that loop: it gives up, or it says how much to drop and writes a substitute. The Windows-style
 * calls report failure as 0 with SetLastError; the zq functions give nullopt or a lossy text.
 */
#include "platform/win/codepage.h"

#include "platform/win/lasterror.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <map>
#include <utility>

#include <iconv.h>

namespace {

constexpr UINT kDefaultCodePage = 936;
// Naming the byte order keeps iconv from adding or expecting a byte order mark, and the native
// order lets units be copied to and from wide buffers with memcpy.
constexpr const char* kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

// Doubles as the list of supported pages: a null result makes IsSupportedCodePage and the
// conversions refuse a number. A two-byte page added here also needs a case in IsDBCSLeadByteEx.
const char* IconvName(UINT codePage)
{
    switch (codePage) {
    case 936: return "CP936";
    case 950: return "CP950";
    case 437: return "CP437";
    case 1252: return "CP1252";
    case CP_UTF8: return "UTF-8";
    default: return nullptr;
    }
}

// Both aliases give the process code page, so ANSI and OEM text are treated alike. GetACP never
// returns an alias itself, so one step is enough.
UINT Resolve(UINT codePage)
{
    return (codePage == CP_ACP || codePage == CP_OEMCP) ? GetACP() : codePage;
}

// One converter per direction and thread, opened on first use.
class Converters {
public:
    ~Converters()
    {
        for (auto& entry : open_)
            iconv_close(entry.second);
    }
    // The cache keeps ownership of the descriptor: callers must not close it. A failed open is
    // returned but not stored, so the next call tries again.
    iconv_t Get(const char* to, const char* from)
    {
        auto key = std::make_pair(std::string(to), std::string(from));
        auto it = open_.find(key);
        if (it != open_.end()) {
            // An earlier conversion may have stopped in the middle of a sequence; without the
            // reset its leftover state would leak into this text.
            iconv(it->second, nullptr, nullptr, nullptr, nullptr);  // back to the initial state
            return it->second;
        }
        iconv_t cd = iconv_open(to, from);
        if (cd == reinterpret_cast<iconv_t>(-1))
            return cd;
        open_.emplace(std::move(key), cd);
        return cd;
    }

private:
    std::map<std::pair<std::string, std::string>, iconv_t> open_;
};

iconv_t Converter(const char* to, const char* from)
{
    static Converters converters;
    return converters.Get(to, from);
}

// Converts all of `in`; on a sequence that does not convert, asks `skip` how many input bytes to
// drop and what to write in their place (false: give up).
template <class Skip>
bool Transcode(iconv_t cd, std::string_view in, std::string& out, Skip skip)
{
    char* inPtr = const_cast<char*>(in.data());
    size_t inLeft = in.size();
    char chunk[1024];
    while (inLeft > 0) {
        char* outPtr = chunk;
        size_t outLeft = sizeof chunk;
        const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        // Appended before the error is looked at, because iconv may have converted a good stretch
        // first; a substitute then lands right after it.
        out.append(chunk, outPtr - chunk);
        if (rc != static_cast<size_t>(-1))
            continue;
        // The chunk is full, which is no failure: iconv has moved inPtr past what it consumed, and
        // the next round goes on from there with an empty chunk.
        if (errno == E2BIG)
            continue;
        // EILSEQ marks a sequence that does not convert, EINVAL one cut off by the end of the
        // input. Other errors cannot be cured by skipping.
        if (errno != EILSEQ && errno != EINVAL)
            return false;
        size_t drop = 0;
        if (!skip(std::string_view(inPtr, inLeft), errno == EINVAL, drop, out))
            return false;
        inPtr += drop;
        inLeft -= drop;
    }
    char* outPtr = chunk;
    size_t outLeft = sizeof chunk;
    // A call without input makes the converter write out what it still holds and return to its
    // initial state.
    iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
    out.append(chunk, outPtr - chunk);
    return true;
}

bool Strict(std::string_view, bool, size_t&, std::string&)
{
    return false;
}

void AppendUnit(std::string& out, char16_t unit)
{
    char bytes[2];
    std::memcpy(bytes, &unit, 2);
    out.append(bytes, 2);
}

}  // namespace

// Parses the setting again only when the settings generation differs from the one last seen, so
// frequent calls stay cheap.
UINT GetACP()
{
    static uint64_t seen = 0;
    static UINT cached = kDefaultCodePage;
    const uint64_t generation = zq::SettingsGeneration();
    if (seen == generation)
        return cached;
    UINT codePage = kDefaultCodePage;
    if (std::optional<std::string> text = zq::GetSetting(zq::kCodePageSetting)) {
        UINT value = 0;
        auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
        // The whole text must be a number: "950" is taken, while "950x" stops before its end and
        // leaves 936. UTF-8 can be converted to and from but is refused as the process code page.
        if (ec == std::errc() && end == text->data() + text->size() && zq::IsSupportedCodePage(value)
            && value != CP_UTF8)
            codePage = value;
    }
    cached = codePage;
    seen = generation;
    return codePage;
}

BOOL IsDBCSLeadByteEx(UINT codePage, BYTE testChar)
{
    switch (Resolve(codePage)) {
    case 936:
    case 950: return testChar >= 0x81 && testChar <= 0xFE;
    default: return FALSE;
    }
}

BOOL IsDBCSLeadByte(BYTE testChar)
{
    return IsDBCSLeadByteEx(CP_ACP, testChar);
}

int MultiByteToWideChar(UINT codePage, DWORD flags, LPCSTR source, int sourceBytes, LPWSTR dest, int destChars)
{
    const char* name = IconvName(Resolve(codePage));
    if (name == nullptr || source == nullptr || sourceBytes == 0 || sourceBytes < -1 || destChars < 0
        || (destChars > 0 && dest == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    // With -1 the terminating zero is converted and counted too: "AB" has length 3 and yields 3
    // units. With an explicit length no terminator is added.
    const size_t length = sourceBytes == -1 ? std::strlen(source) + 1 : static_cast<size_t>(sourceBytes);
    iconv_t cd = Converter(kUtf16, name);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    std::string units;
    bool invalid = false;
    Transcode(cd, std::string_view(source, length), units,
              [&](std::string_view, bool, size_t& drop, std::string& out) {
                  invalid = true;
                  // Dropping a single byte lets the next one be tried on its own. In page 936 the
                  // bytes 0x81 0x20 become U+FFFD and a space, because 0x20 cannot be a second
                  // byte.
                  drop = 1;
                  AppendUnit(out, u'\uFFFD');
                  return true;
              });
    // Checked before the size query and the copy, so a strict call fails in both and leaves dest
    // untouched.
    if (invalid && (flags & MB_ERR_INVALID_CHARS)) {
        SetLastError(ERROR_NO_UNICODE_TRANSLATION);
        return 0;
    }
    const int count = static_cast<int>(units.size() / 2);
    if (destChars == 0)
        return count;
    if (count > destChars) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(dest, units.data(), units.size());
    return count;
}

int WideCharToMultiByte(UINT codePage, DWORD, LPCWSTR source, int sourceChars, LPSTR dest, int destBytes,
                        LPCSTR defaultChar, LPBOOL usedDefaultChar)
{
    const char* name = IconvName(Resolve(codePage));
    if (name == nullptr || source == nullptr || sourceChars == 0 || sourceChars < -1 || destBytes < 0
        || (destBytes > 0 && dest == nullptr)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    size_t length = 0;
    if (sourceChars == -1) {
        while (source[length] != 0)
            ++length;
        ++length;
    } else {
        length = static_cast<size_t>(sourceChars);
    }
    iconv_t cd = Converter(name, kUtf16);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
    }
    const std::string_view substitute = defaultChar ? std::string_view(defaultChar) : std::string_view("?");
    bool used = false;
    std::string bytes;
    Transcode(cd, std::string_view(reinterpret_cast<const char*>(source), length * 2), bytes,
              [&](std::string_view rest, bool, size_t& drop, std::string& out) {
                  used = true;
                  // One UTF-16 unit by default; a high surrogate followed by a low one is dropped
                  // as a pair, so D83D DE00 gives one substitute instead of two.
                  drop = 2;
                  if (rest.size() >= 4) {
                      char16_t first, second;
                      std::memcpy(&first, rest.data(), 2);
                      std::memcpy(&second, rest.data() + 2, 2);
                      if (first >= 0xD800 && first < 0xDC00 && second >= 0xDC00 && second < 0xE000)
                          drop = 4;
                  }
                  if (rest.size() < drop)
                      drop = rest.size();
                  out.append(substitute);
                  return true;
              });
    // Set before the size checks, so it is also valid after a size query or a call that fails for
    // lack of room.
    if (usedDefaultChar)
        *usedDefaultChar = used ? TRUE : FALSE;
    const int count = static_cast<int>(bytes.size());
    if (destBytes == 0)
        return count;
    if (count > destBytes) {
        SetLastError(ERROR_INSUFFICIENT_BUFFER);
        return 0;
    }
    std::memcpy(dest, bytes.data(), bytes.size());
    return count;
}

namespace zq {

bool IsSupportedCodePage(UINT codePage)
{
    return IconvName(codePage) != nullptr;
}

// The number travels as decimal text through the setting; one that GetACP does not accept makes it
// fall back to 936.
ScopedCodePage::ScopedCodePage(UINT codePage) : setting_(std::string(kCodePageSetting), std::to_string(codePage))
{
}

std::optional<std::string> ConvertCodePage(UINT from, UINT to, std::string_view text)
{
    const char* fromName = IconvName(Resolve(from));
    const char* toName = IconvName(Resolve(to));
    if (fromName == nullptr || toName == nullptr)
        return std::nullopt;
    // Comes after the name check, so an unsupported page gives nullopt even for an empty text.
    if (text.empty())
        return std::string();
    iconv_t cd = Converter(toName, fromName);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::nullopt;
    std::string out;
    if (!Transcode(cd, text, out, Strict))
        return std::nullopt;
    return out;
}

// Maps characters as they are: a simplified character is not exchanged for its traditional form,
// so one that Big5 lacks fails the whole text.
std::optional<std::string> GbToBig5(std::string_view gb)
{
    return ConvertCodePage(936, 950, gb);
}

std::optional<std::string> Big5ToGb(std::string_view big5)
{
    return ConvertCodePage(950, 936, big5);
}

namespace {

std::string Lenient(UINT from, UINT to, std::string_view text, std::string_view substitute)
{
    const char* fromName = IconvName(Resolve(from));
    const char* toName = IconvName(Resolve(to));
    // With an unsupported page or no converter the text comes back unchanged, so callers get
    // something to show instead of an error.
    if (fromName == nullptr || toName == nullptr || text.empty())
        return std::string(text);
    iconv_t cd = Converter(toName, fromName);
    if (cd == reinterpret_cast<iconv_t>(-1))
        return std::string(text);
    std::string out;
    Transcode(cd, text, out, [&](std::string_view rest, bool, size_t& drop, std::string& sink) {
        drop = 1;
        // A character with no form in the target: drop the whole UTF-8 sequence, not one byte.
        if (from == CP_UTF8) {
            const auto lead = static_cast<unsigned char>(rest[0]);
            // The lead byte tells the length: 0xE4 is at least 0xE0, so 3 bytes go and one
            // substitute stands for the character. The clamp below covers a sequence cut off by
            // the end of the text.
            drop = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
            if (drop > rest.size())
                drop = rest.size();
        }
        sink.append(substitute);
        return true;
    });
    return out;
}

}  // namespace

std::string ToUtf8(std::string_view text, UINT codePage)
{
    // Every code page the module runs under keeps ASCII as it is: most texts need no converter.
    if (std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return std::string(text);
    return Lenient(codePage, CP_UTF8, text, "\xEF\xBF\xBD");
}

std::string FromUtf8(std::string_view utf8, UINT codePage)
{
    return Lenient(CP_UTF8, codePage, utf8, "?");
}

}  // namespace zq
