#include "platform/xml/xmlreader.h"

#include <pugixml.hpp>

#include "platform/win/codepage.h"
#include "platform/win/settings.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <deque>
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

// Ends the walk of a document found not to be well formed after pugixml accepted it.
struct TMalformed {};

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

// The length of a value that pugixml ended with a NUL, and whether it holds a reference or a "<".
std::size_t ScanValue(const char* raw, bool& needsExpansion)
{
    const char* p = raw;
    bool special = false;
    for (; *p != 0; ++p)
        special |= (*p == '&') | (*p == '<');
    needsExpansion = special;
    return static_cast<std::size_t>(p - raw);
}

// An attribute named twice makes a document ill-formed; pugixml does not check it.
bool HasRepeatedName(const std::vector<TXmlAttribute>& attributes)
{
    constexpr std::size_t kFewest = 8;
    if (attributes.size() <= kFewest) {
        for (std::size_t i = 1; i < attributes.size(); ++i)
            for (std::size_t j = 0; j < i; ++j)
                if (std::strcmp(attributes[i].name, attributes[j].name) == 0)
                    return true;
        return false;
    }
    std::vector<std::string_view> names;  // a rare element: lengths are affordable here
    names.reserve(attributes.size());
    for (const TXmlAttribute& a : attributes)
        names.push_back(a.name);
    std::sort(names.begin(), names.end());
    return std::adjacent_find(names.begin(), names.end()) != names.end();
}

class TWalker {
public:
    explicit TWalker(TContentHandler& handler) : handler_(handler) {}

    void Walk(pugi::xml_node root)
    {
        handler_.StartDocument();
        pugi::xml_node node = root;
        for (;;) {
            Start(node);
            if (pugi::xml_node child = NextElement(node.first_child())) {
                node = child;
                continue;
            }
            for (;;) {
                handler_.EndElement(node.name());
                if (node == root) {
                    handler_.EndDocument();
                    return;
                }
                if (pugi::xml_node next = NextElement(node.next_sibling())) {
                    node = next;
                    break;
                }
                node = node.parent();
            }
        }
    }

private:
    void Start(pugi::xml_node element)
    {
        CheckText(element.value());
        attributes_.clear();
        std::size_t index = 0;
        for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute(), ++index) {
            const char* raw = a.value();
            bool special = false;
            std::string_view value(raw, ScanValue(raw, special));
            if (special) {
                if (scratch_.size() <= index)
                    scratch_.resize(index + 1);
                if (!Expand(value, scratch_[index]))
                    throw TMalformed{};
                value = scratch_[index];
            }
            attributes_.push_back({a.name(), value});
        }
        if (HasRepeatedName(attributes_))
            throw TMalformed{};
        handler_.StartElement(element.name(), attributes_);
    }

    // The first element from node on among its siblings; the text passed on the way is checked.
    pugi::xml_node NextElement(pugi::xml_node node)
    {
        for (; node; node = node.next_sibling()) {
            if (node.type() == pugi::node_element)
                return node;
            if (node.type() == pugi::node_pcdata)
                CheckText(node.value());
        }
        return {};
    }

    void CheckText(const char* text)
    {
        bool special = false;
        const std::size_t length = ScanValue(text, special);
        if (special && !Expand(std::string_view(text, length), textScratch_))
            throw TMalformed{};
    }

    TContentHandler& handler_;
    std::vector<TXmlAttribute> attributes_;
    std::deque<std::string> scratch_;  // grows without moving the values already expanded
    std::string textScratch_;
};

// The one document element, or none when the document level holds anything else that counts.
pugi::xml_node DocumentElement(const pugi::xml_document& document)
{
    pugi::xml_node element;
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
        switch (node.type()) {
        case pugi::node_element:
            if (element)
                return {};
            element = node;
            break;
        case pugi::node_pcdata:
        case pugi::node_cdata:
            return {};
        default:
            break;
        }
    }
    return element;
}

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

    // Escapes stay unexpanded so that only the predefined entities and character references are
    // expanded, by us; the doctype is parsed only to be refused; as a fragment, text
    // outside the document element is kept, to be refused too.
    constexpr unsigned kOptions = pugi::parse_eol | pugi::parse_wconv_attribute |
                                  pugi::parse_doctype | pugi::parse_embed_pcdata |
                                  pugi::parse_fragment;
    pugi::xml_document document;
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), kOptions, pugi::encoding_utf8);
    if (parsed.status == pugi::status_bad_doctype)
        return TXmlStatus::DocumentType;
    if (!parsed)
        return TXmlStatus::Malformed;
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling())
        if (node.type() == pugi::node_doctype)
            return TXmlStatus::DocumentType;
    const pugi::xml_node root = DocumentElement(document);
    if (!root)
        return TXmlStatus::Malformed;

    try {
        TWalker(handler).Walk(root);
    } catch (const TMalformed&) {
        return TXmlStatus::Malformed;
    }
    return TXmlStatus::Ok;
}

}  // namespace zq::xml
