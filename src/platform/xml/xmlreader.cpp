#include "platform/xml/xmlreader.h"

#include "platform/win/codepage.h"
#include "platform/win/settings.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <deque>
#include <exception>
#include <optional>
#include <string>
#include <vector>

namespace zq::xml {

namespace {

constexpr std::size_t kDefaultMaxSize = std::size_t{256} << 20;

std::size_t MaxSizeFromSetting()
{
    const std::optional<std::string> text = GetSetting(kXmlMaxSizeSetting);
    if (!text)
        return kDefaultMaxSize;
    std::size_t bytes = 0;
    const char* end = text->data() + text->size();
    const auto [stop, error] = std::from_chars(text->data(), end, bytes);
    return error == std::errc{} && stop == end && !text->empty() ? bytes : kDefaultMaxSize;
}

bool IsXmlChar(std::uint32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

bool IsForbiddenByte(unsigned char c)
{
    return c < 0x20 && c != '\t' && c != '\r' && c != '\n';
}

// Control bytes other than TAB, CR and LF (NUL included) are not characters of XML 1.0. Eight
// bytes at a time: a packet is megabytes of text that almost never holds one.
bool HasForbiddenByte(std::string_view text)
{
    constexpr std::uint64_t kOnes = 0x0101010101010101ull;
    constexpr std::uint64_t kHighs = 0x8080808080808080ull;
    const char* p = text.data();
    const char* end = p + text.size();
    for (; end - p >= 8; p += 8) {
        std::uint64_t word;
        std::memcpy(&word, p, sizeof word);
        // A high bit for every byte below 0x20 (bytes from 0x80 up never count).
        if (((word - 0x20 * kOnes) & ~word & kHighs) == 0)
            continue;
        for (int i = 0; i < 8; ++i)
            if (IsForbiddenByte(static_cast<unsigned char>(p[i])))
                return true;
    }
    for (; p < end; ++p)
        if (IsForbiddenByte(static_cast<unsigned char>(*p)))
            return true;
    return false;
}

std::optional<std::uint32_t> CharacterReference(std::string_view digits)
{
    int base = 10;
    if (!digits.empty() && digits.front() == 'x') {
        base = 16;
        digits.remove_prefix(1);
    }
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    std::uint32_t value = 0;
    const auto [stop, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc{} || stop != digits.data() + digits.size() || !IsXmlChar(value))
        return std::nullopt;
    return value;
}

// A character in the process code page, as the text around it is; false when it has no form there.
bool AppendCharacter(std::string& out, std::uint32_t code)
{
    if (code < 0x80) {
        out.push_back(static_cast<char>(code));
        return true;
    }
    WCHAR wide[2];
    int units = 1;
    if (code >= 0x10000) {
        code -= 0x10000;
        wide[0] = static_cast<WCHAR>(0xD800 + (code >> 10));
        wide[1] = static_cast<WCHAR>(0xDC00 + (code & 0x3FF));
        units = 2;
    } else {
        wide[0] = static_cast<WCHAR>(code);
    }
    char bytes[16];
    BOOL usedDefault = FALSE;
    const int written = WideCharToMultiByte(CP_ACP, 0, wide, units, bytes, sizeof bytes, nullptr, &usedDefault);
    if (written <= 0 || usedDefault)
        return false;
    out.append(bytes, static_cast<std::size_t>(written));
    return true;
}

// Expands the predefined entities and character references of a raw value into out; false for
// an undefined entity, a bad reference or a "<".
bool Expand(std::string_view raw, std::string& out)
{
    out.clear();
    std::size_t i = 0;
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '<')
            return false;
        if (c != '&') {
            out.push_back(c);
            ++i;
            continue;
        }
        const std::size_t semicolon = raw.find(';', i + 1);
        if (semicolon == std::string_view::npos)
            return false;
        const std::string_view name = raw.substr(i + 1, semicolon - i - 1);
        if (name == "amp") out.push_back('&');
        else if (name == "lt") out.push_back('<');
        else if (name == "gt") out.push_back('>');
        else if (name == "quot") out.push_back('"');
        else if (name == "apos") out.push_back('\'');
        else if (!name.empty() && name.front() == '#') {
            const std::optional<std::uint32_t> code = CharacterReference(name.substr(1));
            if (!code || !AppendCharacter(out, *code))
                return false;
        } else {
            return false;
        }
        i = semicolon + 1;
    }
    return true;
}

// An attribute named twice makes a document ill-formed.
bool HasRepeatedName(const std::vector<std::string_view>& names)
{
    constexpr std::size_t kFewest = 8;
    if (names.size() <= kFewest) {
        for (std::size_t i = 1; i < names.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (names[i] == names[j])
                    return true;
        return false;
    }
    std::vector<std::string_view> sorted = names;  // a rare element
    std::sort(sorted.begin(), sorted.end());
    return std::adjacent_find(sorted.begin(), sorted.end()) != sorted.end();
}

// What a byte is to the markup, one table look-up a byte: packets are megabytes.
enum : unsigned char { kSpace = 1, kNameStart = 2, kNameChar = 4, kValueStop = 8 };

constexpr std::array<unsigned char, 256> kClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (int c = 0; c < 256; ++c) {
        // Bytes from 0x80 up are name characters: names in the process code page pass.
        const bool start = c >= 0x80 || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || c == ':';
        const bool name = start || (c >= '0' && c <= '9') || c == '-' || c == '.';
        const bool space = c == ' ' || c == '\t' || c == '\r' || c == '\n';
        // Where a value's plain run ends: its quote, a blank to normalise, a reference or a "<".
        const bool stop = c == '"' || c == '\'' || c == '\t' || c == '\r' || c == '\n' || c == '&' || c == '<';
        classes[static_cast<std::size_t>(c)] = static_cast<unsigned char>((space ? kSpace : 0) | (start ? kNameStart : 0) |
                                                                          (name ? kNameChar : 0) | (stop ? kValueStop : 0));
    }
    return classes;
}();

bool Is(char c, unsigned char what) { return (kClasses[static_cast<unsigned char>(c)] & what) != 0; }
bool IsSpace(char c) { return Is(c, kSpace); }
bool IsNameStart(char c) { return Is(c, kNameStart); }
bool IsNameChar(char c) { return Is(c, kNameChar); }

// Ends a scan: the text is not what the status says.
struct TFault {
    TXmlStatus status;
};

[[noreturn]] void Fail(TXmlStatus status = TXmlStatus::Malformed) { throw TFault{status}; }

constexpr std::size_t kNoFault = static_cast<std::size_t>(-1);

// How a scan of the text goes: Check reports nothing; Replay reports a text whose markup a Check
// found sound, up to the fault in a value or a text that it found; Stream reports as it reads
// and, once a fault or what the handler raised ends the report, reads on only to check.
enum class TScan { Check, Replay, Stream };

// One scan of the text in document order, without a tree. Faults of the markup end a scan at
// once; a document type declaration or a document level that is not one element is only known for
// certain at the end, where a markup fault found later takes its place. A fault in a value or a
// text is told where an element is reported: an element's values and its first text before the
// element, any later text before what follows it; what the handler raised before that passes on.
template <TScan kScan>
class TScanner {
public:
    TScanner(std::string_view text, TContentHandler* handler, std::size_t faultAt)
        : p_(text.data()), end_(text.data() + text.size()), handler_(handler), faultAt_(faultAt)
    {
    }

    // The event (counting each start and end of an element) before which the first fault in a
    // value or a text is told; kNoFault when there is none.
    std::size_t FaultAt() const { return faultAt_; }

    TXmlStatus Run()
    {
        if (end_ - p_ >= 3 && std::memcmp(p_, "\xEF\xBB\xBF", 3) == 0)
            p_ += 3;
        Tell(-1, [this] { handler_->StartDocument(); });
        while (p_ < end_) {
            if (*p_ == '<') {
                ++p_;
                Markup();
            } else {
                Text();
            }
        }
        if (!starts_.empty())
            Fail();
        if (doctype_)
            return TXmlStatus::DocumentType;
        if (documentElements_ != 1 || documentText_)
            return TXmlStatus::Malformed;
        if constexpr (kScan == TScan::Stream) {
            if (faultAt_ != kNoFault && (!raised_ || static_cast<std::ptrdiff_t>(faultAt_) <= raisedAt_))
                return TXmlStatus::Malformed;
            if (raised_)
                std::rethrow_exception(raised_);
        }
        return TXmlStatus::Ok;
    }

private:
    char At(std::ptrdiff_t offset) const { return p_ + offset < end_ ? p_[offset] : '\0'; }

    void SkipSpace()
    {
        while (p_ < end_ && IsSpace(*p_))
            ++p_;
    }

    std::string_view Name()
    {
        const char* start = p_;
        while (p_ < end_ && IsNameChar(*p_))
            ++p_;
        return {start, static_cast<std::size_t>(p_ - start)};
    }

    // Past the first occurrence of the terminator from here on; a fault when there is none.
    void SkipPast(std::string_view terminator)
    {
        const std::string_view rest(p_, static_cast<std::size_t>(end_ - p_));
        const std::size_t at = rest.find(terminator);
        if (at == std::string_view::npos)
            Fail();
        p_ += at + terminator.size();
    }

    // After a "<".
    void Markup()
    {
        const char c = At(0);
        if (IsNameStart(c))
            StartTag();
        else if (c == '/')
            EndTag();
        else if (c == '?')
            Instruction();
        else if (c == '!')
            Declaration();
        else
            Fail();
    }

    void StartTag()
    {
        const std::string_view name = Name();
        if (starts_.empty())
            ++documentElements_;
        rawNames_.clear();
        values_.clear();
        const char c = At(0);
        if (c == '>') {
            ++p_;
            Open(name, false);
            return;
        }
        if (c == '/') {
            ++p_;
            if (At(0) != '>')
                Fail();
            ++p_;
            Open(name, true);
            return;
        }
        if (!IsSpace(c))
            Fail();
        ++p_;
        for (;;) {
            SkipSpace();
            const char next = At(0);
            if (IsNameStart(next)) {
                Attribute();
            } else if (next == '/') {
                ++p_;
                if (At(0) != '>')
                    Fail();
                ++p_;
                Open(name, true);
                return;
            } else if (next == '>') {
                ++p_;
                Open(name, false);
                return;
            } else {
                Fail();
            }
        }
    }

    void Attribute()
    {
        rawNames_.push_back(Name());
        char c = At(0);
        if (p_ < end_)
            ++p_;
        if (IsSpace(c)) {
            SkipSpace();
            c = At(0);
            if (p_ < end_)
                ++p_;
        }
        if (c != '=')
            Fail();
        SkipSpace();
        const char quote = At(0);
        if (quote != '"' && quote != '\'')
            Fail();
        ++p_;
        const char* start = p_;
        bool blanks = false, references = false;
        for (;; ++p_) {
            while (p_ < end_ && !Is(*p_, kValueStop))
                ++p_;
            if (p_ == end_)
                Fail();
            const char v = *p_;
            if (v == quote)
                break;
            blanks |= v == '\t' || v == '\r' || v == '\n';
            references |= v == '&' || v == '<';
        }
        Value(std::string_view(start, static_cast<std::size_t>(p_ - start)), blanks, references);
        ++p_;
        if (IsNameStart(At(0)))
            Fail();
    }

    // The value as a reader normalises it: TAB, CR, LF and CR LF each one blank, then the
    // references expanded.
    void Value(std::string_view raw, bool blanks, bool references)
    {
        if (!blanks && !references) {
            values_.push_back(raw);
            return;
        }
        const std::size_t index = values_.size();
        if (scratch_.size() <= index)
            scratch_.resize(index + 1);
        std::string& out = scratch_[index];
        std::string_view value = raw;
        if (blanks) {
            normalised_.clear();
            for (std::size_t i = 0; i < raw.size(); ++i) {
                const char c = raw[i];
                if (c == '\r' && i + 1 < raw.size() && raw[i + 1] == '\n')
                    ++i;
                normalised_.push_back(c == '\t' || c == '\r' || c == '\n' ? ' ' : c);
            }
            value = normalised_;
        }
        if (!references) {
            out.assign(value);
        } else if (!Expand(value, out)) {
            Unsound(events_);
            out.clear();
        }
        values_.push_back(out);
    }

    void Open(std::string_view name, bool empty)
    {
        if (HasRepeatedName(rawNames_))
            Unsound(events_);
        fresh_ = !empty;
        starts_.push_back(names_.size());
        const std::ptrdiff_t event = Event();
        names_.append(name).push_back('\0');
        if (kScan != TScan::Check && reporting_) {
            // Each attribute's name, ended with a NUL, after the element's own.
            const std::size_t first = names_.size();
            for (std::string_view attribute : rawNames_)
                names_.append(attribute).push_back('\0');
            attributes_.clear();
            const char* at = names_.data() + first;
            for (std::size_t i = 0; i < rawNames_.size(); ++i) {
                attributes_.push_back({at, values_[i]});
                at += rawNames_[i].size() + 1;
            }
            Tell(event, [&] { handler_->StartElement(names_.data() + starts_.back(), attributes_); });
            names_.resize(first);
        }
        if (empty)
            Close();
    }

    void Close()
    {
        const std::size_t start = starts_.back();
        fresh_ = false;
        const std::ptrdiff_t event = Event();
        Tell(event, [&] { handler_->EndElement(names_.data() + start); });
        starts_.pop_back();
        names_.resize(start);
        if (starts_.empty())
            Tell(event + 1, [this] { handler_->EndDocument(); });
    }

    void EndTag()
    {
        ++p_;
        if (starts_.empty())
            Fail();
        const char* open = names_.data() + starts_.back();
        while (p_ < end_ && IsNameChar(*p_))
            if (*p_++ != *open++)
                Fail();
        if (*open != '\0')
            Fail();
        SkipSpace();
        if (At(0) != '>')
            Fail();
        ++p_;
        Close();
    }

    void Instruction()
    {
        ++p_;
        if (!IsNameStart(At(0)))
            Fail();
        Name();
        if (p_ == end_)
            Fail();
        SkipPast("?>");
    }

    // After "<!": a comment, a CDATA section or a document type declaration.
    void Declaration()
    {
        ++p_;
        if (At(0) == '-') {
            if (At(1) != '-')
                Fail();
            p_ += 2;
            SkipPast("-->");
        } else if (At(0) == '[') {
            if (std::string_view(p_, static_cast<std::size_t>(end_ - p_)).substr(0, 7) != "[CDATA[")
                Fail();
            p_ += 7;
            SkipPast("]]>");
        } else if (std::string_view(p_, static_cast<std::size_t>(end_ - p_)).substr(0, 7) == "DOCTYPE") {
            if (!starts_.empty())
                Fail(TXmlStatus::DocumentType);
            DocumentType();
        } else {
            Fail();
        }
    }

    // Nested groups as a document type declaration has them: quoted strings, processing
    // instructions and comments hold no markup; "<![" opens an ignored section; any other "<!"
    // opens a group, which ">" closes. Refused however it ends; its extent tells where the scan
    // goes on.
    void DocumentType()
    {
        std::size_t depth = 0;
        while (p_ < end_) {
            if (At(0) == '<' && At(1) == '!' && At(2) != '-') {
                if (At(2) == '[') {
                    IgnoredSection();
                } else {
                    p_ += 2;
                    ++depth;
                }
            } else if (At(0) == '<' || At(0) == '"' || At(0) == '\'') {
                DocumentTypePrimitive();
            } else if (At(0) == '>') {
                ++p_;
                if (depth == 0) {
                    doctype_ = true;
                    return;
                }
                --depth;
            } else {
                ++p_;
            }
        }
        Fail(TXmlStatus::DocumentType);
    }

    void DocumentTypePrimitive()
    {
        const char c = At(0);
        std::string_view terminator;
        if (c == '"' || c == '\'') {
            ++p_;
            terminator = c == '"' ? "\"" : "'";
        } else if (At(1) == '?') {
            p_ += 2;
            terminator = "?>";
        } else if (At(1) == '!' && At(2) == '-' && At(3) == '-') {
            p_ += 4;
            terminator = "-->";
        } else {
            Fail(TXmlStatus::DocumentType);
        }
        const std::string_view rest(p_, static_cast<std::size_t>(end_ - p_));
        const std::size_t at = rest.find(terminator);
        if (at == std::string_view::npos)
            Fail(TXmlStatus::DocumentType);
        p_ += at + terminator.size();
    }

    void IgnoredSection()
    {
        p_ += 3;
        std::size_t depth = 0;
        while (p_ < end_) {
            if (At(0) == '<' && At(1) == '!' && At(2) == '[') {
                p_ += 3;
                ++depth;
            } else if (At(0) == ']' && At(1) == ']' && At(2) == '>') {
                p_ += 3;
                if (depth == 0)
                    return;
                --depth;
            } else {
                ++p_;
            }
        }
        Fail(TXmlStatus::DocumentType);
    }

    // Text up to the next "<": blanks alone are nothing; other text is refused at the document
    // level and, inside an element, may hold only the references a value may hold.
    void Text()
    {
        const char* start = p_;
        SkipSpace();
        if (p_ == end_ || *p_ == '<')
            return;
        const void* lt = std::memchr(p_, '<', static_cast<std::size_t>(end_ - p_));
        p_ = lt ? static_cast<const char*>(lt) : end_;
        // A "<" that ends the text after text closes nothing and opens nothing.
        const std::string_view text(start, static_cast<std::size_t>(p_ - start));
        if (p_ + 1 == end_)
            p_ = end_;
        if (starts_.empty()) {
            documentText_ = true;
            return;
        }
        // An element's first text, before any child, is told with the element.
        const std::size_t told = fresh_ ? events_ - 1 : events_;
        fresh_ = false;
        if (text.find('&') != std::string_view::npos && !Expand(text, textScratch_))
            Unsound(told);
    }

    void Unsound(std::size_t event)
    {
        if constexpr (kScan != TScan::Replay) {
            faultAt_ = std::min(faultAt_, event);
            reporting_ = false;
        }
    }

    // Before each start and end of an element, its number: a fault told there ends a replay.
    std::ptrdiff_t Event()
    {
        if constexpr (kScan == TScan::Replay)
            if (events_ == faultAt_)
                Fail();
        return static_cast<std::ptrdiff_t>(events_++);
    }

    // Tells the handler, in event number event (-1 the document's start): in a stream, what it
    // raises ends the report and waits until the text is known.
    template <class F>
    void Tell(std::ptrdiff_t event, F&& tell)
    {
        if constexpr (kScan == TScan::Replay) {
            tell();
        } else if constexpr (kScan == TScan::Stream) {
            if (!reporting_)
                return;
            try {
                tell();
            } catch (...) {
                raised_ = std::current_exception();
                raisedAt_ = event;
                reporting_ = false;
            }
        }
    }

    const char* p_;
    const char* end_;
    TContentHandler* handler_;
    // The open elements' names, each ended with a NUL, and where each begins.
    std::string names_;
    std::vector<std::size_t> starts_;
    int documentElements_ = 0;
    bool documentText_ = false;
    bool doctype_ = false;
    std::size_t faultAt_;
    std::size_t events_ = 0;
    bool fresh_ = false;  // the innermost open element has had no child and no text
    bool reporting_ = kScan != TScan::Check;
    std::exception_ptr raised_;  // a stream's: what the handler raised, in which event
    std::ptrdiff_t raisedAt_ = 0;
    // The element being read: its attributes' names and values.
    std::vector<std::string_view> rawNames_;
    std::vector<std::string_view> values_;
    std::vector<TXmlAttribute> attributes_;
    std::deque<std::string> scratch_;  // grows without moving the values already expanded
    std::string normalised_;
    std::string textScratch_;
};

}  // namespace

std::string_view LocalName(std::string_view qualifiedName)
{
    const std::size_t colon = qualifiedName.find(':');
    return colon == std::string_view::npos ? qualifiedName : qualifiedName.substr(colon + 1);
}

std::size_t MaxXmlSize()
{
    // Parsed again only when a setting changed: a reply is read for every request.
    static std::uint64_t generation = 0;
    static std::size_t bytes = kDefaultMaxSize;
    if (generation != SettingsGeneration()) {
        generation = SettingsGeneration();
        bytes = MaxSizeFromSetting();
    }
    return bytes;
}

TXmlStatus ParseXml(std::string_view text, TContentHandler& handler)
{
    if (text.empty())
        return TXmlStatus::Empty;
    if (text.size() > MaxXmlSize())
        return TXmlStatus::TooLarge;
    if (HasForbiddenByte(text))
        return TXmlStatus::Malformed;
    std::size_t faultAt = kNoFault;
    try {
        TScanner<TScan::Check> check(text, nullptr, kNoFault);
        const TXmlStatus checked = check.Run();
        if (checked != TXmlStatus::Ok)
            return checked;
        faultAt = check.FaultAt();
    } catch (const TFault& fault) {
        return fault.status;
    }
    try {
        TScanner<TScan::Replay>(text, &handler, faultAt).Run();
    } catch (const TFault&) {
        return TXmlStatus::Malformed;
    }
    return TXmlStatus::Ok;
}

TXmlStatus ReadXml(std::string_view text, TContentHandler& handler)
{
    if (text.empty())
        return TXmlStatus::Empty;
    if (text.size() > MaxXmlSize())
        return TXmlStatus::TooLarge;
    if (HasForbiddenByte(text))
        return TXmlStatus::Malformed;
    try {
        return TScanner<TScan::Stream>(text, &handler, kNoFault).Run();
    } catch (const TFault& fault) {
        return fault.status;
    }
}

}  // namespace zq::xml
