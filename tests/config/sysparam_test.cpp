/*
 * Checks look-ups in a table where each section is one parameter and its records are linked from
 * PamPamFat to PamPamSub. Two routes are compared: GetSysParam lists the children of the head and
 * needs records that form a tree, while the GetSubParam look-ups select records by parent code
 * alone and work without one. Stored text is simplified, and display names come back in the host's
 * current character set. Tests change that set or the published table between calls and expect the
 * next call to follow. The second fixture fills the tables from installed setting files instead of
 * published text.
 */
#include "configtest.h"
#include "host/tdllwrapper.h"

namespace zq::test {
namespace {

// One parameter "KEY": head 01, children B and A in that record order (A sorts first by
// PamPamPre), a grandchild below A, a value whose parent is missing, and a duplicated code.
constexpr std::u8string_view kParam =
    u8"[KEY]\r\n"
    u8"PamPamSub=01 ;PamPamFat=01 ;PamPamPre=0 ;PamPamNam=保函状态\r\n"
    u8"PamPamSub=B ;PamPamFat=01 ;PamPamPre=2 ;PamPamNam=已复核 ;PamPamRmk=复核完成\r\n"
    u8"PamPamSub=A ;PamPamFat=01 ;PamPamPre=1 ;PamPamNam=待 ;PamPamExt=复核\r\n"
    u8"PamPamSub=A1 ;PamPamFat=A ;PamPamPre=1 ;PamPamNam=经办\r\n"
    u8"PamPamSub=X ;PamPamFat=GONE ;PamPamPre=1 ;PamPamNam=孤立\r\n"
    u8"PamPamSub=X1 ;PamPamFat=X ;PamPamPre=1 ;PamPamNam=孤立下级\r\n"
    u8"[DUP]\r\n"
    u8"PamPamSub=H ;PamPamFat=H ;PamPamPre=0 ;PamPamNam=头\r\n"
    u8"PamPamSub=1 ;PamPamFat=H ;PamPamPre=1 ;PamPamNam=第一\r\n"
    u8"PamPamSub=1 ;PamPamFat=H ;PamPamPre=2 ;PamPamNam=第二\r\n"
    u8"[NOFAT]\r\n"
    u8"PamPamSub=H ;PamPamFat=H ;PamPamPre=0 ;PamPamNam=头\r\n"
    u8"PamPamSub=1 ;PamPamFat=H ;PamPamPre=1 ;PamPamNam=一\r\n"
    u8"PamPamSub=2 ;PamPamFat= ;PamPamPre=2 ;PamPamNam=二\r\n"
    u8"[TWOHEADS]\r\n"
    u8"PamPamSub=H ;PamPamFat=H ;PamPamNam=头\r\n"
    u8"PamPamSub=G ;PamPamFat=G ;PamPamNam=另一头\r\n"
    u8"PamPamSub=1 ;PamPamFat=H ;PamPamNam=一\r\n";

class SystemParameters : public ConfigTest {
protected:
    // The constant is UTF-8, so it goes through the same conversion as the expected texts;
    // otherwise the stored bytes would match none of them.
    SystemParameters() { PublishText("SysProp::SysParam", Gb(kParam)); }

    // Writes the whole record as one string, so a comparison also catches entries that should not
    // be there.
    static std::string Pairs(const QJProperty& record)
    {
        std::string text;
        for (const auto& [key, value] : record)
            text += (text.empty() ? "" : ",") + key + "=" + value;
        return text;
    }
};

TEST_F(SystemParameters, CodesOfTheHeadsChildrenWithTheirDisplayNames)
{
    QJProperty out;
    config.GetSysParam("KEY", out);
    // A's display name is its PamPamNam joined with its PamPamExt, 待 and 复核. The grandchild A1 and
    // the head 01 are not listed.
    EXPECT_EQ(Pairs(out), Gb(u8"A=待复核,B=已复核"));

    // The list version appends, so the entry already there stays in front. A comes before B
    // because PamPamPre is 1 for A and 2 for B, although B's record stands first.
    QJStringVector list = {"kept"};
    config.GetSysParam("KEY", list);
    EXPECT_EQ(list, (QJStringVector{"kept", Gb(u8"A=待复核"), Gb(u8"B=已复核")}));

    QJStringVector sorted;
    config.GetSysParamSort("KEY", sorted);
    EXPECT_EQ(sorted, (QJStringVector{Gb(u8"A-待复核"), Gb(u8"B-已复核")}));
}

TEST_F(SystemParameters, DisplayNamesFollowTheCurrentCharacterSet)
{
    host.SetLanguage(kTraditional);
    QJProperty out;
    config.GetSysParam("KEY", out);
    // Both parts of A's joined name are converted, not only the PamPamNam part.
    EXPECT_EQ(Pairs(out), "A=" + Traditional(u8"待复核") + ",B=" + Traditional(u8"已复核"));
    EXPECT_EQ(config.GetSysParamValue("KEY", "A"), Traditional(u8"待复核"));
    EXPECT_EQ(config.GetSysParamRmk("KEY", "B"), Traditional(u8"复核完成"));
    EXPECT_EQ(config.GetSubParamValue("KEY", "01", "B"), Traditional(u8"已复核"));
    EXPECT_EQ(config.GetSubParamRmk("KEY", "01", "B"), Traditional(u8"复核完成"));
}

TEST_F(SystemParameters, RecordKeepsOtherCodesAndOverwritesListedOnes)
{
    // A is listed and gets overwritten, B is added, and Z is no code of KEY and stays.
    QJProperty out = QJProperty("A=old ;Z=other");
    config.GetSysParam("KEY", out);
    EXPECT_EQ(Pairs(out), Gb(u8"A=待复核,B=已复核,Z=other"));
}

TEST_F(SystemParameters, SectionsThatFormNoTreeAddNothing)
{
    // NOFAT has a record with an empty parent, TWOHEADS has two records that are their own parent,
    // and MISSING is no section at all. In all three cases the output keeps just what it held
    // before the call.
    for (const char* key : {"NOFAT", "TWOHEADS", "MISSING"}) {
        SCOPED_TRACE(key);
        QJProperty out = QJProperty("KEEP=1");
        config.GetSysParam(key, out);
        EXPECT_EQ(Pairs(out), "KEEP=1");
        QJStringVector list;
        config.GetSysParam(key, list);
        config.GetSysParamSort(key, list);
        EXPECT_TRUE(list.empty());
    }
    // The filtered look-ups need no tree.
    QJProperty children;
    config.GetSubParam("NOFAT", "H", children);
    // H names itself as parent and so matches its own code; record 2 has an empty parent and does
    // not match.
    EXPECT_EQ(Pairs(children), Gb(u8"1=一,H=头"));
}

TEST_F(SystemParameters, ValuesBelowAMissingParentAreReachedOnlyByTheirParentCode)
{
    QJProperty out;
    config.GetSysParam("KEY", out);
    EXPECT_FALSE(out.IsKeyExist("X"));
    QJProperty orphans;
    // No record has the code GONE, so the tree leaves X out, but selecting by parent code needs
    // only X's own PamPamFat.
    config.GetSubParam("KEY", "GONE", orphans);
    EXPECT_EQ(Pairs(orphans), Gb(u8"X=孤立"));
    QJProperty below;
    // The same call reaches any level: A1 is a grandchild of the head and is found through its
    // parent A.
    config.GetSubParam("KEY", "A", below);
    EXPECT_EQ(Pairs(below), Gb(u8"A1=经办"));
}

TEST_F(SystemParameters, DuplicatedCodeShowsTheFirstInTheTreeAndTheLastInTheRecord)
{
    QJStringVector list;
    config.GetSysParam("DUP", list);
    EXPECT_EQ(list, (QJStringVector{Gb(u8"1=第一")}));
    // Both records of code 1 match the parent H and are written to the same key, so the later 第二
    // replaces 第一. The tree keeps the first record of a key instead.
    QJProperty out;
    config.GetSubParam("DUP", "H", out);
    EXPECT_EQ(out.GetValue("1"), Gb(u8"第二"));
}

TEST_F(SystemParameters, SubParametersOfTheHeadIncludeTheHeadItself)
{
    QJStringVector list;
    // The head 01 is its own parent and matches its own code. Its PamPamPre of 0 puts it ahead of
    // A with 1 and B with 2.
    config.GetSubParam("KEY", "01", list);
    EXPECT_EQ(list, (QJStringVector{Gb(u8"01=保函状态"), Gb(u8"A=待复核"), Gb(u8"B=已复核")}));

    // Unlike the text list, the record vector is replaced: three records come back and OLD is not
    // among them.
    QJPropertyVector records = {QJProperty("OLD=1")};
    config.GetSubParam("KEY", "01", records);
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1].GetValue("PamPamSub"), "A");
    EXPECT_EQ(records[1].GetValue("PamPamNam"), Gb(u8"待"));  // raw records, names not joined
    EXPECT_EQ(records[2].GetValue("PamPamRmk"), Gb(u8"复核完成"));

    // A parent code without records empties the vector, which still holds three records at this
    // point.
    config.GetSubParam("KEY", "NONE", records);
    EXPECT_TRUE(records.empty());
}

TEST_F(SystemParameters, SingleNamesTrimTheCodeButSubParameterNamesDoNot)
{
    EXPECT_EQ(config.GetSysParamValue("KEY", " A "), Gb(u8"待复核"));
    EXPECT_EQ(config.GetSysParamRmk("KEY", " B "), Gb(u8"复核完成"));
    EXPECT_EQ(config.GetSubParamValue("KEY", "01", "A"), Gb(u8"待复核"));
    EXPECT_EQ(config.GetSubParamValue("KEY", "01", " A "), "");
    EXPECT_EQ(config.GetSubParamValue("KEY", "01", "A1"), "");  // a grandchild, not a child
    // A exists without a PamPamRmk and Z does not exist at all. Both give an empty text, so a
    // caller cannot tell the two cases apart.
    EXPECT_EQ(config.GetSubParamRmk("KEY", "01", "A"), "");
    EXPECT_EQ(config.GetSubParamRmk("KEY", "01", "Z"), "");
    EXPECT_EQ(config.GetSysParamValue("KEY", "Z"), "");
    EXPECT_EQ(config.GetSysParamValue("MISSING", "A"), "");
}

TEST_F(SystemParameters, KeyOfANameMatchesTheStoredFirstPartOnly)
{
    // Blanks around the name are trimmed before the comparison.
    EXPECT_EQ(config.GetSysParamKey("KEY", Gb(u8" 已复核 ")), "B");
    EXPECT_EQ(config.GetSysParamKey("KEY", Gb(u8"待")), "A");
    // 待复核 is what GetSysParamValue shows for A, but only the stored PamPamNam 待 is compared. A
    // joined display name therefore cannot be turned back into its code this way.
    EXPECT_EQ(config.GetSysParamKey("KEY", Gb(u8"待复核")), "");
    host.SetLanguage(kTraditional);
    // The stored name is compared unconverted, so under the traditional set a displayed name does
    // not find its code.
    EXPECT_EQ(config.GetSysParamKey("KEY", Traditional(u8"已复核")), "");
}

TEST_F(SystemParameters, EveryCallSeesTheTableTheHostHoldsNow)
{
    QJProperty before;
    config.GetSysParam("KEY", before);
    ASSERT_EQ(before.size(), 2u);
    // The new table has C below the head and no A or B. A value remembered from the first call
    // would show up in the checks that follow.
    PublishText("SysProp::SysParam",
                Gb(u8"[KEY]\r\nPamPamSub=01 ;PamPamFat=01\r\nPamPamSub=C ;PamPamFat=01 ;PamPamNam=新值\r\n"));
    QJProperty after;
    config.GetSysParam("KEY", after);
    EXPECT_EQ(Pairs(after), Gb(u8"C=新值"));
    EXPECT_EQ(config.GetSysParamValue("KEY", "C"), Gb(u8"新值"));
    EXPECT_EQ(config.GetSysParamValue("KEY", "A"), "");

    SetHostTable("SysProp::SysParam", "");
    QJProperty none;
    config.GetSysParam("KEY", none);
    EXPECT_TRUE(none.empty());
    EXPECT_EQ(config.GetSysParamValue("KEY", "C"), "");
}

TEST_F(SystemParameters, DefaultTablesServeTheBusinessWindowsCodeTables)
{
    // Replaces the table that the fixture's constructor published, so the sections of kParam are
    // gone for this test.
    PublishDefault("SysProp::SysParam", "SYSPARAM.INI");
    QJProperty states;
    config.GetSysParam("ACTRSSTS", states);
    EXPECT_EQ(Pairs(states), Gb(u8"0=正常,1=待复核,2=复核退回,3=已复核,4=已撤销,9=已删除"));
    QJProperty kinds;
    config.GetSysParam("LOBUSTP1", kinds);
    EXPECT_EQ(Pairs(kinds), Gb(u8"1=保函业务,2=信用证"));
    QJStringVector financing;
    // Codes 10 and 11 sit one level below code 1, which is why the list of the parameter itself
    // shows only 1 and 2.
    config.GetSubParam("LOBUSTP1", "1", financing);
    EXPECT_EQ(financing, (QJStringVector{Gb(u8"10=融资性保函"), Gb(u8"11=非融资性保函")}));
    EXPECT_EQ(config.GetSysParamValue("ACCRYNUM", "14"), Gb(u8"美元"));
    EXPECT_EQ(config.GetSysParamValue("LOCCTYPE", "1"), Gb(u8"拒付"));
}

// The code tables that the business windows fill their combo boxes from and translate codes by.
const char* const kBusinessCodeTables[] = {
    "ACTRSSTS", "ACBHADDT", "ACBHNATU", "ACBHBUST", "ACBHOTYP", "LOFIVCLS", "ACBZTYPE", "ACBZLESO",
    "ACBHPODC", "ACBNDFLG", "LOGRTTYP", "APOPTCOD", "ACCRYNUM", "CIIDTTYP", "LETFADVF", "LETFADST",
    "LETFRESF", "LETFSTAT", "SYSHDLST", "LETDESTP", "ACXYZSTA", "ACXYZMSG", "ACXYZCRE", "ACXYZOPR",
    "LCASTATU", "ISSTAUEO", "LCASMODE", "LOCCTYPE", "SURVSIGN", "LOBUSTP1", "LOSTSCO2", "LOTRSTYP",
};

// The tables as a host holds them after start: deciphered from the installation and published.
class InstalledSystemParameters : public ConfigTest {
protected:
    // The files must be in place before ReInit, which reads what the installation holds at that
    // moment.
    InstalledSystemParameters()
    {
        InstallDefaultSettingFiles();
        config.ReInit();
    }
};

TEST_F(InstalledSystemParameters, EveryBusinessCodeTableListsItsValuesUnderBothCharacterSets)
{
    for (const char* key : kBusinessCodeTables) {
        SCOPED_TRACE(key);
        // Set anew for each table, because the round before ended under the traditional set.
        host.SetLanguage(kSimplified);
        QJProperty simplified;
        config.GetSysParam(key, simplified);
        ASSERT_GE(simplified.size(), 2u);
        EXPECT_FALSE(simplified.IsKeyExist(key));  // the head names the table; it is no value of it

        host.SetLanguage(kTraditional);
        QJProperty traditional;
        config.GetSysParam(key, traditional);
        // With equal sizes, the loop over the simplified codes also covers every traditional
        // entry.
        ASSERT_EQ(traditional.size(), simplified.size());
        for (const auto& [code, name] : simplified) {
            EXPECT_EQ(traditional.GetValue(code), LdbGB2Big5(name)) << code;
            // The single look-up has to agree with the list, since windows fill boxes from one and
            // translate codes with the other.
            EXPECT_EQ(config.GetSysParamValue(key, code), traditional.GetValue(code)) << code;
        }
    }
}

TEST_F(InstalledSystemParameters, MaintenanceOperationTypesAndExceptionStates)
{
    QJProperty operations;
    config.GetSysParam("ACBHOTYP", operations);
    EXPECT_EQ(operations.GetValue("1"), Gb(u8"五级分类"));
    EXPECT_EQ(operations.GetValue("4"), Gb(u8"手续费重扣"));
    EXPECT_GT(operations.size(), 4u);  // the review list keeps only 1 to 4 of them
    EXPECT_EQ(config.GetSysParamValue("SYSHDLST", "1"), Gb(u8"已处理"));
    EXPECT_EQ(config.GetSysParamValue("LETDESTP", "02"), Gb(u8"保证金解冻"));
    EXPECT_EQ(config.GetSysParamValue("SYSHDLST", "7"), "");
}

}  // namespace
}  // namespace zq::test
