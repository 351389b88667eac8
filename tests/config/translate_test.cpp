/*
 * Checks how stored simplified texts are converted to the host's current character set.
 * TranslateProperty changes named columns inside a parsed table, while TranslateFileManage takes a
 * whole text, parses it and writes it anew under the section header [20]. The fixture selects the
 * traditional set for every test, and a test that needs another one switches before the call it
 * checks. One test also passes the rebuilt text through the host to see that it can be read back.
 */
#include <source_location>

#include "configtest.h"
#include "core/texception.h"

namespace zq::test {
namespace {

class Translation : public ConfigTest {
protected:
    Translation() { host.SetLanguage(kTraditional); }
};

TEST_F(Translation, ListedColumnsAreMappedWhereRecordsHoldThem)
{
    QJIniPlus reports;
    reports.LoadFromText(DefaultFileText("REPDESCRIPT.INI"));
    config.TranslateProperty(reports, QJStringVector{"DISPLAY", "TITLE", "FONTNAME", "UPCASEFONTNAME"});

    QJProperty ledger;
    ASSERT_TRUE(reports.GetProperty(ledger, "ZQLETLEDGER", 0));
    EXPECT_EQ(ledger.GetValue("TITLE"), Traditional(u8"保函台账"));
    EXPECT_EQ(ledger.GetValue("DISPLAY"), Traditional(u8"保函台账报表"));
    EXPECT_EQ(ledger.GetValue("UPCASEFONTNAME"), Traditional(u8"黑体"));
    EXPECT_EQ(ledger.GetValue("REPNAM"), "ZQLETLEDGER");
    QJProperty fees;
    ASSERT_TRUE(reports.GetProperty(fees, "ZQFEELIST", 0));
    // This record never had the two columns, and conversion must not add them as empty values.
    EXPECT_FALSE(fees.IsKeyExist("TITLE"));
    EXPECT_FALSE(fees.IsKeyExist("UPCASEFONTNAME"));
    EXPECT_EQ(fees.GetValue("DISPLAY"), Traditional(u8"保函手续费清单"));
    EXPECT_EQ(QJIniPlus::GetSectionNames(reports), (QJStringVector{"LCLEDGER", "ZQFEELIST", "ZQLETLEDGER"}));
}

TEST_F(Translation, OneColumnAndTheSimplifiedCharacterSetLeaveTheRestAlone)
{
    QJIniPlus menu;
    menu.LoadFromText(DefaultFileText("MENU.INI"));
    config.TranslateProperty(menu, "MnuMnuDsp");
    EXPECT_EQ(menu.GetValue("MENU", "MnuMnuDsp", 1), Traditional(u8"保函业务"));
    // Only the column passed in is converted; its neighbours in the same record stay as stored.
    EXPECT_EQ(menu.GetValue("MENU", "MnuMnuSub", 1), "ZQ");
    EXPECT_EQ(menu.GetRecordCount("AUCBITPOS"), 15);

    host.SetLanguage(kSimplified);
    QJIniPlus simplified;
    simplified.LoadFromText(DefaultFileText("MENU.INI"));
    // Copied before the call, so comparing the saved texts covers every section and column and not
    // just the one named.
    QJIniPlus stored = simplified;
    config.TranslateProperty(simplified, "MnuMnuDsp");
    EXPECT_EQ(simplified.SaveToText(), stored.SaveToText());
}

struct FileManageCase {
    std::string text;
    std::string rebuilt;  // after the header line
    std::source_location where;
};

// The default argument is evaluated where Row is called, so each case carries the line of its own
// table row. Calling source_location::current() inside the body would give this function's line
// for all of them.
FileManageCase Row(std::string text, std::string rebuilt, std::source_location where = std::source_location::current())
{
    return {std::move(text), std::move(rebuilt), where};
}

TEST_F(Translation, FileManagementTextIsRebuiltWithTheSecondFieldMapped)
{
    const std::string letter = Traditional(u8"保函");
    // Entries are separated by " |" and their fields by colons, and only the second field is
    // converted. Empty entries are dropped, so "A:x | |B:y |" becomes "A:x |B:y", but empty fields
    // stay. Blank and comment lines vanish, and the line holding both Z and B gives B alone.
    const FileManageCase cases[] = {
        Row(Gb(u8"DOC=APP:保函:doc:1 |ORG:保函:pdf\r\n"), "DOC=APP:" + letter + ":doc:1 |ORG:" + letter + ":pdf\r\n"),
        Row("K=ONE |TWO\r\n", "K=ONE |TWO\r\n"),
        Row(Gb(u8"K=A:保函\r\n"), "K=A:" + letter + "\r\n"),
        Row("K=A::c |::\r\n", "K=A::c |::\r\n"),
        Row("K=A:x | |B:y |\r\n", "K=A:x |B:y\r\n"),
        Row("K=\r\n", "K=\r\n"),
        Row("Z=A:1 ;B=A:2\r\n", "B=A:2\r\n"),
        Row("\r\n# comment\r\n; comment\r\nK=v\r\n\r\n", "K=v\r\n"),
        Row("", ""),
        // A line break inside a value keeps its record on one line.
        Row("K=A:x<+Rx7Ytsc/>y:z |B<+Nx7Ytsc/>\r\n", "K=A:x<+Rx7Ytsc/>y:z |B<+Nx7Ytsc/>\r\n"),
    };
    for (const FileManageCase& c : cases) {
        // Points a failure at the row that caused it instead of at this loop.
        testing::ScopedTrace at(c.where.file_name(), static_cast<int>(c.where.line()), c.text);
        std::string text = c.text;
        config.TranslateFileManage(text);
        // The header is written even when the text is empty or no record is left.
        EXPECT_EQ(text, "[20]\r\n" + c.rebuilt);
    }
}

TEST_F(Translation, HostReadsALineBreakOfTheFileManagementTextBackInsideItsValue)
{
    std::string text = Gb(u8"DOC=APP:保函<+Rx7Ytsc/>正本:doc\r\nLC=APP:开证:doc\r\n");
    config.TranslateFileManage(text);
    SetHostTable("SysProp::FileManage", text);
    QJIniPlus table;
    GetHostIniPlus("SysProp::FileManage", table);
    // A real line break written into the text would have cut the DOC record in two; the marker
    // keeps it whole until the host reads it.
    EXPECT_EQ(table.GetRecordCount("20"), 2);
    EXPECT_EQ(table.GetValue("20", "DOC", 0), "APP:" + Traditional(u8"保函") + "\r\n" + Traditional(u8"正本") + ":doc");
    // Each line is a record of its own, so LC is found at index 1 and not beside DOC at index 0.
    EXPECT_EQ(table.GetValue("20", "LC", 1), "APP:" + Traditional(u8"开证") + ":doc");
}

TEST_F(Translation, LanguageFailurePassesThroughAndLeavesTheTextAsItWas)
{
    host.SetLanguage(kNoCharset);
    std::string text = Gb(u8"DOC=APP:保函:doc\r\n");
    try {
        config.TranslateFileManage(text);
        FAIL() << "no error";
    } catch (const TException& e) {
        EXPECT_EQ(e.Text(), "Get current charset failed.");
    }
    // The text is replaced only once everything has been converted, so a failure leaves the
    // caller's copy complete.
    EXPECT_EQ(text, Gb(u8"DOC=APP:保函:doc\r\n"));
}

}  // namespace
}  // namespace zq::test
