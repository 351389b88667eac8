/*
 * Tests that AppendEscaped adds escaped text behind what a string already holds, or refuses the
 * value and leaves the string alone, and that TXmlWriter builds well-formed elements on top of
 * such a string. The writer holds a reference to the test's string, so the tests drive it through
 * nested start, attribute and end calls and then compare the whole string.
 */
#include "platform/xml/xmlwriter.h"

#include <gtest/gtest.h>

#include <source_location>
#include <string>

namespace {

struct EscapeCase {
    std::string value;
    std::string written;
    std::source_location where;
};

// The default argument is evaluated at the call, so each row carries its own line number into a
// failure message.
EscapeCase Row(std::string value, std::string written,
               std::source_location where = std::source_location::current())
{
    return {std::move(value), std::move(written), where};
}

TEST(XmlWriter, EscapesMarkupAndKeepsLineBreaksAndTabsAsReferences)
{
    const EscapeCase cases[] = {
        Row("plain", "plain"),
        Row("", ""),
        Row("a&b<c>d\"e'f", "a&amp;b&lt;c&gt;d&quot;e'f"),
        Row("line1\r\nline2\tend", "line1&#13;&#10;line2&#9;end"),
        Row("中文", "中文"),
        Row("\xA4\x40\xB6\x7D", "\xA4\x40\xB6\x7D"),  // Big5 trail bytes in the ASCII range
    };
    for (const EscapeCase& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.value);
        // Starting from "x" shows that the escaped text is appended and does not replace what was
        // there.
        std::string out = "x";
        EXPECT_EQ(zq::xml::AppendEscaped(out, c.value), std::string::npos);
        EXPECT_EQ(out, "x" + c.written);
    }
}

TEST(XmlWriter, RefusesControlBytesWithTheirOffsetAndWritesNothing)
{
    for (const char bad : {'\0', '\x01', '\x1F', '\x0B'}) {
        // The bad byte follows "ab&", so the expected offset is 3; it counts input bytes, not the
        // longer escaped form.
        std::string value = "ab&";
        value.push_back(bad);
        value += "cd";
        std::string out = "kept";
        EXPECT_EQ(zq::xml::AppendEscaped(out, value), 3u);
        EXPECT_EQ(out, "kept");
    }
}

TEST(XmlWriter, WritesEmptyElementsShortAndClosesTheOthers)
{
    std::string out;
    zq::xml::TXmlWriter w(out);
    w.Raw("<?xml version=\"1.0\"?>");
    w.StartElement("a");
    w.StartElement("b");
    EXPECT_TRUE(w.Attribute("n", "1\"2"));
    w.EndElement();
    w.StartElement("c");
    w.StartElement("d");
    w.EndElement();
    w.EndElement();
    w.EndElement();
    EXPECT_EQ(w.Depth(), 0u);
    EXPECT_EQ(out, "<?xml version=\"1.0\"?><a><b n=\"1&quot;2\"/><c><d/></c></a>");
}

TEST(XmlWriter, AnUnwritableAttributeLeavesTheStartTagAsItWas)
{
    std::string out;
    zq::xml::TXmlWriter w(out);
    w.StartElement("a");
    EXPECT_TRUE(w.Attribute("k", "v"));
    // The explicit length 3 keeps the zero byte inside the value; without it the string would end
    // after "x" and be writable.
    EXPECT_FALSE(w.Attribute("bad", std::string("x\0y", 3)));
    w.EndElement();
    EXPECT_EQ(out, "<a k=\"v\"/>");
}

}  // namespace
