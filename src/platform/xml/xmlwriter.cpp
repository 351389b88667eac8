/*
 * Builds XML text by appending to a string that the caller owns. A start tag is left without its
 * ">" so that attributes can still follow; the next child element or raw text closes it, and an
 * element that ends while its tag is open becomes "/>". Attribute values go through the escaping,
 * and a refused one is taken out by cutting the string back to its earlier length.
 */
#include "platform/xml/xmlwriter.h"

namespace zq::xml {

namespace {

// Bytes that need more than a copy: the four markup characters and every control byte.
constexpr bool NeedsCare(unsigned char c)
{
    return c < 0x20 || c == '&' || c == '<' || c == '>' || c == '"';
}

}  // namespace

std::size_t AppendEscaped(std::string& out, std::string_view value)
{
    const std::size_t start = out.size();
    std::size_t done = 0;
    for (std::size_t i = 0; i < value.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(value[i]);
        if (!NeedsCare(c))
            continue;
        // Copies the plain run since the last special byte in one piece: "a<b" is written as "a",
        // "&lt;" and, after the loop, "b".
        out.append(value.data() + done, i - done);
        done = i + 1;
        switch (c) {
        case '&': out.append("&amp;"); break;
        case '<': out.append("&lt;"); break;
        case '>': out.append("&gt;"); break;
        case '"': out.append("&quot;"); break;
        case '\t': out.append("&#9;"); break;
        case '\n': out.append("&#10;"); break;
        case '\r': out.append("&#13;"); break;
        default:
            out.resize(start);
            return i;
        }
    }
    out.append(value.data() + done, value.size() - done);
    return std::string_view::npos;
}

void TXmlWriter::Raw(std::string_view text)
{
    CloseStartTag();
    out_.append(text);
}

void TXmlWriter::StartElement(std::string_view name)
{
    CloseStartTag();
    out_.push_back('<');
    out_.append(name);
    open_.push_back(name);
    startTagOpen_ = true;
}

bool TXmlWriter::Attribute(std::string_view name, std::string_view value)
{
    const std::size_t start = out_.size();
    out_.push_back(' ');
    out_.append(name);
    out_.append("=\"");
    // AppendEscaped takes back only its own output, so the blank, the name and the opening quote
    // are cut off here.
    if (AppendEscaped(out_, value) != std::string_view::npos) {
        out_.resize(start);
        return false;
    }
    out_.push_back('"');
    return true;
}

void TXmlWriter::EndElement()
{
    if (startTagOpen_) {
        out_.append("/>");
        startTagOpen_ = false;
    } else {
        out_.append("</");
        out_.append(open_.back());
        out_.push_back('>');
    }
    open_.pop_back();
}

void TXmlWriter::CloseStartTag()
{
    if (startTagOpen_) {
        out_.push_back('>');
        startTagOpen_ = false;
    }
}

}  // namespace zq::xml
