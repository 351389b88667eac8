/*
 * Checks what printing a list sends to the host. PrintList gathers rows, captions, settings,
 * description, foot and command as sections of one packet and passes it to the common module,
 * where the host fixture keeps it for the test to read, along with any message box shown. The
 * fixture therefore has to exist, with its language and script set, before PrintList is called.
 * AddPrintDesc, which fills the description sections, is also tested alone on an empty packet.
 */
#include "controls/lists/printlist.h"

#include "support/hostfixture.h"
#include "util/datetimeformat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zq::test::HostFixture;
using zq::test::InCodePage;
using zq::test::LanguageData;

QJProperty Row(const std::vector<std::pair<std::string, std::string>>& pairs)
{
    QJProperty row;
    for (const auto& [key, value] : pairs)
        row.SetValue(key, value);
    return row;
}

// The section has one record for each column, holding the single pair of column key and caption.
// The order of the records is thus the order of the columns, and the second caption is read at
// index 1.
std::vector<std::string> FieldKeys(const QJIniPlus& packet)
{
    std::vector<std::string> keys;
    QJPropertyVector fields;
    packet.GetSection(fields, "RECORDS_FIELDS");
    for (const QJProperty& field : fields) {
        EXPECT_EQ(field.size(), 1u);
        keys.push_back(field.begin()->first);
    }
    return keys;
}

// Without a packet it records the failure and returns an empty one, because front() on an empty
// vector is undefined. The caller's checks then fail on their values instead of crashing.
QJIniPlus OnlyPacket(const HostFixture& host)
{
    const std::vector<QJIniPlus> packets = host.CommonPackets();
    EXPECT_EQ(packets.size(), 1u);
    return packets.empty() ? QJIniPlus() : packets.front();
}

TEST(PrintList, HandsRowsCaptionsTimeIdentifierAndFootToTheHost)
{
    HostFixture host;
    host.SetLanguage(0);
    const QJPropertyVector rows{Row({{"col_0", "A01"}, {"col_01", "1,234.50"}}),
                                Row({{"col_0", "A02"}, {"col_01", "0.00"}}),
                                Row({{"col_0", "A03"}, {"col_01", "7.00"}})};
    // The clock may move on during the call. If the text goes from 10:15 to 10:16, the packet may
    // hold either one, so both are accepted.
    const std::string before = GetPrintDateTimeText();
    PrintList(rows, "col_0=Code ;col_01=Amount ;", "frmQuery.pnlMain.lvResult", "", "Total 3");
    const std::string after = GetPrintDateTimeText();

    QJIniPlus packet = OnlyPacket(host);
    EXPECT_EQ(packet.GetSectionCopy("RECORDS"), rows);
    ASSERT_EQ(FieldKeys(packet), (std::vector<std::string>{"col_0", "col_01"}));
    // The blank and the semicolon that end an entry in the caption string are not part of the
    // caption: "col_0=Code ;" gives "Code".
    EXPECT_EQ(packet.GetValue("RECORDS_FIELDS", "col_0", 0), "Code");
    EXPECT_EQ(packet.GetValue("RECORDS_FIELDS", "col_01", 1), "Amount");
    ASSERT_EQ(packet.GetRecordCount("CONFIG"), 1);
    // An empty title must still be sent as a key, so its presence is checked apart from its value.
    EXPECT_TRUE(packet.GetSectionCopy("CONFIG")[0].IsKeyExist("TITLE"));
    EXPECT_EQ(packet.GetValue("CONFIG", "TITLE", 0), "");
    EXPECT_EQ(packet.GetValue("CONFIG", "SECID", 0), "frmQuery.pnlMain.lvResult");
    const std::string printed = packet.GetValue("DESC", "PRINT_TIME", 0);
    EXPECT_TRUE(printed == before || printed == after) << printed;
    ASSERT_EQ(packet.GetRecordCount("DESC_FIELDS"), 1);
    EXPECT_EQ(packet.GetSectionCopy("DESC_FIELDS")[0], Row({{"PRINT_TIME", "Print time"}}));
    ASSERT_EQ(packet.GetRecordCount("FOOT"), 1);
    EXPECT_EQ(packet.GetSectionCopy("FOOT")[0], Row({{"FOOTINF", "Total 3"}}));
    ASSERT_EQ(packet.GetRecordCount("COMMAND"), 1);
    EXPECT_EQ(packet.GetValue("COMMAND", "COMMAND", 0), "6");
    EXPECT_TRUE(host.Boxes().Boxes().empty());
}

TEST(PrintList, TakesThePrintTimeLabelInTheOperatorsLanguage)
{
    HostFixture host;
    host.SetLanguage(1);
    PrintList({Row({{"col_0", "A01"}})}, "col_0=Code ;", "lv", "", "");
    // The label travels in code page 936, so the UTF-8 literal is converted before it is compared.
    EXPECT_EQ(OnlyPacket(host).GetValue("DESC_FIELDS", "PRINT_TIME", 0), InCodePage(u8"打印时间", 936));
}

TEST(PrintList, WithoutRowsOrFootLeavesTheirSectionsOutButStillPrints)
{
    HostFixture host;
    PrintList({}, "col_0=Code ;", "frm.lv", "Title", "");
    QJIniPlus packet = OnlyPacket(host);
    // The captions depend on the rows: they were passed in, but with no records to describe they
    // are not sent either.
    for (const char* absent : {"RECORDS", "RECORDS_FIELDS", "FOOT"})
        EXPECT_FALSE(packet.IsSectionExist(absent)) << absent;
    EXPECT_EQ(packet.GetValue("CONFIG", "TITLE", 0), "Title");
    EXPECT_EQ(packet.GetValue("CONFIG", "SECID", 0), "frm.lv");
    EXPECT_FALSE(packet.GetValue("DESC", "PRINT_TIME", 0).empty());
    EXPECT_EQ(packet.GetRecordCount("DESC_FIELDS"), 1);
    EXPECT_EQ(packet.GetValue("COMMAND", "COMMAND", 0), "6");
}

TEST(PrintList, OrdersCaptionsByKeyTextAndKeepsRowsInTheCallersOrder)
{
    HostFixture host;
    // The first row has "z" and the second "a", so sorting the rows by value would show.
    const QJPropertyVector rows{Row({{"col_2", "z"}, {"col_10", "k"}}), Row({{"col_2", "a"}, {"col_10", "b"}})};
    PrintList(rows, "col_09=Nine ;col_10=Ten ;col_0=Zero ;col_01=One ;col_2=Two ;", "lv", "", "");
    QJIniPlus packet = OnlyPacket(host);
    // Keys compare as text, character by character: "col_0" comes before the longer "col_01", and
    // "col_10" before "col_2" because 1 sorts before 2. Captions whose key is in no row, such as
    // "col_09", are sent as well.
    EXPECT_EQ(FieldKeys(packet),
              (std::vector<std::string>{"col_0", "col_01", "col_09", "col_10", "col_2"}));
    EXPECT_EQ(packet.GetSectionCopy("RECORDS"), rows);
}

TEST(PrintList, WithoutTheCommonModuleDoesNothingAndShowsNothing)
{
    HostFixture::Options options;
    // The options are read when the fixture is constructed, so the module must be switched off
    // beforehand.
    options.commonModule = false;
    HostFixture host(options);
    PrintList({Row({{"col_0", "A01"}})}, "col_0=Code ;", "lv", "", "foot");
    EXPECT_TRUE(host.CommonPackets().empty());
    EXPECT_TRUE(host.Boxes().Boxes().empty());
}

TEST(PrintList, AnErrorOfTheHostIsShownOnceAndGoesNoFurther)
{
    HostFixture host;
    host.SetLanguage(0);
    host.ScriptCommonRaise("BLCOM01");
    EXPECT_NO_THROW(PrintList({Row({{"col_0", "A01"}})}, "col_0=Code ;", "lv", "", ""));
    // The packet was handed over once before the error came back, so a failed print is not tried
    // again.
    EXPECT_EQ(host.CommonPackets().size(), 1u);
    ASSERT_EQ(host.Boxes().Boxes().size(), 1u);
    // Searching backwards from position 0 can match only at the start, so this tests that the text
    // begins with the code in brackets.
    EXPECT_EQ(host.Boxes().Boxes()[0].text.rfind("[BLCOM01]", 0), 0u) << host.Boxes().Boxes()[0].text;
}

TEST(PrintDesc, SetsTheValueAndItsLabelOrLeavesAnEmptyRecord)
{
    struct Case {
        const char* item;
        const char* value;  // under "PRINT_TIME" in "DESC"; nullptr: no such key, no label
        const char* label;
    };
    // In the second item the key ends at the first separator and the value starts after the last
    // one; what lies between, "Printed|at", is the label. Items with an empty label or value set
    // nothing.
    const Case cases[] = {
        {"PRINT_TIME|Printed|2026-12-28 10:15", "2026-12-28 10:15", "Printed"},
        // A separator inside the label must not push the time out.
        {"PRINT_TIME|Printed|at|2026-12-28 10:15", "2026-12-28 10:15", "Printed|at"},
        {"PRINT_TIME||2026-12-28 10:15", nullptr, nullptr},
        {"PRINT_TIME|||", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    HostFixture host;
    host.SetLanguage(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        QJIniPlus packet;
        AddPrintDesc(packet, c.item, "|");
        // The record is there even for an item that sets nothing, so its count is checked before
        // the two kinds of case part.
        ASSERT_EQ(packet.GetRecordCount("DESC"), 1);
        QJProperty desc;
        packet.GetProperty(desc, "DESC", 0);
        if (!c.value) {
            EXPECT_TRUE(desc.empty());
            EXPECT_FALSE(packet.IsSectionExist("DESC_FIELDS"));
            continue;
        }
        EXPECT_EQ(desc, Row({{"PRINT_TIME", c.value}}));
        ASSERT_EQ(packet.GetRecordCount("DESC_FIELDS"), 1);
        EXPECT_EQ(packet.GetSectionCopy("DESC_FIELDS")[0], Row({{"PRINT_TIME", c.label}}));
    }
}

TEST(PrintDesc, AddsLaterItemsToTheSameDescription)
{
    HostFixture host;
    host.SetLanguage(0);
    QJIniPlus packet;
    AddPrintDesc(packet, "PRINT_TIME|Printed|10:15", "|");
    AddPrintDesc(packet, "USER|Operator|U01", "|");
    // Values collect as pairs in a single DESC record, while each label gets a DESC_FIELDS record
    // of its own. The label of the second item is therefore at index 1.
    EXPECT_EQ(packet.GetRecordCount("DESC"), 1);
    EXPECT_EQ(packet.GetSectionCopy("DESC")[0], Row({{"PRINT_TIME", "10:15"}, {"USER", "U01"}}));
    EXPECT_EQ(packet.GetRecordCount("DESC_FIELDS"), 2);
    EXPECT_EQ(packet.GetValue("DESC_FIELDS", "USER", 1), "Operator");
}

}  // namespace
