#include "platform/xml/xmlreader.h"

#include <pugixml.hpp>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace zq::xml {

namespace {

constexpr std::size_t kDefaultMaxSize = std::size_t{256} << 20;

std::optional<std::size_t>& MaxSizeOverride()
{
    static std::optional<std::size_t> bytes;
    return bytes;
}

std::size_t MaxSizeFromEnvironment()
{
    const char* text = std::getenv("ZQ_XML_MAX_SIZE");
    if (text == nullptr)
        return kDefaultMaxSize;
    std::size_t bytes = 0;
    const char* end = text + std::strlen(text);
    const auto [stop, error] = std::from_chars(text, end, bytes);
    return error == std::errc{} && stop == end && stop != text ? bytes : kDefaultMaxSize;
}

// Ends the walk of a document found not to be well formed after pugixml accepted it.
struct TMalformed {};

bool IsXmlChar(std::uint32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
           (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

// Control bytes other than TAB, CR and LF (NUL included) are not characters of XML 1.0.
bool HasForbiddenByte(std::string_view text)
{
    for (const char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c < 0x20 && c != '\t' && c != '\r' && c != '\n')
            return true;
    }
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
            if (!code || *code >= 0x80)
                return false;
            out.push_back(static_cast<char>(*code));
        } else {
            return false;
        }
        i = semicolon + 1;
    }
    return true;
}

bool NeedsExpansion(const char* raw, std::size_t length)
{
    return std::memchr(raw, '&', length) != nullptr || std::memchr(raw, '<', length) != nullptr;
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
        std::size_t count = 0;
        for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute())
            ++count;
        if (scratch_.size() < count)
            scratch_.resize(count);
        attributes_.clear();
        std::size_t index = 0;
        for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute(), ++index) {
            const char* raw = a.value();
            const std::size_t length = std::strlen(raw);
            std::string_view value(raw, length);
            if (NeedsExpansion(raw, length)) {
                if (!Expand(value, scratch_[index]))
                    throw TMalformed{};
                value = scratch_[index];
            }
            attributes_.push_back({a.name(), value});
        }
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
        const std::size_t length = std::strlen(text);
        if (NeedsExpansion(text, length) && !Expand(std::string_view(text, length), textScratch_))
            throw TMalformed{};
    }

    TContentHandler& handler_;
    std::vector<TXmlAttribute> attributes_;
    std::vector<std::string> scratch_;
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
    if (MaxSizeOverride())
        return *MaxSizeOverride();
    static const std::size_t fromEnvironment = MaxSizeFromEnvironment();
    return fromEnvironment;
}

void SetMaxXmlSize(std::size_t bytes)
{
    MaxSizeOverride() = bytes;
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
