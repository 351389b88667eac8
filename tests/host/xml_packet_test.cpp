/*
 * Checks both directions between a table of sections, records and keys and its XML text.
 * IniPlusToXml is compared with exact output, since order and the lack of blanks are part of the
 * format, and with the texts it raises. XmlToIniPlus is given both the writer's output and
 * hand-written XML; a text it cannot parse returns false, while well-formed XML of the wrong shape
 * raises. In both cases the target must keep what it held, so the failure tests fill it first.
 * Describe turns a table into one line for the row-driven tests.
 */
#include "host/xmlpacket.h"

#include <gtest/gtest.h>

#include <source_location>
#include <string>

#include "core/texception.h"
#include "support/caught.h"

namespace {

const std::string kDecl = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>";

QJProperty Record(std::initializer_list<std::pair<const char*, std::string>> pairs)
{
    QJProperty record;
    for (const auto& [key, value] : pairs)
        record[key] = value;
    return record;
}

std::string RaisedText(const QJIniPlus& packet)
{
    return zq::test::CaughtText([&] { IniPlusToXml(packet); });
}

TEST(IniPlusToXml, AnEmptyTableIsTheDeclarationAndAnEmptyDocumentElement)
{
    EXPECT_EQ(IniPlusToXml(QJIniPlus()), kDecl + "<elXmlIniPlus/>");
}

TEST(IniPlusToXml, WritesSectionsRecordsAndKeysInTheirOrderWithNothingBetween)
{
    QJIniPlus packet;
    // Given as ZKEY, AKEY but expected as AKEY, ZKEY: the output follows the table's sorted order,
    // for sections as well as keys.
    packet["ZSEC"].push_back(Record({{"ZKEY", "2"}, {"AKEY", "1"}}));
    packet["ZSEC"].push_back(QJProperty());
    // Naming a section is enough to create it; without records it is written as a single empty
    // element.
    packet["EMPTY"];
    packet["ASEC"].push_back(Record({{"K", ""}}));
    EXPECT_EQ(IniPlusToXml(packet),
              kDecl + "<elXmlIniPlus>"
                      "<Section SectionName=\"ASEC\"><elXmlProperty><Attribute key=\"K\" value=\"\"/></elXmlProperty></Section>"
                      "<Section SectionName=\"EMPTY\"/>"
                      "<Section SectionName=\"ZSEC\"><elXmlProperty>"
                      "<Attribute key=\"AKEY\" value=\"1\"/><Attribute key=\"ZKEY\" value=\"2\"/>"
                      "</elXmlProperty><elXmlProperty/></Section>"
                      "</elXmlIniPlus>");
}

TEST(IniPlusToXml, RefusesAControlByteWithTheRecordPositionAndKey)
{
    QJIniPlus packet;
    // Carriage return, line feed and tab are control bytes that are allowed, so this record must
    // not be the one reported.
    packet["SEC"].push_back(Record({{"A", "fine\r\n\t"}}));
    // The explicit length keeps the zero byte inside the value.
    packet["SEC"].push_back(Record({{"A", "ok"}, {"B", std::string("x\0y", 3)}}));
    // The position counts from one: the faulty record has index 1 and is reported as 2, followed
    // by its key.
    EXPECT_EQ(RaisedText(packet), "BLXPP10  ;2 ;B");
    packet["SEC"][1]["B"] = "bell\x07";
    EXPECT_EQ(RaisedText(packet), "BLXPP10  ;2 ;B");

    QJIniPlus badName;
    // A section name has no record or key to point to, so its error is a different code with
    // nothing after it.
    badName["S\x01"];
    EXPECT_EQ(RaisedText(badName), "BLXPP08");
}

// What a table reads back as: keyless records dropped, a section left without records present.
QJIniPlus WithoutKeylessRecords(QJIniPlus table)
{
    for (auto& [name, records] : table)
        std::erase_if(records, [](const QJProperty& r) { return r.empty(); });
    return table;
}

TEST(XmlToIniPlus, ReadsBackWhatTheWriterWroteInGbAndBig5)
{
    QJIniPlus packet;
    packet["LGMNTQRYX"].push_back(Record({{"CLTNBR", "1001"}, {"CLTNAM", "中国银行 & <分行> \"总部\""}}));
    packet["LGMNTQRYX"].push_back(QJProperty());
    // A parser turns literal line breaks and tabs in an attribute into blanks, so this value comes
    // back equal only if the writer escapes them. The empty value must come back as a key, not be
    // dropped.
    packet["LGMNTQRYX"].push_back(Record({{"MEMO", "第一行\r\n第二行\n\tend\r"}, {"EMPTY", ""}}));
    packet["BIG5"].push_back(Record({{"NAME", "\xA4\xA4\xB0\xEA\xBB\xC8\xA6\xE6\xA4\x40\x5C\x7C"}}));
    packet["ALLKEYLESS"].push_back(QJProperty());
    packet["NONE"];

    QJIniPlus read;
    ASSERT_TRUE(XmlToIniPlus(IniPlusToXml(packet), read));
    EXPECT_EQ(read, WithoutKeylessRecords(packet));
    EXPECT_TRUE(read.IsSectionExist("ALLKEYLESS"));
    EXPECT_EQ(read.GetRecordCount("ALLKEYLESS"), 0);
}

TEST(XmlToIniPlus, AnEmptyOrUnreadableTextIsFalseAndLeavesTheTargetAlone)
{
    QJIniPlus target;
    target["KEEP"].push_back(Record({{"A", "1"}}));
    const QJIniPlus before = target;
    // The last text holds a whole record of section S before it breaks off, so a reader that
    // filled the target as it went would be caught. The explicit length of the third keeps a zero
    // byte after the root element.
    for (const std::string& text :
         {std::string(), std::string("<elXmlIniPlus><Section"), std::string("<a/>\0", 5),
          std::string("<x><y n=\"S\"><z><w key=\"A\" value=\"1\"/></z></y><y n=\"T\">")}) {
        SCOPED_TRACE(text);
        EXPECT_FALSE(XmlToIniPlus(text, target));
        EXPECT_EQ(target, before);
    }
}

TEST(XmlToIniPlus, ReplacesWhatTheTargetHeld)
{
    QJIniPlus target;
    target["OLD"].push_back(Record({{"A", "1"}}));
    ASSERT_TRUE(XmlToIniPlus("<r><s n=\"NEW\"><p><a key=\"K\" value=\"V\"/></p></s></r>", target));
    QJIniPlus expected;
    expected["NEW"].push_back(Record({{"K", "V"}}));
    EXPECT_EQ(target, expected);
}

// One row of a test. In the error test the table field holds the expected error text instead of a
// table.
struct ReadCase {
    std::string xml;
    std::string table;  // the expected sections as "[NAME]" and "K=V,K=V" lines, one a record
    std::source_location where;
};

// The default argument is evaluated at the call, so the location is that of the row itself and a
// failure points there.
ReadCase Row(std::string xml, std::string table, std::source_location where = std::source_location::current())
{
    return {std::move(xml), std::move(table), where};
}

// Puts a blank before each record and commas between its keys: records C=3 and B=2 of section S
// give "[S] C=3 B=2". A record without keys still adds its blank, so it would not go unnoticed.
std::string Describe(const QJIniPlus& table)
{
    std::string out;
    for (const auto& [name, records] : table) {
        out += "[" + name + "]";
        for (const QJProperty& record : records) {
            out += " ";
            bool first = true;
            for (const auto& [key, value] : record) {
                out += (first ? "" : ",") + key + "=" + value;
                first = false;
            }
        }
    }
    return out;
}

TEST(XmlToIniPlus, FollowsNestingAndAttributeOrderNotNames)
{
    // When the first attribute's local name is key it is the key, otherwise it is the value:
    // first="V" second="K" reads as K=V. A repeated key keeps its last value. A repeated section
    // writes over records by position, so C=3 replaces the first record and B=2 stays. A repeat
    // with just one keyless record leaves the section empty, but two keyless records ahead of B=2
    // leave A=1 in place.
    const ReadCase cases[] = {
        Row("<x><y any=\"S\"><z><w key=\"K\" value=\"V\"/></z></y></x>", "[S] K=V"),
        Row("<x><y n=\"S\"><z><w value=\"V\" key=\"K\"/></z></y></x>", "[S] K=V"),
        Row("<x><y n=\"S\"><z><w first=\"V\" second=\"K\"/></z></y></x>", "[S] K=V"),
        Row("<x><y n=\"S\"><z><w p:key=\"K\" value=\"V\"/></z></y></x>", "[S] K=V"),
        Row("<x>\n  <y n=\"S\">text<z>\n<w key=\"K\" value=\"1\"/>\n<w key=\"K\" value=\"2\"/></z></y></x>",
            "[S] K=2"),
        Row("<x><y n=\"S\"><z/><z><w key=\"K\" value=\"2\"/></z></y></x>", "[S] K=2"),
        Row("<x><y n=\"S\"><z><w key=\"B\" value=\"2\"/><w key=\"A\" value=\"1\"/><w key=\"B\" value=\"3\"/></z></y></x>",
            "[S] A=1,B=3"),
        Row("<x><y n=\"S\"><z><w key=\"A\" value=\"1\"/></z><z><w key=\"B\" value=\"2\"/></z></y>"
            "<y n=\"S\"><z><w key=\"C\" value=\"3\"/></z></y></x>",
            "[S] C=3 B=2"),
        Row("<x><y n=\"S\"><z><w key=\"A\" value=\"1\"/></z></y><y n=\"S\"><z/></y></x>", "[S]"),
        Row("<x><y n=\"S\"><z><w key=\"A\" value=\"1\"/></z></y>"
            "<y n=\"S\"><z/><z/><z><w key=\"B\" value=\"2\"/></z></y></x>",
            "[S] A=1 B=2"),
    };
    for (const ReadCase& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.xml);
        QJIniPlus read;
        ASSERT_TRUE(XmlToIniPlus(c.xml, read));
        EXPECT_EQ(Describe(read), c.table);
    }
}

TEST(XmlToIniPlus, RaisesTheHandlerErrorsAndLeavesTheTargetAsItWas)
{
    // A complete record comes before each fault, so the reader already has something that must not
    // reach the target.
    const std::string stored = "<x><y n=\"S\"><z><w key=\"A\" value=\"1\"/></z>";
    const ReadCase cases[] = {
        Row(stored + "</y><y></y></x>", "Section name error"),
        Row(stored + "</y><y a=\"1\" b=\"2\"></y></x>", "Section name error"),
        Row(stored + "<z><w key=\"K\"/></z></y></x>", "attribute error"),
        Row(stored + "<z><w key=\"K\" value=\"V\" more=\"M\"/></z></y></x>", "attribute error"),
        Row(stored + "<z><w key=\"K\" value=\"V\"><deeper/></w></z></y></x>", "XML schema error"),
    };
    for (const ReadCase& c : cases) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.xml);
        QJIniPlus read;
        read["KEEP"].push_back(Record({{"B", "2"}}));
        try {
            XmlToIniPlus(c.xml, read);
            ADD_FAILURE() << "nothing raised";
        } catch (const TException& e) {
            EXPECT_EQ(e.Text(), c.table);
        }
        EXPECT_EQ(Describe(read), "[KEEP] B=2");
    }
}

}  // namespace
