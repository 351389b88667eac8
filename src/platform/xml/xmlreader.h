#pragma once

#include <cstddef>
#include <span>
#include <string_view>

namespace zq::xml {

// One attribute as the parser reports it: its qualified name (NUL-ended: most handlers never
// look at it, so its length is not worked out) and its value with references expanded, in the
// bytes of the process code page.
struct TXmlAttribute {
    const char* name;
    std::string_view value;
};

// The part of a qualified name after its prefix.
std::string_view LocalName(std::string_view qualifiedName);

// Receives the elements of a document in document order. Names and views are valid during the
// call only.
// Text, comments, processing instructions and the declaration are not reported.
class TContentHandler {
public:
    virtual ~TContentHandler() = default;
    virtual void StartDocument() {}
    virtual void StartElement(const char* name, std::span<const TXmlAttribute> attributes) = 0;
    virtual void EndElement(const char* name) = 0;
    virtual void EndDocument() {}
};

enum class TXmlStatus {
    Ok,
    Empty,         // no text at all
    TooLarge,      // longer than MaxXmlSize()
    DocumentType,  // a document type declaration: refused, it could define entities
    Malformed,     // not a well-formed document, or a reference to an undefined entity
};

// Parses the whole text and, only when it is well formed, walks it with the handler. The bytes
// are not decoded (the declaration's encoding is not applied): markup is ASCII, and bytes of the
// process code page pass into names and values unchanged. Only the predefined entities and
// character references are expanded. Whatever the handler raises passes to the caller.
TXmlStatus ParseXml(std::string_view text, TContentHandler& handler);

// The largest text ParseXml accepts, in bytes: the setting XML_MAX_SIZE (environment
// ZQ_XML_MAX_SIZE) when it holds a number, else 256 MiB.
inline constexpr std::string_view kXmlMaxSizeSetting = "XML_MAX_SIZE";
std::size_t MaxXmlSize();

}  // namespace zq::xml
