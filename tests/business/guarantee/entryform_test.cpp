/*
 * Fills in the form for a new guarantee as a user would and checks its defaults, its checks on
 * submit and the exact record it sends. The fixture prepares successful replies, FillNewGuarantee
 * enters a valid guarantee, and each case then changes a few fields before clicking btnOpr. Two
 * tables drive the refusals: one for the order and limits of the checks, one for a credit line in
 * another currency. Replies must be in place before the form asks for them, and answers to boxes
 * and pickers before the click that opens them. The remaining tests cover hidden fields, server
 * errors, empty replies and clearing.
 */
#include <functional>
#include <string>
#include <vector>

#include "business/guarantee/guaranteetest.h"
#include "platform/vcl/tcustomform.h"
#include "platform/win/dialogs.h"

namespace zq::test {
namespace {

// Expected both as the text of the box and as the status after a successful submit.
constexpr char kSaved[] = "保函新增信息录入经办成功!";

class EntryForm : public GuaranteeTest {
protected:
    // Every test starts with a submit that would succeed. One that needs another answer to
    // LGADDOPR resets the server first and then has to restore the look-ups.
    EntryForm()
    {
        ReplyLookUps();
        Reply("LGADDOPR", "[LGADDOPRY]\r\nSERNUM=G20240315001\r\n");
    }

    // What the server answers to the look-ups of a valid guarantee: its applicant and accounts.
    void ReplyLookUps()
    {
        Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=广州甲贸易有限公司 ;CNRNAM=中国 ;PVCNAM=广东省 ;CTYNAM=广州市 ;"
                          "FATCLT=甲集团 ;NAMFLG=2 ;ECSQLT=贸易 ;BRNNBR=0101\r\n");
        // This reply names account 601010000001 whichever account was asked for, which is why a
        // margin account typed as 601010000002 is later sent as 601010000001.
        Reply("ACBAIQUY", "[ACBAIQUYZ]\r\nACTNBR=601010000001 ;ACTNAM=甲公司 ;OPTTYP=QY01 ;BRNNBR=0101 ;CCYNBR=10 ;"
                          "AVLBAL=1250000\r\n");
        // A successful reply without rows: this look-up finds nothing, and a guarantee can still
        // be submitted.
        Reply("CPACCQRY", "[CPACCQRYZ]\r\n");
    }
};

struct ModeCase {
    const char* mode;
    const char* category;
    bool bankPanel;
};

TEST_F(EntryForm, OpensWithTheDefaultsOfItsMode)
{
    // Mode "2" opens like the empty mode, with no category and no bank fields, so an unknown mode
    // is not an error.
    const ModeCase kModes[] = {{"", "", false}, {"0", "0-普通保函", false}, {"1", "1-银行保函", true}, {"2", "", false}};
    for (const ModeCase& c : kModes) {
        SCOPED_TRACE(std::string("mode \"") + c.mode + "\"");
        InEntry(c.mode, [&](TDriver& d) {
            EXPECT_EQ(d.Form()->Caption(), "保函新增经办");
            EXPECT_TRUE(d.Shows("edBUSCTG", c.category));
            EXPECT_EQ(d.IsVisible("edeBNKNUM"), c.bankPanel);
            EXPECT_TRUE(d.Shows("cbxCryNum", "10-人民币"));
            EXPECT_TRUE(d.Shows("cbxNATURE", "2-非融资性"));
            EXPECT_TRUE(d.Shows("optTyp", ""));
            EXPECT_TRUE(d.Shows("edEXGRAT", "1.0"));
            for (const char* amount : {"dtCONAMT", "edFeeAtm", "dtENTAMT", "edUsdPps"})
                EXPECT_TRUE(d.Shows(amount, "0.00")) << amount;
            for (const char* rate : {"edQJRat", "dtCreScale", "dtDepScale"})
                EXPECT_TRUE(d.Shows(rate, "0.0000000")) << rate;
            EXPECT_TRUE(d.Shows("edZHEMon", "0.00"));
            EXPECT_FALSE(d.IsVisible("cbxPodCod2"));
            EXPECT_FALSE(d.IsVisible("dtCreditRate"));
            EXPECT_TRUE(d.Shows("cbxItmCod", ""));
            // The list is filled from the start although nothing is selected in it.
            EXPECT_EQ(d.Rows("cbxItmCod"),
                      (std::vector<std::string>{"22201-活期保证金", "22205-一月保证金", "22501-三月保证金",
                                                "22502-半年保证金", "22503-一年保证金", "22504-两月保证金",
                                                "24501-两年保证金", "24502-三年保证金", "24503-五年保证金"}));
            d.Click("btnExit");
        });
    }
    // Setting the defaults needs no look-up; the server is first asked when the user enters
    // something.
    EXPECT_TRUE(Codes().empty());
}

TEST_F(EntryForm, SubmitsTheGuaranteeAndClosesWithItsSerialNumber)
{
    std::string serial, status;
    const int result = InEntry("0", [&](TDriver& d) {
        FillNewGuarantee(d);
        // Arranged before the click, because the box opens while the click is still being handled.
        d.AnswerNextBox(IDOK, kSaved);
        d.Click("btnOpr");
        serial = d.Text("edJIAOYI");
        status = d.StatusText();
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(serial, "G20240315001");
    EXPECT_EQ(status, kSaved);
    // The fee is 0.5 percent of 100000.00, hence 500.00. Dates go with dashes, and a C_ field
    // carries the text of a picked code. Margin date and type, link number and bank are left out
    // when empty, but CRLRAT travels even without a value.
    EXPECT_EQ(Records("LGADDOPR"), (QJPropertyVector{
        Rec("BUSCTG=0 ;C_BUSCTG=普通保函 ;CONNUM=BH2024001 ;NATURE=2 ;C_NATURE=非融资性 ;BUSTYP=01 ;"
            "C_BUSTYP=投标保函 ;CRYNUM=10 ;C_CRYNUM=人民币 ;EXGRAT=1.0 ;CONAMT=100000.00 ;APLCLT=1001 ;"
            "OPNDTE=2024-03-01 ;ENDDTE=2025-03-01 ;PERMTH=12 ;FEEACT=601010000001 ;FEEDTE=2024-03-15 ;"
            "FEERAT=0.5000000 ;FEEAMT=500.00 ;ENTAMT=0.00 ;BNDAMT=0.00 ;CRLRAT= ;GRTTYP=1 ;"
            "C_GRTTYP=信用 ;FIVCLS=1 ;C_FIVCLS=正常"),
    }));
}

// The margin: an account looked up on leaving it, the amount (the guarantee's too), the deduction
// date and the type.
void Margin(TDriver& d, const char* amount, const char* date, const char* type)
{
    d.Focus("edDBNACT").Type("601010000002");
    // For a zero margin the guarantee keeps its filled-in amount, since a zero there would be
    // refused as well. Otherwise both amounts are set equal, so that margin alone covers the
    // guarantee and the check of their sum stays quiet.
    if (std::string(amount) != "0.00")
        Enter(d, "dtCONAMT", amount);
    Enter(d, "edUsdPps", amount);
    // An empty date or type leaves the control untouched, which lets a case stop at exactly that
    // missing field.
    if (*date)
        d.Focus("dtBnDte").Type(date);
    if (*type)
        d.Pick("optTyp", type);
}

// An end date on or before the accounting date leaves no term: the opening date typed again gives
// it back.
void EndDate(TDriver& d, const char* date)
{
    Enter(d, "dtEndDte", date);
    Enter(d, "dtStrDte", "20240301");
}

// A credit line of the currency with its available amount, picked; the credit rate the server
// gives for the guarantee's currency.
void CreditLine(TDriver& d, const char* used)
{
    // The handler for the picker is registered before the click, because the click doesn't return
    // until the picker closes. The used amount comes last, so it is judged against the picked
    // line.
    d.InNextModal([](TDriver& picker) { picker.DoubleClickRow("lvResult", 0); });
    d.Click("btnQueryCrl");
    Enter(d, "dtENTAMT", used);
}

// The setup runs on a form already filled with a valid guarantee, so it holds only what differs.
// The focus is not compared when the guarantee is sent.
struct CheckCase {
    const char* name;
    std::function<void(TDriver&)> setup;
    const char* message;  // "" when the guarantee is sent
    const char* focus;
};

// In the order of the checks. A margin amount asks for the account first; once the account is
// there, its own checks have already asked for the date, the type and the subject.
const CheckCase kChecks[] = {
    {"UsedCreditAndMarginBelowTheAmount",
     [](TDriver& d) {
         // 60 of credit and 30 of margin make 90, ten short of the 100 guaranteed.
         Enter(d, "dtCONAMT", "100");
         Enter(d, "dtENTAMT", "60");
         Enter(d, "edUsdPps", "30");
     },
     "占用企业额度和保证金金额总和必须大于等于保函金额", "btnOpr"},
    {"ExactDecimalsReachTheAmount",
     [](TDriver& d) {
         // In binary floating point 0.70 + 0.10 falls just below 0.80 and would be refused.
         // Reaching the next check, the missing account, proves that the sum is exact.
         Enter(d, "dtCONAMT", "0.80");
         Enter(d, "dtENTAMT", "0.70");
         Enter(d, "edUsdPps", "0.10");
     },
     "保证金扣费账户不能为空!", "btnOpr"},
    {"AMarginAccountWithoutAmount", [](TDriver& d) { Margin(d, "0.00", "", ""); }, "保证金金额必须大于0!", "btnOpr"},
    {"AMarginWithoutDate", [](TDriver& d) { Margin(d, "100", "", ""); }, "保证金扣费日期不能为空!", "btnOpr"},
    {"AMarginWithoutType", [](TDriver& d) { Margin(d, "100", "20240301", ""); }, "保证金账户类型不能为空!", "btnOpr"},
    {"AMarginWithoutSubject", [](TDriver& d) { Margin(d, "100", "20240301", "QY05-协定保证金"); },
     "保证金账户科目不能为空!", "btnOpr"},
    {"AMarginAmountWithoutAccount",
     [](TDriver& d) {
         // The margin equals the amount, so the sum passes and the missing account is what stops
         // the submit.
         Enter(d, "dtCONAMT", "1000");
         Enter(d, "edUsdPps", "1000");
     },
     "保证金扣费账户不能为空!", "btnOpr"},
    {"ADepositTermBeyondTheEnd",
     [](TDriver& d) {
         // One month from 2024-01-31 is held to the last day of February, 2024-02-29, one day past
         // this end date.
         Margin(d, "100", "20240131", "QY12-定期保证金");
         EndDate(d, "20240228");
     },
     "保证金存期+保证金扣费日期必须小于等于到期日期!", "btnOpr"},
    {"ADepositTermEndsOnTheLastDayOfAShortMonth",
     [](TDriver& d) {
         // An end on 2024-02-29 just fits the term. The later check then refuses it, as it lies
         // before the accounting date, and that different message shows the term has passed.
         Margin(d, "100", "20240131", "QY12-定期保证金");
         EndDate(d, "20240229");
     },
     "到期日期必须晚于账务日期", "dtEndDte"},
    {"AHiddenDepositTermCountsNot",
     [](TDriver& d) {
         // The first pick sets a term that would reach past the end date. Picking the other type
         // hides it, and the submit gets as far as the accounting date check.
         Margin(d, "100", "20240131", "QY12-定期保证金");
         d.Pick("optTyp", "QY03-活期保证金");
         EndDate(d, "20240228");
     },
     "到期日期必须晚于账务日期", "dtEndDte"},
    {"AFiveYearTermFromALeapDay",
     [](TDriver& d) {
         // 2029 has no 29 February, so five years from 2024-02-29 end on 2029-02-28. Ending on the
         // same day as the guarantee is allowed.
         Margin(d, "100", "20240229", "QY12-定期保证金");
         d.Pick("cbxItmCod", "24503-五年保证金");
         EndDate(d, "20290228");
     },
     "", ""},
    {"AFiveYearTermFromALeapDayBeyondTheEnd",
     [](TDriver& d) {
         // One day less than the case above, and the term no longer fits.
         Margin(d, "100", "20240229", "QY12-定期保证金");
         d.Pick("cbxItmCod", "24503-五年保证金");
         EndDate(d, "20290227");
     },
     "保证金存期+保证金扣费日期必须小于等于到期日期!", "btnOpr"},
    {"NoAmount", [](TDriver& d) { Enter(d, "dtCONAMT", "0"); }, "保函金额必须大于0!", "btnOpr"},
    {"ALinkNumberWithoutUsedCredit", [](TDriver& d) { d.Focus("edCrlEnt").Type("EDB2026001"); },
     "占用企业额度必须大于0!", "btnOpr"},
    {"UsedCreditWithoutLinkNumber", [](TDriver& d) { Enter(d, "dtENTAMT", "100000"); }, "企业额度连接号不能为空!",
     "btnOpr"},
    {"UsedCreditUpToTheLine",
     [](TDriver& d) {
         // The picked line has 100 available; using exactly that much is allowed.
         Enter(d, "dtCONAMT", "100");
         CreditLine(d, "100.00");
     },
     "", ""},
    {"UsedCreditBeyondTheLine",
     [](TDriver& d) {
         // One cent above the 100 available is refused, and the focus goes to the used amount
         // instead of staying on the button.
         Enter(d, "dtCONAMT", "100");
         CreditLine(d, "100.01");
     },
     "占用企业额度必须小于等于额度连接号可用额度!", "dtENTAMT"},
    {"AnotherLinkNumberHasNoLineHere",
     [](TDriver& d) {
         // The same excess as above, but the typed number is no longer that of the picked line, so
         // the known available amount doesn't apply to it.
         Enter(d, "dtCONAMT", "100");
         CreditLine(d, "100.01");
         Enter(d, "edCrlEnt", "EDB2026009");
     },
     "", ""},
    {"ALinkNumberTypedBeforeAnyPick",
     [](TDriver& d) {
         // Without a pick the form has no available amount to compare with, so the typed number is
         // sent as it is.
         Enter(d, "dtCONAMT", "100");
         Enter(d, "dtENTAMT", "100");
         d.Focus("edCrlEnt").Type("EDB2026001");
     },
     "", ""},
    {"AFeeDateAfterTheAccountingDate", [](TDriver& d) { Enter(d, "dtFeDate", "20240316"); },
     "手续费扣费日期必须小于等于账务日期", "dtFeDate"},
    {"AMarginDateAfterTheAccountingDate", [](TDriver& d) { Margin(d, "100", "20240316", "QY03-活期保证金"); },
     "保证金扣费日期必须小于等于账务日期", "dtBnDte"},
    {"AMarginDateAfterTheEnd",
     [](TDriver& d) {
         // Both dates lie before the accounting date, so the end date would be refused too; the
         // margin date is checked first.
         Margin(d, "100", "20240310", "QY03-活期保证金");
         EndDate(d, "20240305");
     },
     "保证金扣费日期必须小于等于到期日期", "dtBnDte"},
    {"AMarginDateOnTheEnd",
     [](TDriver& d) {
         // A margin date equal to the end date passes its own check, and the end date is then
         // refused for not being after the accounting date.
         Margin(d, "100", "20240315", "QY03-活期保证金");
         EndDate(d, "20240315");
     },
     "到期日期必须晚于账务日期", "dtEndDte"},
    {"AnOpeningDateAfterTheAccountingDate", [](TDriver& d) { Enter(d, "dtStrDte", "20240316"); },
     "开立日期必须小于等于账务日期", "dtStrDte"},
    {"AnOpeningAndFeeDateOnTheAccountingDate",
     [](TDriver& d) {
         // Both dates may fall on the accounting date itself; the cases with 20240316 show that
         // one day later is refused.
         Enter(d, "dtStrDte", "20240315");
         Enter(d, "dtFeDate", "20240315");
     },
     "", ""},
    {"AnEndDateOnTheAccountingDate", [](TDriver& d) { EndDate(d, "20240315"); }, "到期日期必须晚于账务日期",
     "dtEndDte"},
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class SubmitCheck : public EntryForm, public testing::WithParamInterface<CheckCase> {
protected:
    // The line is in the guarantee's currency, 10, with 100 available and a rate of one, so used
    // credit compares with it unconverted. Cases without a credit line simply never ask for it.
    SubmitCheck()
    {
        Reply("LOCRLVQY", "[LOCRLCQYZ]\r\nCRLNUM=ED001 ;CRLBUS=EDB2026001 ;CONTRT=HT-2026-001 ;BUSTYP=0030 ;CRYNUM=10 ;"
                          "CLTNBR=1001 ;CRLAVE=100 ;STSCOD=0\r\n");
        Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=1.0000000\r\n");
    }
};

TEST_P(SubmitCheck, StopsAtItsMessageAndFocusWithNothingSent)
{
    const CheckCase& c = GetParam();
    std::vector<std::string> boxes;
    std::string focus;
    InEntry("0", [&](TDriver& d) {
        FillNewGuarantee(d);
        c.setup(d);
        // Filling in and the setup may raise boxes of their own. Only those that come after this
        // count belong to the submit.
        const size_t before = BoxTexts().size();
        d.Click("btnOpr");
        // Kept in one local vector, so that both iterators below come from the same object.
        const std::vector<std::string> all = BoxTexts();
        boxes.assign(all.begin() + static_cast<long>(before), all.end());
        focus = d.FocusedName();
    });
    // A sent guarantee closes the form, so only the success box and the single request are
    // compared.
    if (*c.message == '\0') {
        EXPECT_EQ(boxes, std::vector<std::string>{kSaved});
        EXPECT_EQ(Records("LGADDOPR").size(), 1u);
        return;
    }
    EXPECT_EQ(boxes, std::vector<std::string>{c.message});
    EXPECT_EQ(focus, c.focus);
    EXPECT_TRUE(Records("LGADDOPR").empty());
}

INSTANTIATE_TEST_SUITE_P(Checks, SubmitCheck, testing::ValuesIn(kChecks),
                         [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

// The used amount is in the guarantee's currency, the line's available amount in its own; the rate
// converts the first into the second.
struct ForeignLineCase {
    const char* name;
    const char* rate;  // "" for a reply without rows
    const char* used;
    const char* box;
};

void PrintTo(const ForeignLineCase& c, std::ostream* os) { *os << c.name; }

const ForeignLineCase kForeignLines[] = {
    {"UpToTheLine", "6.5", "100", kSaved},
    {"BeyondTheLine", "6.5", "100.01", "占用企业额度必须小于等于额度连接号可用额度!"},
    {"NoRate", "", "100", "[BLBTP01] 授信汇率不能为空"},
    {"ZeroRate", "0.0000000", "100", "[BLBTP01] 授信汇率不能为空"},
};

class ForeignCreditLine : public EntryForm, public testing::WithParamInterface<ForeignLineCase> {};

// A line in dollars for a guarantee in yuan: the used credit goes into the line's currency by the
// credit rate.
TEST_P(ForeignCreditLine, TheCreditCheckConvertsByTheCreditRate)
{
    const ForeignLineCase& c = GetParam();
    Reply("LOCRLVQY", "[LOCRLCQYZ]\r\nCRLNUM=ED002 ;CRLBUS=EDB2026002 ;CONTRT=HT-2026-002 ;CRYNUM=32 ;CRLAVE=650\r\n");
    // An empty rate becomes a successful reply without rows, not a server error.
    Reply("LGEXRQRY", *c.rate ? std::string("[LGEXRQRYY]\r\nEXGRAT=") + c.rate + "\r\n" : "[LGEXRQRYY]\r\n");
    std::vector<std::string> boxes;
    std::string focus;
    InEntry("0", [&](TDriver& d) {
        FillNewGuarantee(d);
        Enter(d, "dtCONAMT", "100");
        d.InNextModal([](TDriver& picker) { picker.DoubleClickRow("lvResult", 0); });
        d.Click("btnQueryCrl");
        Enter(d, "dtENTAMT", c.used);
        boxes = BoxesOf([&] { d.Click("btnOpr"); });
        focus = d.FocusedName();
        // A successful submit has already closed the form; after a refusal it is still open and
        // has to be left by hand.
        if (d.Form()->Visible())
            d.Click("btnExit");
    });
    EXPECT_EQ(boxes, std::vector<std::string>{c.box});
    // This compares pointers, not text. It holds because the table stores kSaved itself, so a new
    // successful row has to name kSaved instead of repeating its words.
    if (c.box != kSaved) {
        EXPECT_EQ(focus, "dtENTAMT");
    }
}

INSTANTIATE_TEST_SUITE_P(Rates, ForeignCreditLine, testing::ValuesIn(kForeignLines),
                         [](const testing::TestParamInfo<ForeignLineCase>& info) { return std::string(info.param.name); });

TEST_F(EntryForm, TheBankFieldsAndTheDepositTermTravelOnlyWhileShown)
{
    // Limited to requests for client 9001, so the applicant's look-up still gets the fixture's
    // general reply.
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=中国工商银行广州分行\r\n", "CLTNBR", "9001");
    ChooseClient("CLTNBR=9001 ;MNGBRN=0000");
    InEntry("1", [&](TDriver& d) {
        FillNewGuarantee(d);
        d.Focus("edeBNKNUM").Type("YHBH001");
        d.Click("btnopnbnk");
        Enter(d, "dtCONAMT", "100");
        Enter(d, "edUsdPps", "100");
        d.Focus("edDBNACT").Type("601010000002");
        d.Focus("dtBnDte").Type("20240301");
        d.Pick("optTyp", "QY12-定期保证金");
        // The subject decides the term: two months here is sent as ITMCOD=22504 together with
        // PODCOD=202.
        d.Pick("cbxItmCod", "22504-两月保证金");
        d.AnswerNextBox(IDOK, kSaved).Click("btnOpr");
    });
    InEntry("1", [&](TDriver& d) {
        FillNewGuarantee(d);
        d.Focus("edeBNKNUM").Type("YHBH001");
        // Changing the category after the bank number was typed hides the bank fields. The number
        // must then stay out of the record although it was entered.
        d.Pick("edBUSCTG", "0-普通保函");
        Enter(d, "dtCONAMT", "100");
        Enter(d, "edUsdPps", "100");
        d.Focus("edDBNACT").Type("601010000002");
        d.Focus("dtBnDte").Type("20240301");
        d.Pick("optTyp", "QY12-定期保证金");
        // The fixed deposit is picked first to give the form a term; the second pick hides it and
        // sets the subject to 22201.
        d.Pick("optTyp", "QY03-活期保证金");
        d.AnswerNextBox(IDOK, kSaved).Click("btnOpr");
    });
    // The first with its bank and its shown term, the second with neither.
    EXPECT_EQ(Records("LGADDOPR"), (QJPropertyVector{
        Rec("APLCLT=1001 ;BNDAMT=100.00 ;BNDDTE=2024-03-01 ;BNKNUM=YHBH001 ;BUSCTG=1 ;BUSTYP=01 ;"
            "CONAMT=100.00 ;CONNUM=BH2024001 ;CRLRAT= ;CRYNUM=10 ;C_BUSCTG=银行保函 ;C_BUSTYP=投标保函 ;"
            "C_CRYNUM=人民币 ;C_FIVCLS=正常 ;C_GRTTYP=信用 ;C_ITMCOD=两月保证金 ;C_NATURE=非融资性 ;"
            "C_OPTTYP=定期保证金 ;C_PODCOD=两个月 ;DBNACT=601010000001 ;ENDDTE=2025-03-01 ;ENTAMT=0.00 ;"
            "EXGRAT=1.0 ;FEEACT=601010000001 ;FEEAMT=0.50 ;FEEDTE=2024-03-15 ;FEERAT=0.5000000 ;"
            "FIVCLS=1 ;GRTTYP=1 ;ITMCOD=22504 ;NATURE=2 ;OPNBNK=9001 ;OPNDTE=2024-03-01 ;OPTTYP=QY12 ;"
            "PERMTH=12 ;PODCOD=202"),
        Rec("APLCLT=1001 ;BNDAMT=100.00 ;BNDDTE=2024-03-01 ;BUSCTG=0 ;BUSTYP=01 ;CONAMT=100.00 ;"
            "CONNUM=BH2024001 ;CRLRAT= ;CRYNUM=10 ;C_BUSCTG=普通保函 ;C_BUSTYP=投标保函 ;"
            "C_CRYNUM=人民币 ;C_FIVCLS=正常 ;C_GRTTYP=信用 ;C_ITMCOD=活期保证金 ;C_NATURE=非融资性 ;"
            "C_OPTTYP=活期保证金 ;DBNACT=601010000001 ;ENDDTE=2025-03-01 ;ENTAMT=0.00 ;EXGRAT=1.0 ;"
            "FEEACT=601010000001 ;FEEAMT=0.50 ;FEEDTE=2024-03-15 ;FEERAT=0.5000000 ;FIVCLS=1 ;GRTTYP=1 ;"
            "ITMCOD=22201 ;NATURE=2 ;OPNDTE=2024-03-01 ;OPTTYP=QY03 ;PERMTH=12"),
    }));
}

TEST_F(EntryForm, ARefusedGuaranteeShowsOneErrorAndTheFormStaysOpen)
{
    // Drops the successful reply to LGADDOPR set by the constructor. The look-ups go with it and
    // are restored at once, since filling in the form depends on them.
    server_.Reset();
    ReplyLookUps();
    ServerError("LGADDOPR", "LG00042", "closed");
    std::string status;
    const int result = InEntry("0", [&](TDriver& d) {
        FillNewGuarantee(d);
        d.Click("btnOpr");
        status = d.StatusText();
        EXPECT_TRUE(d.IsVisible("btnOpr"));
        // The form is still open after the refusal, so it is left by btnExit, which gives the
        // mrCancel expected below.
        d.Click("btnExit");
    });
    EXPECT_EQ(result, mrCancel);
    EXPECT_EQ(status, "保函新增信息录入经办失败!");
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(Records("LGADDOPR").size(), 1u);
}

TEST_F(EntryForm, AnEmptyReplyIsStillTheServersSuccess)
{
    server_.Reset();
    ReplyLookUps();
    // Success is read from the header and not from a row: the box and mrOk still come, and only
    // the serial number stays empty.
    Reply("LGADDOPR", "[LGADDOPRY]\r\n");
    std::string serial;
    const int result = InEntry("0", [&](TDriver& d) {
        FillNewGuarantee(d);
        d.AnswerNextBox(IDOK, kSaved).Click("btnOpr");
        serial = d.Text("edJIAOYI");
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(serial, "");
}

TEST_F(EntryForm, AnEmptyRequiredFieldIsRefusedBeforeAnything)
{
    std::string focus;
    InEntry("0", [&](TDriver& d) {
        FillNewGuarantee(d);
        Enter(d, "edConNum", "");
        d.Click("btnOpr");
        focus = d.FocusedName();
        d.Click("btnExit");
    });
    EXPECT_EQ(focus, "edConNum");
    // Two boxes in this order: the field's own message, then the general failure. Comparing the
    // full list also shows that filling in the form raised none.
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"[BLBTP01] 保函编号不能为空", "操作失败"}));
    EXPECT_TRUE(Records("LGADDOPR").empty());
}

TEST_F(EntryForm, AnAccountingDateThatIsNoDateStopsTheSubmit)
{
    InEntry("0", [&](TDriver& d) {
        FillNewGuarantee(d);
        // Changed only once the form is filled, so that the submit is the first step to meet the
        // month 13.
        host_.SetSetting("LoginInfo.AccDate", "2024-13-01");
        const size_t before = BoxTexts().size();
        d.Click("btnOpr");
        const std::vector<std::string> all = BoxTexts();
        // Must hold before the entries below are indexed; a failed ASSERT leaves the callback at
        // once.
        ASSERT_EQ(all.size(), before + 2);
        EXPECT_NE(all[before].find("BLCVT00"), std::string::npos) << all[before];
        EXPECT_EQ(all[before + 1], "操作失败");
        d.Click("btnExit");
    });
    EXPECT_TRUE(Records("LGADDOPR").empty());
}

TEST_F(EntryForm, ClearingForgetsTheCreditLine)
{
    // The line has only 1 available. At a rate of 6.5 a use of 100 would come to 650, so the
    // submit below can pass only if clearing has dropped the line.
    Reply("LOCRLVQY", "[LOCRLCQYZ]\r\nCRLNUM=ED002 ;CRLBUS=EDB2026002 ;CONTRT=HT-2026-002 ;CRYNUM=32 ;CRLAVE=1\r\n");
    Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=6.5\r\n");
    InEntry("0", [&](TDriver& d) {
        d.Focus("edCpyCltNbr").Type("1001");
        d.InNextModal([](TDriver& picker) { picker.DoubleClickRow("lvResult", 0); });
        d.Click("btnQueryCrl");
        d.AnswerNextBox(IDOK, "是否清空所有数据?").Click("btnClear");
        FillNewGuarantee(d);
        Enter(d, "dtCONAMT", "100");
        Enter(d, "dtENTAMT", "100");
        // The same link number as the picked line, typed by hand: a line kept from before the
        // clearing would match it and refuse the amount.
        d.Focus("edCrlEnt").Type("EDB2026002");
        d.AnswerNextBox(IDOK, kSaved).Click("btnOpr");
    });
    // The link number is sent, but CRLRAT is empty and the currency is 10 again, so nothing of the
    // cleared line is left in the record.
    EXPECT_EQ(Records("LGADDOPR"), (QJPropertyVector{
        Rec("APLCLT=1001 ;BNDAMT=0.00 ;BUSCTG=0 ;BUSTYP=01 ;CONAMT=100.00 ;CONNUM=BH2024001 ;"
            "CRLENT=EDB2026002 ;CRLRAT= ;CRYNUM=10 ;C_BUSCTG=普通保函 ;C_BUSTYP=投标保函 ;"
            "C_CRYNUM=人民币 ;C_FIVCLS=正常 ;C_GRTTYP=信用 ;C_NATURE=非融资性 ;ENDDTE=2025-03-01 ;"
            "ENTAMT=100.00 ;EXGRAT=1.0 ;FEEACT=601010000001 ;FEEAMT=0.50 ;FEEDTE=2024-03-15 ;"
            "FEERAT=0.5000000 ;FIVCLS=1 ;GRTTYP=1 ;NATURE=2 ;OPNDTE=2024-03-01 ;PERMTH=12"),
    }));
}

}  // namespace
}  // namespace zq::test
