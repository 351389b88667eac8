/*
 * Checks what the XML reader tells a handler, in which order, and how it ends. TRecorder turns
 * each event into one line, so a whole walk can be compared as a list; handlers derived from it
 * throw at a chosen element. ParseXml and ReadXml must agree on the outcome, though they may
 * differ in how much the handler hears before a markup fault. Code page and size limit are process
 * settings, changed through scoped objects that have to live until the parse is done.
 */
#include "platform/xml/xmlreader.h"

#include "platform/win/codepage.h"
#include "platform/win/settings.h"

#include <gtest/gtest.h>

#include <source_location>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using zq::xml::TXmlStatus;

// Writes every event as a line, attributes in their order.
class TRecorder : public zq::xml::TContentHandler {
public:
    std::vector<std::string> events;

    void StartDocument() override { events.push_back("start-document"); }
    void StartElement(const char* name, std::span<const zq::xml::TXmlAttribute> attributes) override
    {
        // Brackets around the value make blanks, line breaks and empty values visible in the line.
        std::string line = "<" + std::string(name);
        for (const zq::xml::TXmlAttribute& a : attributes)
            line += " " + std::string(a.name) + "=[" + std::string(a.value) + "]";
        events.push_back(line);
    }
    void EndElement(const char* name) override { events.push_back("/" + std::string(name)); }
    void EndDocument() override { events.push_back("end-document"); }
};

TEST(XmlReader, ReportsElementsInDocumentOrderWithExpandedValues)
{
    TRecorder r;
    // The declaration, comment, text and processing instruction leave no event. An empty element
    // still gives both a start and an end, and named, decimal and hexadecimal references arrive
    // expanded.
    const std::string text =
        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n<!-- c --><a x=\"1\">text<b k=\"&amp;&lt;&gt;&quot;&apos;\" "
        "v='&#13;&#10;&#x9;&#65;'/><?pi x?><c><d/></c></a>\n";
    ASSERT_EQ(zq::xml::ParseXml(text, r), TXmlStatus::Ok);
    const std::vector<std::string> expected = {
        "start-document", "<a x=[1]", "<b k=[&<>\"'] v=[\r\n\tA]", "/b", "<c", "<d", "/d", "/c", "/a",
        "end-document"};
    EXPECT_EQ(r.events, expected);
}

TEST(XmlReader, PassesCodePageBytesThroughAndIgnoresTheDeclaredEncoding)
{
    TRecorder r;
    const std::string text = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><中 名=\"中文\xA4\x40\"/>";
    ASSERT_EQ(zq::xml::ParseXml(text, r), TXmlStatus::Ok);
    // Index 0 is the start of the document, so the first element is at 1.
    EXPECT_EQ(r.events[1], "<中 名=[中文\xA4\x40]");
}

TEST(XmlReader, ExpandsCharacterReferencesIntoTheProcessCodePage)
{
    // Mixes hexadecimal and decimal references: 25991 is 0x6587, the character the code page 950
    // case writes as &#x6587;.
    const std::string text = "<a v=\"&#x4E2D;&#25991;&#x20AC;\"/>";
    {
        // The code page has to be in force while parsing, because that is when a reference becomes
        // bytes; under 936 the third reference becomes the single byte 0x80.
        zq::ScopedCodePage gb(936);
        TRecorder r;
        ASSERT_EQ(zq::xml::ParseXml(text, r), TXmlStatus::Ok);
        EXPECT_EQ(r.events[1], "<a v=[中文\x80]");
    }
    {
        zq::ScopedCodePage big5(950);
        TRecorder r;
        ASSERT_EQ(zq::xml::ParseXml("<a v=\"&#x4E2D;&#x6587;\"/>", r), TXmlStatus::Ok);
        EXPECT_EQ(r.events[1], "<a v=[\xA4\xA4\xA4\xE5]");
    }
    {
        zq::ScopedCodePage english(437);  // a character the code page lacks is refused, not replaced
        TRecorder r;
        EXPECT_EQ(zq::xml::ParseXml(text, r), TXmlStatus::Malformed);
    }
}

TEST(XmlReader, NormalisesLiteralLineBreaksAndTabsInValuesToBlanks)
{
    TRecorder r;
    // The carriage return and line feed count as one break and give one blank, not two.
    ASSERT_EQ(zq::xml::ParseXml("<a v=\"1\r\n2\t3\n4\"/>", r), TXmlStatus::Ok);
    EXPECT_EQ(r.events[1], "<a v=[1 2 3 4]");
}

struct RefusalCase {
    std::string text;
    TXmlStatus status;
    std::source_location where;
};

// Takes the caller's position by default, so a failure is traced to its row.
RefusalCase Row(std::string text, TXmlStatus status, std::source_location where = std::source_location::current())
{
    return {std::move(text), status, where};
}

TEST(XmlReader, RefusesWhatIsNotAWellFormedPacket)
{
    // Two rows need an explicit length to keep a zero byte, one inside a value and one after the
    // root. In the row with ten attributes the repeated d is fourth and last, so comparing
    // neighbours would miss it. Any document type is refused with its own status, even one that
    // declares nothing and only names an outside file.
    const RefusalCase cases[] = {
        Row("", TXmlStatus::Empty),
        Row("<!DOCTYPE a [<!ENTITY e \"boom\">]><a v=\"&e;\"/>", TXmlStatus::DocumentType),
        Row("<!DOCTYPE a SYSTEM \"file:///etc/passwd\"><a/>", TXmlStatus::DocumentType),
        Row("<a v=\"&e;\"/>", TXmlStatus::Malformed),
        Row("<a v=\"&amp\"/>", TXmlStatus::Malformed),
        Row("<a v=\"&#1;\"/>", TXmlStatus::Malformed),
        Row("<a v=\"&#xZZ;\"/>", TXmlStatus::Malformed),
        Row("<a v=\"a<b\"/>", TXmlStatus::Malformed),
        Row("<a>&undefined;</a>", TXmlStatus::Malformed),
        Row(std::string("<a v=\"x\0y\"/>", 12), TXmlStatus::Malformed),
        Row(std::string("<a/>\0", 5), TXmlStatus::Malformed),
        Row("<a v=\"\x01\"/>", TXmlStatus::Malformed),
        Row("<a><b></a>", TXmlStatus::Malformed),
        Row("<a k=\"1\" k=\"2\"/>", TXmlStatus::Malformed),
        Row("<a a=\"\" b=\"\" c=\"\" d=\"\" e=\"\" f=\"\" g=\"\" h=\"\" i=\"\" d=\"\"/>", TXmlStatus::Malformed),
        Row("<a>", TXmlStatus::Malformed),
        Row("<a/><b/>", TXmlStatus::Malformed),
        Row("text only", TXmlStatus::Malformed),
        Row("<a/>trailing", TXmlStatus::Malformed),
    };
    for (const RefusalCase& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.text);
        TRecorder r;
        EXPECT_EQ(zq::xml::ParseXml(c.text, r), c.status);
        // Both ways of reading must give the same status; the events pile up in one recorder and
        // are not compared here.
        EXPECT_EQ(zq::xml::ReadXml(c.text, r), c.status);
    }
}

TEST(XmlReader, RefusesATextOverTheSizeLimit)
{
    EXPECT_EQ(zq::xml::MaxXmlSize(), std::size_t{256} << 20);
    const std::string text = "<a v=\"0123456789\"/>";
    TRecorder r;
    {
        // The text has 19 bytes: a limit of 18 refuses it before even the start of the document is
        // told, and the limit of 19 below accepts it, so the limit itself is still allowed.
        zq::ScopedSetting limit(std::string(zq::xml::kXmlMaxSizeSetting), std::to_string(text.size() - 1));
        EXPECT_EQ(zq::xml::ParseXml(text, r), TXmlStatus::TooLarge);
        EXPECT_TRUE(r.events.empty());
    }
    {
        zq::ScopedSetting limit(std::string(zq::xml::kXmlMaxSizeSetting), std::to_string(text.size()));
        EXPECT_EQ(zq::xml::ParseXml(text, r), TXmlStatus::Ok);
    }
    // A number followed by other characters is not read as 12; the default of 256 MiB applies
    // instead.
    zq::ScopedSetting unreadable(std::string(zq::xml::kXmlMaxSizeSetting), "12x");
    EXPECT_EQ(zq::xml::MaxXmlSize(), std::size_t{256} << 20);
}

TEST(XmlReader, AHandlerErrorEndsTheWalkAndReachesTheCaller)
{
    struct TStopAtB : TRecorder {
        void StartElement(const char* name, std::span<const zq::xml::TXmlAttribute> a) override
        {
            // Throws before recording, so b is missing from the events, and no end of a follows
            // once the walk has stopped.
            if (std::string_view(name) == "b")
                throw std::runtime_error("stop");
            TRecorder::StartElement(name, a);
        }
    } r;
    EXPECT_THROW(zq::xml::ParseXml("<a><x/><b/><c/></a>", r), std::runtime_error);
    const std::vector<std::string> expected = {"start-document", "<a", "<x", "/x"};
    EXPECT_EQ(r.events, expected);
}

// In one reading the handler hears of elements before the text is known; the outcome is the same.
TEST(XmlReader, ReadingOnceTellsAsItReadsAndEndsAsTheCheckedReadingDoes)
{
    TRecorder r;
    // The wrong end tag comes after b, so b has been told in full by then; neither c nor the end
    // of the document is reported.
    EXPECT_EQ(zq::xml::ReadXml("<a><b/></c>", r), TXmlStatus::Malformed);
    EXPECT_EQ(r.events, (std::vector<std::string>{"start-document", "<a", "<b", "/b"}));

    struct TStopAtB : TRecorder {
        void StartElement(const char* name, std::span<const zq::xml::TXmlAttribute> a) override
        {
            if (std::string_view(name) == "b")
                throw std::runtime_error("stop");
            TRecorder::StartElement(name, a);
        }
    };
    // Says which comes first, the handler's error at b or the fault in the text. In the last row b
    // is reached before the document type, yet a status is expected from both readers, so the
    // error raised at b must not get out ahead of a later markup fault.
    const struct {
        const char* text;
        bool raises;
    } cases[] = {
        {"<a><x/><b/><c/></a>", true},
        {"<a><x/><b/><c v=\"&bad;\"/></a>", true},    // the fault is told after the raise
        {"<a><x/><b>&bad;</b></a>", false},             // the first text is told before b
        {"<a><x/><b/><c/></a><!DOCTYPE d>", false},     // a later markup fault wins
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        for (auto* read : {&zq::xml::ParseXml, &zq::xml::ReadXml}) {
            // A new handler for each reader, so the second does not start with the events of the
            // first.
            TStopAtB stop;
            if (c.raises)
                EXPECT_THROW(read(c.text, stop), std::runtime_error);
            else
                EXPECT_NE(read(c.text, stop), TXmlStatus::Ok);
        }
    }
}

TEST(XmlReader, AFaultInAValueOrTextEndsTheReadingWhereItsElementWouldBeReported)
{
    struct Case {
        const char* text;
        std::vector<std::string> events;
    };
    // Text ahead of the first child is checked before its element is told: with &bad; before c, b
    // is never reported, but with &bad; after c, the events of b and c have already gone out. A
    // faulty attribute likewise holds back its own element and leaves earlier ones told.
    const Case cases[] = {
        {"<a><b/><c v=\"&bad;\"/></a>", {"start-document", "<a", "<b", "/b"}},
        {"<a><b k=\"1\" k=\"2\"/></a>", {"start-document", "<a"}},
        {"<a><b>&bad;<c/></b></a>", {"start-document", "<a"}},
        {"<a><b><c/>&bad;</b></a>", {"start-document", "<a", "<b", "<c", "/c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TRecorder r;
        EXPECT_EQ(zq::xml::ParseXml(c.text, r), TXmlStatus::Malformed);
        EXPECT_EQ(r.events, c.events);
    }
}

TEST(XmlReader, WalksDeepNestingWithoutRecursion)
{
    // A reader that called itself for each level would need 20000 nested calls here and could run
    // out of stack.
    std::string text;
    for (int i = 0; i < 20000; ++i)
        text += "<e>";
    for (int i = 0; i < 20000; ++i)
        text += "</e>";
    TRecorder r;
    EXPECT_EQ(zq::xml::ParseXml(text, r), TXmlStatus::Ok);
    // 20000 starts and 20000 ends, plus the start and end of the document.
    EXPECT_EQ(r.events.size(), 40002u);
}

TEST(XmlReader, LocalNameDropsThePrefix)
{
    EXPECT_EQ(zq::xml::LocalName("p:key"), "key");
    EXPECT_EQ(zq::xml::LocalName("key"), "key");
}

}  // namespace
