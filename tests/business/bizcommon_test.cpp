/*
 * Checks the two helpers that add display fields to record rows: one turns codes into names, the
 * other formats amounts. Translations run against the parameter, currency, branch and district
 * tables that the BusinessTest constructor installs, so expected names must match those tables.
 * The ordinary cases sit in one table, and missing fields and unknown kinds have tests of their
 * own.
 */
#include "business/lookup/bizcommon.h"

#include <source_location>
#include <string>
#include <vector>

#include "business/businesstest.h"

namespace zq::test {
namespace {

struct TranslateCase {
    int kind;
    std::string paramKey;
    std::string code;
    // When true, a system parameter code that is not found becomes its own name, as code 9 does in
    // the table below.
    bool copyCode;
    std::string name;
    // The table line of the case, so that a failure points there and not into the shared loop.
    std::source_location where;
};

// A default argument is evaluated where the function is called, so current() yields the line of
// each table row. Called inside the body it would give the same line for every case.
TranslateCase Row(int kind, std::string paramKey, std::string code, bool copyCode, std::string name,
                  std::source_location where = std::source_location::current())
{
    return {kind, std::move(paramKey), std::move(code), copyCode, std::move(name), where};
}

const TranslateCase kTranslations[] = {
    Row(ctSysParam, "ACTRSSTS", "1", false, "待审批"),
    // The parameter's extension follows its name.
    Row(ctSysParam, "ACTRSSTS", "3", false, "已复核(终)"),
    Row(ctSysParam, "ACTRSSTS", "9", false, ""),
    Row(ctSysParam, "ACTRSSTS", "9", true, "9"),
    Row(ctSysParam, "NOSUCHPM", "1", true, "1"),
    Row(ctCountry, "", "CHN", false, "中国"),
    Row(ctProvince, "", "440000", false, "广东省"),
    Row(ctCity, "", "440100", false, "广州市"),
    Row(ctCurrency, "SYCYNO", "10", false, "人民币"),
    Row(ctBranch, "SYBRNNO", "0101", false, "营业部"),
    // Only the system parameters copy a code they do not list.
    Row(ctCurrency, "", "99", true, ""),
    Row(ctBranch, "", "9999", true, ""),
};

class Translation : public BusinessTest {};

TEST_F(Translation, WritesTheNameOfEachRowsCodeIntoTheTarget)
{
    for (const TranslateCase& c : kTranslations) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.code);
        // The first row has an old C_CODE that must be overwritten, the second has none and must
        // gain one.
        QJPropertyVector rows = {Rec("CODE=" + c.code + " ;C_CODE=stale ;OTHER=x"), Rec("CODE=" + c.code)};
        // The target field comes before the source field.
        TranslateCodes(rows, "C_CODE", "CODE", c.paramKey, c.kind, c.copyCode);
        for (const QJProperty& row : rows) {
            EXPECT_EQ(row.GetValue("C_CODE"), c.name);
            EXPECT_EQ(row.GetValue("CODE"), c.code);
        }
        EXPECT_EQ(rows[0].GetValue("OTHER"), "x");
    }
}

TEST_F(Translation, AKindOutsideTheTablesLeavesTheRowsAsTheyAre)
{
    for (int kind : {0, 7, -1}) {
        // The first row has no CODE. With an unknown kind it must not even gain an empty one,
        // unlike in the next test.
        QJPropertyVector rows = {Rec("OTHER=x"), Rec("CODE=1")};
        const QJPropertyVector before = rows;
        TranslateCodes(rows, "C_CODE", "CODE", "ACTRSSTS", kind, true);
        EXPECT_EQ(rows, before) << kind;
    }
}

TEST_F(Translation, ARowWithoutTheSourceGainsItEmptyAndTheAnswerForTheEmptyCode)
{
    QJPropertyVector rows = {Rec("OTHER=x")};
    TranslateCodes(rows, "C_CODE", "CODE", "ACTRSSTS", ctSysParam, false);
    EXPECT_EQ(rows[0], Rec("OTHER=x ;CODE= ;C_CODE="));
    // Copying the code changes nothing here, because the code to copy is itself empty.
    TranslateCodes(rows, "C_CODE", "CODE", "ACTRSSTS", ctSysParam, true);
    EXPECT_EQ(rows[0].GetValue("C_CODE"), "");
}

TEST_F(Translation, AmountsGetTheirDisplayFormBesideOrInPlace)
{
    QJPropertyVector rows = {Rec("CONAMT=1234567.899"), Rec("CONAMT=-5"), Rec("OTHER=x")};
    FormatAmountFields(rows, "C_CONAMT", "CONAMT");
    // The third decimal is cut off, not rounded: 1234567.899 gives .89, where rounding would give
    // .90.
    EXPECT_EQ(rows[0].GetValue("C_CONAMT"), "1,234,567.89");
    EXPECT_EQ(rows[0].GetValue("CONAMT"), "1234567.899");
    EXPECT_EQ(rows[1].GetValue("C_CONAMT"), "-5.00");
    // A row without the amount is shown as zero.
    EXPECT_EQ(rows[2].GetValue("C_CONAMT"), "0.00");

    // With one field as both source and target, the display form replaces the raw amount, which is
    // then lost.
    FormatAmountFields(rows, "CONAMT", "CONAMT");
    EXPECT_EQ(rows[0].GetValue("CONAMT"), "1,234,567.89");
}

}  // namespace
}  // namespace zq::test
