#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace zq::xml {

// Appends the value as an attribute value between double quotes holds it: "&", "<", ">" and '"'
// as entity references, CR, LF and TAB as character references so that a reader's attribute
// normalisation keeps them. Every other byte passes through, so text of the process code page
// comes out as the same bytes. A control byte below 0x20 has no form in XML 1.0: the result is
// then its offset and nothing is appended; otherwise npos.
std::size_t AppendEscaped(std::string& out, std::string_view value);

// Writes elements and attributes straight into one string, without a document tree. Element
// names are views that must outlive the writer (the callers pass literals).
class TXmlWriter {
public:
    explicit TXmlWriter(std::string& out) : out_(out) {}

    void Raw(std::string_view text);
    void StartElement(std::string_view name);
    // False, with nothing written, when the value holds a byte XML cannot carry.
    bool Attribute(std::string_view name, std::string_view value);
    void EndElement();

    std::size_t Depth() const { return open_.size(); }

private:
    void CloseStartTag();

    std::string& out_;
    std::vector<std::string_view> open_;
    bool startTagOpen_ = false;
};

}  // namespace zq::xml
