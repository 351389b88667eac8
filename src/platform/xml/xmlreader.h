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

// Checks the whole text and, only when its markup is sound, reads it again to report its
// elements, building no tree of it: what the handler keeps is all the reading holds beside the
// text. A value or a text holding an undefined entity or a character the code page lacks, or an
// element naming an attribute twice, makes the text Malformed where the element (for a later
// text, what follows it) would be reported; what the handler raised before passes on. The bytes
// are not decoded (the declaration's encoding is not applied): markup is ASCII, and bytes of the
// process code page pass into names and values unchanged. Only the predefined entities and
// character references are expanded.
TXmlStatus ParseXml(std::string_view text, TContentHandler& handler);

// The same in one reading: the handler is told the elements as they are read, also those of a
// text found unsound further on, so it must keep nothing unless the result is Ok. The status, and
// what of the handler's raising passes on, are ParseXml's.
TXmlStatus ReadXml(std::string_view text, TContentHandler& handler);

// The largest text ParseXml accepts, in bytes: the setting XML_MAX_SIZE (environment
// ZQ_XML_MAX_SIZE) when it holds a number, else 256 MiB.
inline constexpr std::string_view kXmlMaxSizeSetting = "XML_MAX_SIZE";
std::size_t MaxXmlSize();

}  // namespace zq::xml
