/*
 * Opens the read-only detail view on stored guarantees and checks that it shows what was stored,
 * derives only shares and an equivalent, and lets nothing be changed. Each test takes a base row,
 * overrides fields of it through With, and reads the controls inside the InDetail callback before
 * leaving by btnExit. Opening the form sets off a chain of look-ups for accounts, credit line,
 * applicant and bank, so special replies are set up first. The recorded codes and requests are
 * compared after the form has closed.
 */
#include <string>
#include <vector>

#include "business/guarantee/rehandlingtest.h"
#include "platform/vcl/tcustomform.h"

namespace zq::test {
namespace {

class DetailForm : public StoredGuaranteeTest {};

const char* const kEdits[] = {"edConNum", "edCpyCltNbr", "dtCONAMT", "edShName", "dtStrDte", "dtEndDte",
                              "dtBnDte", "edFEEDES", "edCrlEnt", "edITCLTIAC", "edDBNACT", "edRemarks",
                              "dtFeDate", "kaiDet", "edREASON", "edQJRat", "edFeeAtm", "dtENTAMT",
                              "edUsdPps", "edeBNKNUM", "edBNKACC"};

TEST_F(DetailForm, ShowsTheStoredGuaranteeAsItIsWithoutDerivingTheFee)
{
    AnswerFirst([&] { ReplyClientNamed("1001", "广州甲贸易有限公司  "); });
    // The entry form refuses an end date of 20240315 when that is also the accounting date. A box
    // here would mean that loading had run such a check.
    InDetail(With(kReturnedBankRow, "ENDDTE=20240315"), [&](TDriver& d) {
        EXPECT_EQ(d.Form()->Caption(), "保函详情");
        EXPECT_EQ(d.Form()->ClientHeight(), 727);
        // At 1.5 percent, 10,000.00 would give a fee of 150.00. The stored 160.00 can therefore
        // only show if the form leaves the fee alone.
        const std::pair<const char*, const char*> kShown[] = {
            {"edJIAOYI", "G0001"}, {"cbxCryNum", "10-人民币"}, {"dtCONAMT", "10,000.00"},
            {"edZHEMon", "10,000.00"},
            // The applicant's name as received, its other parts trimmed.
            {"edAppName", "广州甲贸易有限公司  "}, {"QJguoname", "中国-广东省-广州市"}, {"edFATName", "甲集团"},
            // The fee as stored, the rate with all its decimals.
            {"edQJRat", "1.5"}, {"edFeeAtm", "160.00"}, {"kaiDet", "12"}, {"dtDepScale", "50.0000000"},
            {"dtCreScale", "50.0000000"}, {"lbCrlAve", "100,000.00"}, {"lbConTrt", "HT-2024-001"},
            {"strInAct", "甲公司手续费户 可用余额:(￥)1,250,000.00"}, {"monTpy", "(￥)"}, {"strEdu", "(￥)"},
            {"edbnk", "财务公司工行户"}, {"nbropn", "中国工商银行广州分行"}, {"cbxPodCod2", "206-六个月"},
        };
        for (const auto& [control, text] : kShown)
            EXPECT_TRUE(d.Shows(control, text)) << control;
        for (const char* shown : {"pnCrl", "edeBNKNUM", "edbnk", "nbropn", "BHZCom"})
            EXPECT_TRUE(d.IsVisible(shown)) << shown;
        // The credit rate appears only when the line's currency differs from the guarantee's,
        // which is not so here.
        EXPECT_FALSE(d.IsVisible("dtCreditRate"));
        d.Click("btnExit");
    });
    // The applicant once, and no rate.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"CPACCQRY", "ACBAIQUY", "CPACCQRY", "ACBAIQUY", "LOCRLVQY",
                                                 "LGCLTQRY", "ACBAIQUY", "LGCLTQRY"}));
    // The first request is for the applicant, the second for the opening bank, whose name ends up
    // in nbropn.
    EXPECT_EQ(Records("LGCLTQRY"), (QJPropertyVector{Rec("CLTNBR=1001"), Rec("CLTNBR=9001")}));
    // No date is checked while it loads.
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(DetailForm, NothingCanBeEditedOrPicked)
{
    InDetail(With(kReturnedBankRow), [&](TDriver& d) {
        for (const char* edit : kEdits) {
            SCOPED_TRACE(edit);
            // The text is read after focusing, so a change made by entering the field is not
            // mistaken for an effect of the typed digit.
            const std::string before = d.Focus(edit).Text(edit);
            d.Type("9");
            EXPECT_EQ(d.Text(edit), before);
        }
        for (const char* picker : {"btnCpyCltNam", "btnCltHelp", "btnopnbnk", "btnQueryCrl", "SpeedButton7",
                                   "SpeedButton8"})
            EXPECT_FALSE(d.IsEnabled(picker)) << picker;
        // The driver throws when it can't click the button, so the submit action is out of reach
        // and not merely without effect.
        EXPECT_THROW(d.Click("btnOpr"), DriverError);
        EXPECT_TRUE(d.Shows("cbxCryNum", "10-人民币"));
        d.Click("btnExit");
    });
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(DetailForm, WithoutTheBankSubCategoryThePanelTakesNoRoom)
{
    InDetail(With(kReturnedRow), [&](TDriver& d) {
        // The height is the same 727 as with the bank fields shown.
        EXPECT_EQ(d.Form()->ClientHeight(), 727);
        EXPECT_FALSE(d.IsVisible("edeBNKNUM"));
        d.Click("btnExit");
    });
}

// The stored fields override the base row; the other three are expected texts. The shares are
// percentages of CONAMT, BNDAMT for the margin and ENTAMT for the credit, and the equivalent is
// CONAMT times EXGRAT.
struct DerivedCase {
    const char* name;
    const char* stored;
    const char* marginShare;
    const char* creditShare;
    const char* equivalent;
};

TEST_F(DetailForm, TheSharesAndTheEquivalentAreOfTheStoredAmounts)
{
    // 2 of 3 gives 66.6666667, rounded at the seventh decimal, but 1000 times 0.123456 is 123.456
    // and shows as 123.45, cut and not rounded. Shares have no ceiling: the base row's 5000
    // against 1000 gives 500 percent. A zero amount leaves the shares empty instead of dividing by
    // it, and an empty rate leaves the equivalent empty.
    const DerivedCase kDerived[] = {
        {"ThirdsRoundedToSevenDecimals", "CONAMT=3 ;BNDAMT=2 ;ENTAMT=1", "66.6666667", "33.3333333", "3.00"},
        {"ASmallShare", "CONAMT=1000 ;BNDAMT=5 ;ENTAMT=", "0.5000000", "", "1,000.00"},
        {"TheEquivalentIsCutToCents", "CONAMT=1000 ;EXGRAT=0.123456", "500.0000000", "500.0000000", "123.45"},
        {"TheEquivalentWithSeparators", "CONAMT=1000000 ;EXGRAT=6.8", "0.5000000", "0.5000000", "6,800,000.00"},
        {"NoShareOfNoAmount", "CONAMT=0", "", "", "0.00"},
        {"NoRateNoEquivalent", "EXGRAT=", "50.0000000", "50.0000000", ""},
    };
    for (const DerivedCase& c : kDerived) {
        SCOPED_TRACE(c.name);
        InDetail(With(kReturnedRow, c.stored), [&](TDriver& d) {
            EXPECT_TRUE(d.Shows("dtDepScale", c.marginShare));
            EXPECT_TRUE(d.Shows("dtCreScale", c.creditShare));
            EXPECT_TRUE(d.Shows("edZHEMon", c.equivalent));
            d.Click("btnExit");
        });
    }
}

TEST_F(DetailForm, ALineInAnotherCurrencyShowsTheStoredCreditRate)
{
    // The empty rate matters as much as the filled one: the field must still appear, blank, and
    // must not be filled by asking the server.
    for (const char* stored : {"CRLRAT=7.1000000", "CRLRAT="}) {
        SCOPED_TRACE(stored);
        AnswerFirst([&] {
            Reply("LOCRLVQY", "[LOCRLCQYZ]\r\nCRLBUS=EDB2024001 ;CRLAVE=100000 ;CONTRT=HT-2024-001 ;CRYNUM=32\r\n");
        });
        InDetail(With(kReturnedRow, stored), [&](TDriver& d) {
            EXPECT_TRUE(d.IsVisible("dtCreditRate"));
            // Dropping the seven characters of "CRLRAT=" leaves the expected text, "7.1000000" or
            // nothing.
            EXPECT_TRUE(d.Shows("dtCreditRate", std::string(stored).substr(7)));
            EXPECT_TRUE(d.IsVisible("pnCrl"));
            d.Click("btnExit");
        });
        EXPECT_TRUE(Records("LGEXRQRY").empty());
    }
}

TEST_F(DetailForm, AFailedApplicantLookUpIsShownOnceAndTheRestGoesOn)
{
    AnswerFirst([&] { Refuse("LGCLTQRY", "CLTNBR", "1001"); });
    InDetail(With(kReturnedBankRow), [&](TDriver& d) {
        // The bank's look-up comes after the applicant's and succeeds, so its status text replaces
        // that of the failure.
        EXPECT_EQ(d.StatusText(), "客户查询成功");
        EXPECT_TRUE(d.Shows("edAppName", ""));
        EXPECT_FALSE(d.IsVisible("edbnk"));
        EXPECT_TRUE(d.Shows("nbropn", "中国工商银行广州分行"));
        EXPECT_TRUE(d.Shows("dtDepScale", "50.0000000"));
        EXPECT_TRUE(d.Shows("edZHEMon", "10,000.00"));
        EXPECT_TRUE(d.Shows("strEdu", "(￥)"));
        d.Click("btnExit");
    });
    // Checked before the second opening, so that the counts cover the first one alone. Client 1001
    // appears once in the requests: a refused look-up is not repeated.
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_TRUE(BoxTexts().empty());
    EXPECT_EQ(Records("LGCLTQRY"), (QJPropertyVector{Rec("CLTNBR=1001"), Rec("CLTNBR=9001")}));

    // With the later look-up refused, no success follows to replace the failure text, and the
    // bank's name is hidden while the rest of the form is still filled.
    AnswerFirst([&] { Refuse("LGCLTQRY", "CLTNBR", "9001"); });
    InDetail(With(kReturnedBankRow), [&](TDriver& d) {
        EXPECT_EQ(d.StatusText(), "操作失败");
        EXPECT_FALSE(d.IsVisible("nbropn"));
        EXPECT_TRUE(d.Shows("strEdu", "(￥)"));
        d.Click("btnExit");
    });
}

}  // namespace
}  // namespace zq::test
