/*
 * Loads stored guarantees into the re-handling window and checks the requests, their order and
 * what each step leaves on screen. The loading asks for the applicant, the fee account, the margin
 * account, the credit line with its rate, the applicant again and, for a bank guarantee, the bank
 * account and the opening bank; the currency sign comes last. The tests change one stored field or
 * one reply at a time and see how far the loading gets. A failure in the accounts or the credit
 * rate ends it, while a failed credit line or client look-up lets it go on.
 */
#include <functional>
#include <string>
#include <vector>

#include "business/guarantee/rehandlingtest.h"
#include "platform/vcl/tcustomform.h"
#include "platform/win/codepage.h"

namespace zq::test {
namespace {

class RehandlingLoad : public StoredGuaranteeTest {};

TEST_F(RehandlingLoad, AsksInOrderAndShowsTheStoredGuaranteeWithWhatItsHandlersDerive)
{
    InRehandling(With(kReturnedRow), [&](TDriver& d) {
        EXPECT_EQ(d.Form()->Caption(), "保函新增再经办");
        EXPECT_EQ(d.Form()->ClientHeight(), 709);
        EXPECT_FALSE(d.IsVisible("edeBNKNUM"));
        EXPECT_FALSE(d.IsEnabled("edBUSCTG"));
        // The derived figures follow from 10,000.00 at rate 1.0: a margin of 5,000.00 is
        // 50.0000000 percent, a credit use of 5,000.00 likewise, and a fee rate of 1.5 percent
        // gives 150.00.
        const std::pair<const char*, const char*> kShown[] = {
            {"edBUSCTG", "0-普通保函"}, {"edConNum", "BH001"}, {"edJIAOYI", "G0001"}, {"cbxNATURE", "1-融资性"},
            {"cbxBranchNum", "01-投标保函"}, {"cbxCryNum", "10-人民币"}, {"edEXGRAT", "1.0"},
            {"dtCONAMT", "10,000.00"}, {"edZHEMon", "10,000.00"}, {"edShName", "8888"}, {"edCpyCltNbr", "1001"},
            // The applicant as the loading's own look-up gives it, every part trimmed.
            {"edAppName", "广州甲贸易有限公司"}, {"QJguoname", "中国-广东省-广州市"}, {"edFATName", "甲集团"},
            {"edPeoNum", "2"}, {"edECSQLT", "贸易"}, {"dtStrDte", "20240301"}, {"dtEndDte", "20250301"},
            {"kaiDet", "12"}, {"edDBNACT", "601010000002"}, {"BHZCom", "甲公司保证金户 可用余额:(￥)80,000.00"},
            {"dtBnDte", "20240301"}, {"edUsdPps", "5,000.00"}, {"dtDepScale", "50.0000000"},
            {"optTyp", "QY12-定期保证金"}, {"cbxItmCod", "22502-半年保证金"}, {"cbxPodCod2", "206-六个月"},
            {"edITCLTIAC", "601010000001"}, {"strInAct", "甲公司手续费户 可用余额:(￥)1,250,000.00"},
            {"monTpy", "(￥)"}, {"dtFeDate", "20240301"},
            // The rate as stored; the fee as the rate's handler computes it, not the stored 160.
            {"edQJRat", "1.5"}, {"edFeeAtm", "150.00"}, {"edCrlEnt", "EDB2024001"}, {"lbCrlAve", "100,000.00"},
            {"lbConTrt", "HT-2024-001"}, {"dtENTAMT", "5,000.00"}, {"dtCreScale", "50.0000000"},
            {"strEdu", "(￥)"}, {"cbxGRTTYP", "1-信用"}, {"cbxOpAssureTyp", "1-正常"},
        };
        for (const auto& [control, text] : kShown)
            EXPECT_TRUE(d.Shows(control, text)) << control;
        for (const char* shown : {"BHZCom", "strInAct", "monTpy", "pnCrl", "cbxPodCod2"})
            EXPECT_TRUE(d.IsVisible(shown)) << shown;
        // A line in the guarantee's currency needs no credit rate.
        for (const char* hidden : {"dtCreditRate", "edbnk", "nbropn", "bhkMOE", "strBal"})
            EXPECT_FALSE(d.IsVisible(hidden)) << hidden;
        // The term is on view but locked, although its list is filled.
        EXPECT_FALSE(d.IsEnabled("cbxPodCod2"));
        EXPECT_EQ(d.Rows("cbxItmCod"), kQY12Subjects);
        EXPECT_EQ(d.Rows("cbxPodCod2"), kDepositTermItems);
        // The applicant's second look-up is the last request here, so its message is the one that
        // stays.
        EXPECT_EQ(d.StatusText(), "客户查询成功");
        d.Click("btnExit");
    });
    // The applicant is asked as its number is written and again with the accounts' owner.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LGCLTQRY", "CPACCQRY", "ACBAIQUY", "CPACCQRY", "ACBAIQUY",
                                                 "LOCRLVQY", "LGEXRQRY", "LGCLTQRY"}));
    EXPECT_EQ(Records("LGCLTQRY"), (QJPropertyVector{Rec("CLTNBR=1001"), Rec("CLTNBR=1001")}));
    // The fee account is read before the margin account, each through a CPACCQRY and then an
    // ACBAIQUY.
    EXPECT_EQ(Records("CPACCQRY"),
              (QJPropertyVector{Rec("CPAACC=601010000001 ;CPAQTY=B"), Rec("CPAACC=601010000002 ;CPAQTY=B")}));
    EXPECT_EQ(Records("ACBAIQUY"),
              (QJPropertyVector{Rec("ACTNBR=601010000001 ;CHKAUT=0"), Rec("ACTNBR=601010000002 ;CHKAUT=0")}));
    // The stored link number goes out twice, as CRLBUS and as CRLNUM, together with the
    // guarantee's currency and applicant.
    EXPECT_EQ(Records("LOCRLVQY"), QJPropertyVector{Rec("CRLBUS=EDB2024001 ;CRLNUM=EDB2024001 ;BUSTYP=0030 ;"
                                                        "CRLTYP=C ;CRYNUM=10 ;CLTNBR=1001")});
    // The rate is asked for currency 10 as well, even though dtCreditRate then stays hidden.
    EXPECT_EQ(Records("LGEXRQRY"), QJPropertyVector{Rec("CRYNUM=10")});
    EXPECT_TRUE(BoxTexts().empty());
}

TEST_F(RehandlingLoad, TheBankSubCategoryShowsItsPanelWithItsAccountAndOpeningBank)
{
    InRehandling(With(kReturnedBankRow), [&](TDriver& d) {
        EXPECT_EQ(d.Form()->ClientHeight(), 709);
        EXPECT_TRUE(d.Shows("edBUSCTG", "1-银行保函"));
        EXPECT_TRUE(d.Shows("edeBNKNUM", "YHBH001"));
        EXPECT_TRUE(d.Shows("edBNKACC", "801010000009"));
        EXPECT_TRUE(d.Shows("edopnbnk", "9001"));
        // The bank account is not of the operator's branch: its name alone.
        EXPECT_TRUE(d.Shows("edbnk", "财务公司工行户"));
        EXPECT_TRUE(d.Shows("nbropn", "中国工商银行广州分行"));
        for (const char* shown : {"edeBNKNUM", "edbnk", "edCLT", "nbropn"})
            EXPECT_TRUE(d.IsVisible(shown)) << shown;
        d.Click("btnExit");
    });
    // The first eight requests are those of an ordinary guarantee; the bank account and the
    // opening bank follow. The bank account is read without a CPACCQRY before it.
    EXPECT_EQ(Codes(), (std::vector<std::string>{"LGCLTQRY", "CPACCQRY", "ACBAIQUY", "CPACCQRY", "ACBAIQUY",
                                                 "LOCRLVQY", "LGEXRQRY", "LGCLTQRY", "ACBAIQUY", "LGCLTQRY"}));
    EXPECT_EQ(LastSentRecord("ACBAIQUY"), Rec("ACTNBR=801010000009 ;CHKAUT=0"));
    EXPECT_EQ(LastSentRecord("LGCLTQRY"), Rec("CLTNBR=9001"));
}

// A stored margin type, subject and term with what the three lists must make of them.
struct ListCase {
    const char* name;
    const char* stored;  // OPTTYP, ITMCOD and PODCOD
    std::vector<std::string> subjects;
    const char* subject;
    bool term;
    // Compared only when term is true, since the box is hidden otherwise.
    const char* shownTerm;
};

const std::vector<std::string> kAllSubjects{"22201-活期保证金", "22204-其他保证金", "22205-一月保证金",
                                            "22501-三月保证金", "22502-半年保证金", "22503-一年保证金",
                                            "22504-两月保证金", "24501-两年保证金", "24502-三年保证金",
                                            "24503-五年保证金"};

TEST_F(RehandlingLoad, TheMarginTypeNarrowsTheSubjectsAndTheSubjectTheTerms)
{
    // A stored value that its list lacks selects nothing. Type QY03 narrows the subjects to 22201,
    // so the stored 22205 is shown as empty and no term box appears. Without a subject the stored
    // term 201 is not shown either. Subject 24503 does open the term box, but 999 is no entry of
    // it, so the box stays blank.
    const ListCase kLists[] = {
        {"ADemandTypeKeepsItsOneSubject", "OPTTYP=QY03 ;ITMCOD=22205 ;PODCOD=", {"22201-活期保证金"}, "", false, ""},
        {"ADemandSubjectHasNoTerm", "OPTTYP=QY03 ;ITMCOD=22201 ;PODCOD=", {"22201-活期保证金"}, "22201-活期保证金",
         false, ""},
        {"ADepositSubjectOffersEveryTerm", "OPTTYP=QY12 ;ITMCOD=22501 ;PODCOD=203", kQY12Subjects,
         "22501-三月保证金", true, "203-三个月"},
        {"WithoutATypeTheWholeList", "OPTTYP= ;ITMCOD=22204 ;PODCOD=", kAllSubjects, "22204-其他保证金", false, ""},
        {"NoSubjectNoTerm", "OPTTYP=QY12 ;ITMCOD= ;PODCOD=201", kQY12Subjects, "", false, ""},
        {"ATermTheTableLacks", "OPTTYP= ;ITMCOD=24503 ;PODCOD=999", kAllSubjects, "24503-五年保证金", true, ""},
    };
    for (const ListCase& c : kLists) {
        SCOPED_TRACE(c.name);
        InRehandling(With(kReturnedRow, c.stored), [&](TDriver& d) {
            EXPECT_EQ(d.Rows("cbxItmCod"), c.subjects);
            EXPECT_TRUE(d.Shows("cbxItmCod", c.subject));
            EXPECT_EQ(d.IsVisible("cbxPodCod2"), c.term);
            if (c.term) {
                // The loading offers the full list of terms even for a subject such as 22501,
                // which would leave a single term if it were picked by hand.
                EXPECT_EQ(d.Rows("cbxPodCod2"), kDepositTermItems);
                EXPECT_TRUE(d.Shows("cbxPodCod2", c.shownTerm));
            }
            d.Click("btnExit");
        });
    }
}

TEST_F(RehandlingLoad, ALineInAnotherCurrencyShowsTheGuaranteeCurrencysRateAndTheSigns)
{
    AnswerFirst([&] {
        Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=7.1000000\r\n", "CRYNUM", "32");
        // The fee account gets currency 99, which has no sign, so that its label can be told from
        // that of the guarantee's currency 32.
        Reply("ACBAIQUY",
              "[ACBAIQUYZ]\r\nACTNBR=601010000001 ;ACTNAM=甲公司 ;OPTTYP=QY01 ;BRNNBR=0102 ;CCYNBR=99 ;AVLBAL=1\r\n",
              "ACTNBR", "601010000001");
    });
    InRehandling(With(kReturnedRow, "CRYNUM=32 ;EXGRAT=7.1"), [&](TDriver& d) {
        EXPECT_TRUE(d.IsVisible("dtCreditRate"));
        EXPECT_TRUE(d.Shows("dtCreditRate", "7.1000000"));
        // 10,000.00 at the stored rate 7.1 makes 71,000.00.
        EXPECT_TRUE(d.Shows("edZHEMon", "71,000.00"));
        EXPECT_TRUE(d.Shows("strEdu", "(US$)"));
        // A currency without a sign: the label is shown empty.
        EXPECT_TRUE(d.IsVisible("monTpy"));
        EXPECT_TRUE(d.Shows("monTpy", ""));
        EXPECT_TRUE(d.Shows("strInAct", "甲公司"));
        d.Click("btnExit");
    });
    EXPECT_EQ(Records("LGEXRQRY"), QJPropertyVector{Rec("CRYNUM=32")});
}

// Both windows go on with the link number sent; only the re-handling asks the credit rate.
TEST_F(RehandlingLoad, AFailedCreditLineLookUpGoesOnWithTheLinkNumberSent)
{
    for (const bool detail : {false, true}) {
        SCOPED_TRACE(detail ? "detail" : "re-handling");
        // The refusal is given anew for each pass, so both windows meet the same failure.
        AnswerFirst([&] { Refuse("LOCRLVQY", "CRLBUS", "EDB2024001"); });
        const auto look = [&](TDriver& d) {
            EXPECT_TRUE(d.IsVisible("pnCrl"));
            // The failed look-up brings neither an amount nor a contract, so the panel opens with
            // zero and an empty text.
            EXPECT_TRUE(d.Shows("lbCrlAve", "0.00"));
            EXPECT_TRUE(d.Shows("lbConTrt", ""));
            EXPECT_FALSE(d.IsVisible("dtCreditRate"));
            d.Click("btnExit");
        };
        const std::vector<std::string> boxes = BoxesOf([&] {
            if (detail)
                InDetail(With(kReturnedRow), look);
            else
                InRehandling(With(kReturnedRow), look);
        });
        // Here the failure arrives as a box with LOQTO01 and not in the error-detail window.
        EXPECT_EQ(boxes, std::vector<std::string>{"LOQTO01"});
        EXPECT_EQ(Records("LGEXRQRY").size(), detail ? 0u : 1u);
    }
}

TEST_F(RehandlingLoad, WithoutALinkNumberNoCreditLineIsAsked)
{
    // A link number of blanks alone counts as none, just like an empty one.
    for (const char* link : {"CRLENT=", "CRLENT=   "}) {
        SCOPED_TRACE(link);
        AnswerFirst([] {});
        InRehandling(With(kReturnedRow, link), [&](TDriver& d) {
            EXPECT_FALSE(d.IsVisible("pnCrl"));
            EXPECT_FALSE(d.IsVisible("dtCreditRate"));
            d.Click("btnExit");
        });
        EXPECT_TRUE(Records("LOCRLVQY").empty());
        EXPECT_TRUE(Records("LGEXRQRY").empty());
    }
}

// A currency the list of currencies lacks selects none: the line is asked without one, and no
// rate is asked for an empty currency.
TEST_F(RehandlingLoad, WithoutACurrencyTheLineIsAskedWithoutOneAndNoRateIsAsked)
{
    InRehandling(With(kReturnedRow, "CRYNUM=99"), [&](TDriver& d) {
        EXPECT_TRUE(d.IsVisible("pnCrl"));
        EXPECT_TRUE(d.Shows("dtCreditRate", ""));
        EXPECT_TRUE(d.Shows("strEdu", ""));
        d.Click("btnExit");
    });
    // CRYNUM is left out of the request altogether; it is not sent as 99 or as an empty field.
    EXPECT_EQ(Records("LOCRLVQY"),
              QJPropertyVector{Rec("CRLBUS=EDB2024001 ;CRLNUM=EDB2024001 ;BUSTYP=0030 ;CRLTYP=C ;CLTNBR=1001")});
    EXPECT_TRUE(Records("LGEXRQRY").empty());
}

TEST_F(RehandlingLoad, TheClientLookUpsEachReportTheirFailureAndTheLoadingGoesOn)
{
    // The applicant as its number is written, then refused when the loading asks again.
    Refuse("LGCLTQRY", "CLTNBR", "1001");
    InRehandling(With(kReturnedBankRow, "CRYNUM=32"), [&](TDriver& d) {
        // The bank account is skipped once the applicant's second look-up has failed, but the
        // opening bank is still asked.
        EXPECT_FALSE(d.IsVisible("edbnk"));
        EXPECT_TRUE(d.Shows("nbropn", "中国工商银行广州分行"));
        EXPECT_TRUE(d.Shows("strEdu", "(US$)"));
        EXPECT_TRUE(d.Shows("dtDepScale", "50.0000000"));
        // The opening bank's success overwrites the applicant's failure in the status line, so the
        // failure is left to the error-detail window counted below.
        EXPECT_EQ(d.StatusText(), "客户查询成功");
        d.Click("btnExit");
    });
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(LastSentRecord("LGCLTQRY"), Rec("CLTNBR=9001"));
    // These are the fee and the margin account; a third would be the bank account.
    EXPECT_EQ(Records("ACBAIQUY").size(), 2u);

    // This refusal has to come ahead of the standing reply, because 9001 is asked just once in a
    // loading.
    AnswerFirst([&] { Refuse("LGCLTQRY", "CLTNBR", "9001"); });
    InRehandling(With(kReturnedBankRow, "CRYNUM=32"), [&](TDriver& d) {
        EXPECT_TRUE(d.Shows("edbnk", "财务公司工行户"));
        EXPECT_FALSE(d.IsVisible("nbropn"));
        EXPECT_TRUE(d.Shows("strEdu", "(US$)"));
        // No look-up follows the opening bank's, so its failure stays in the status line, while
        // the currency sign is still set.
        EXPECT_EQ(d.StatusText(), "操作失败");
        d.Click("btnExit");
    });
}

struct UnguardedCase {
    const char* name;
    // Sets the failing reply. It calls the fixture's methods through the captured this, so the
    // table has to live inside the test.
    std::function<void()> refuse;
    // All requests of the loading in order; the last is the one that fails.
    std::vector<std::string> codes;
    const char* shown;  // the last look-up's label that was still filled
    const char* error;  // held by the error's box; none for a server's error
};

// The accounts and the credit line are not guarded: what fails there ends the loading, shown as
// the module shows its errors (a server's in its error-detail window), and neither the applicant
// nor the bank is asked.
TEST_F(RehandlingLoad, AFailureUpToTheCreditLineEndsTheLoading)
{
    // The fee account fails because no record comes back, the margin account because its record is
    // of type YH01, and the rate because the server refuses it. The later the failure, the more
    // labels are filled: none, then strInAct, then BHZCom.
    const UnguardedCase kFailures[] = {
        {"TheFeeAccount",
         [this] { Reply("ACBAIQUY", "[ACBAIQUYZ]\r\n", "ACTNBR", "601010000001"); },
         {"LGCLTQRY", "CPACCQRY", "ACBAIQUY"}, "", "APPUB11"},
        {"TheMarginAccount",
         [this] {
             Reply("ACBAIQUY", "[ACBAIQUYZ]\r\nACTNBR=601010000002 ;ACTNAM=甲 ;OPTTYP=YH01\r\n", "ACTNBR",
                   "601010000002");
         },
         {"LGCLTQRY", "CPACCQRY", "ACBAIQUY", "CPACCQRY", "ACBAIQUY"}, "strInAct", "APPUB13"},
        {"TheCreditRate", [this] { Refuse("LGEXRQRY", "CRYNUM", "32"); },
         {"LGCLTQRY", "CPACCQRY", "ACBAIQUY", "CPACCQRY", "ACBAIQUY", "LOCRLVQY", "LGEXRQRY"}, "BHZCom", ""},
    };
    for (const UnguardedCase& c : kFailures) {
        SCOPED_TRACE(c.name);
        AnswerFirst(c.refuse);
        const std::vector<std::string> boxes = BoxesOf([&] {
            // Currency 32 makes the rate request match the third case's refusal, and it differs
            // from the (￥) that strEdu must still show when the last step is not reached.
            InRehandling(With(kReturnedBankRow, "CRYNUM=32"), [&](TDriver& d) {
                if (*c.shown) {
                    EXPECT_TRUE(d.IsVisible(c.shown));
                }
                EXPECT_FALSE(d.IsVisible("pnCrl"));
                EXPECT_FALSE(d.IsVisible("edbnk"));
                EXPECT_FALSE(d.IsVisible("nbropn"));
                // The currency's sign is the last step's.
                EXPECT_TRUE(d.Shows("strEdu", "(￥)"));
                d.Click("btnExit");
            });
        });
        EXPECT_EQ(Codes(), c.codes);
        if (!*c.error) {
            EXPECT_EQ(boxes, std::vector<std::string>{});
            EXPECT_EQ(ErrorDetailsShown(), 1);
            continue;
        }
        // Stops here unless there is exactly one box, as boxes[0] is read next.
        ASSERT_EQ(boxes.size(), 1u);
        // The box may hold more than the code, so the code is searched for within its text; the
        // conversion serves the failure message alone.
        EXPECT_NE(boxes[0].find(c.error), std::string::npos) << ToUtf8(boxes[0]);
    }
}

TEST_F(RehandlingLoad, TheDateHandlersCheckTheStoredDatesAndTheLoadingGoesOn)
{
    // Both boxes can come together only on accounting date 20240315: an end date of that same day
    // is not later than it, and a fee date of 20240316 is past it.
    InRehandling(With(kReturnedRow, "ENDDTE=20240315 ;FEEDTE=20240316"), [&](TDriver& d) { d.Click("btnExit"); });
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"到期日期必须晚于账务日期", "手续费扣费日期必须小于等于账务日期"}));
    const std::vector<std::string> codes = Codes();
    // Takes the last request, or nothing when none was sent, so that an empty list fails the
    // comparison instead of stepping before its beginning. An applicant look-up at the end shows
    // that the loading went past the credit line.
    EXPECT_EQ(std::vector<std::string>(codes.end() - std::min<long>(1, static_cast<long>(codes.size())), codes.end()),
              std::vector<std::string>{"LGCLTQRY"});
}

}  // namespace
}  // namespace zq::test
