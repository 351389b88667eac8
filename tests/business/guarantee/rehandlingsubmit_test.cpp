/*
 * Opens the re-handling window on a stored guarantee, presses its submit button and checks what
 * leaves as LGADDROP, together with the boxes, the status line, the focus and the modal result.
 * The fixture adds a submit reply to those of its base class. A test that needs other answers goes
 * through AnswerFirst, which forgets the submit reply too, so it has to supply one itself. The two
 * tables below hold the rules that stop a submit and the conversion of a foreign credit line. A
 * refused press leaves the window open, and the driving code must then leave it by btnExit.
 */
#include <functional>
#include <string>
#include <vector>

#include "business/guarantee/rehandlingtest.h"
#include "platform/vcl/tcustomform.h"
#include "platform/win/dialogs.h"

namespace zq::test {
namespace {

// After a success this text is both the message box and the status line.
constexpr char kSaved[] = "保函新增信息录入再经办成功!";
// Expected on the status line only: when the server refuses, no message box appears.
constexpr char kRefused[] = "保函新增信息录入再经办失败!";

class RehandlingSubmit : public StoredGuaranteeTest {
protected:
    // The base constructor has already given its replies, and none of them is for LGADDROP.
    RehandlingSubmit() { AnswerTheSubmit(); }

    // The serial number the server gives the guarantee handled again.
    void AnswerTheSubmit() { Reply("LGADDROP", "[LGADDROPY]\r\nSERNUM=G0001R\r\n"); }
};

TEST_F(RehandlingSubmit, SendsTheCorrectedGuaranteeAndClosesWithItsSerialNumber)
{
    // Copied out while the driver still has the window, and checked once InRehandling has
    // returned.
    std::string serial, status;
    std::vector<std::string> boxes;
    // The row's FEEAMT=160 and CRLRAT=7.1000000 do not come back. The request carries 150.00,
    // which is 1.5 percent of 10000, and 1.0000000, the rate in the LGEXRQRY reply.
    const int result = InRehandling(With(kReturnedRow), [&](TDriver& d) {
        Enter(d, "edREASON", "补充材料");
        boxes = BoxesOf([&] {
            // The answer is set before the click, because the box comes up while the click is
            // still being handled.
            d.AnswerNextBox(IDOK, kSaved);
            d.Click("btnOpr");
        });
        serial = d.Text("edJIAOYI");
        status = d.StatusText();
    });
    EXPECT_EQ(result, mrOk);
    // The request below still names G0001. G0001R can only come from the reply, so the window has
    // taken over the new number.
    EXPECT_EQ(serial, "G0001R");
    EXPECT_EQ(status, kSaved);
    EXPECT_EQ(boxes, std::vector<std::string>{kSaved});
    // Each shown field by its panel, a code with its name, the dates as shown, both rates as
    // shown (the credit rate also while hidden); the term only while shown, no bank field.
    EXPECT_EQ(Records("LGADDROP"),
              QJPropertyVector{Rec(
                  "CONNUM=BH001 ;SERNUM=G0001 ;BUSCTG=0 ;C_BUSCTG=普通保函 ;NATURE=1 ;C_NATURE=融资性 ;BUSTYP=01 ;"
                  "C_BUSTYP=投标保函 ;CRYNUM=10 ;C_CRYNUM=人民币 ;EXGRAT=1.0 ;APLCLT=1001 ;CONAMT=10000.00 ;"
                  "BENFIC=8888 ;OPNDTE=2024-03-01 ;FIVCLS=1 ;C_FIVCLS=正常 ;ENDDTE=2025-03-01 ;BNDDTE=2024-03-01 ;"
                  "PODCOD=206 ;C_PODCOD=六个月 ;ITMCOD=22502 ;C_ITMCOD=半年保证金 ;CRLENT=EDB2024001 ;"
                  "FEEACT=601010000001 ;DBNACT=601010000002 ;FEEDTE=2024-03-01 ;OPTTYP=QY12 ;C_OPTTYP=定期保证金 ;"
                  "PERMTH=12 ;REASON=补充材料 ;FEERAT=1.5 ;FEEAMT=150.00 ;ENTAMT=5000.00 ;BNDAMT=5000.00 ;GRTTYP=1 ;"
                  "C_GRTTYP=信用 ;CRLRAT=1.0000000")});
}

TEST_F(RehandlingSubmit, TheBankSubCategorySendsItsBankFieldsAndAHiddenTermNone)
{
    // PODCOD is blanked along with the change of margin type, so the row holds no term. The fee is
    // worked out from the full rate: 10000 at 1.2345678 percent is 123.45678, sent as 123.46.
    InRehandling(With(kReturnedBankRow, "OPTTYP=QY03 ;ITMCOD=22201 ;PODCOD= ;FEERAT=1.2345678"), [&](TDriver& d) {
        EXPECT_TRUE(d.Shows("edQJRat", "1.2345678"));
        d.AnswerNextBox(IDOK, kSaved);
        d.Click("btnOpr");
    });
    // The bank's fields, the rate as stored, the fee of it, and no hidden term.
    EXPECT_EQ(Records("LGADDROP"), (QJPropertyVector{
        Rec("APLCLT=1001 ;BENFIC=8888 ;BNDAMT=5000.00 ;BNDDTE=2024-03-01 ;BNKACC=801010000009 ;"
            "BNKNUM=YHBH001 ;BUSCTG=1 ;BUSTYP=01 ;CONAMT=10000.00 ;CONNUM=BH001 ;CRLENT=EDB2024001 ;"
            "CRLRAT=1.0000000 ;CRYNUM=10 ;C_BUSCTG=银行保函 ;C_BUSTYP=投标保函 ;C_CRYNUM=人民币 ;"
            "C_FIVCLS=正常 ;C_GRTTYP=信用 ;C_ITMCOD=活期保证金 ;C_NATURE=融资性 ;C_OPTTYP=活期保证金 ;"
            "DBNACT=601010000002 ;ENDDTE=2025-03-01 ;ENTAMT=5000.00 ;EXGRAT=1.0 ;FEEACT=601010000001 ;"
            "FEEAMT=123.46 ;FEEDTE=2024-03-01 ;FEERAT=1.2345678 ;FIVCLS=1 ;GRTTYP=1 ;ITMCOD=22201 ;"
            "NATURE=1 ;OPNBNK=9001 ;OPNDTE=2024-03-01 ;OPTTYP=QY03 ;PERMTH=12 ;SERNUM=G0001"),
    }));
}

TEST_F(RehandlingSubmit, ARefusalIsTheServersAndLeavesTheEntryAsItWas)
{
    // AnswerFirst drops the fixture's success reply and Answer gives none for LGADDROP, so this
    // refusal is the only answer to the submit. It applies because the request carries
    // SERNUM=G0001.
    AnswerFirst([&] { Refuse("LGADDROP", "SERNUM", "G0001"); });
    std::vector<std::string> boxes;
    const int result = InRehandling(With(kReturnedRow), [&](TDriver& d) {
        Enter(d, "edREASON", "补充材料");
        boxes = BoxesOf([&] { d.Click("btnOpr"); });
        EXPECT_EQ(d.StatusText(), kRefused);
        EXPECT_TRUE(d.Shows("edJIAOYI", "G0001"));
        EXPECT_TRUE(d.Shows("edREASON", "补充材料"));
        EXPECT_TRUE(d.Shows("dtCONAMT", "10,000.00"));
        // The refusal has not closed the window, so the action has to. The result is then mrAbort
        // and not mrOk.
        d.Click("btnExit");
    });
    // The server's message alone, in its detail window.
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(result, mrAbort);
    // One press, one request: the refusal is not followed by a second attempt.
    EXPECT_EQ(Records("LGADDROP").size(), 1u);
}

TEST_F(RehandlingSubmit, AnEmptyReplyIsStillTheServersSuccess)
{
    // The section is there but holds no SERNUM, so the window has no new number to show and keeps
    // G0001.
    AnswerFirst([&] { Reply("LGADDROP", "[LGADDROPY]\r\n"); });
    std::string serial;
    const int result = InRehandling(With(kReturnedRow), [&](TDriver& d) {
        d.AnswerNextBox(IDOK, kSaved);
        d.Click("btnOpr");
        serial = d.Text("edJIAOYI");
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(serial, "G0001");
}

// One press of the submit button. The changes in stored are laid over kReturnedRow before the
// window opens, while setup works on the loaded window, as a user would.
struct RuleCase {
    const char* name;
    const char* stored;  // changes to the returned guarantee
    std::function<void(TDriver&)> setup;
    std::vector<std::string> boxes;  // empty when the guarantee is sent
    // Compared only when boxes is not empty. Rows that are sent leave it blank.
    const char* focus;
};

// Stands in for rows that need no typing. The test calls setup without checking it, and an empty
// std::function would throw.
void None(TDriver&) {}

// Each refused row must break its own rule and satisfy those asked before it, since only the first
// broken one is told. The returned guarantee lies on a limit: 5000 used credit and 5000 margin
// just cover 10000, so 4999.99 makes 9999.99 and is refused. Its six-month term from 2024-03-01
// ends on 2024-09-01, so an end date of 20240831 fails and 20240901 passes. Five years from
// 2024-02-29 end on 2029-02-28, the last day of that February.
const RuleCase kRules[] = {
    {"TheReturnedGuaranteePassesEveryRule", "", None, {}, ""},
    {"UsedCreditAndMarginBelowTheAmount", "", [](TDriver& d) { Enter(d, "dtENTAMT", "4999.99"); },
     {"占用企业额度和保证金金额总和必须大于等于保函金额"}, "btnOpr"},
    // Without used credit the sum is not asked for; the line then wants some.
    {"NoUsedCreditNoSum", "", [](TDriver& d) { Enter(d, "dtENTAMT", ""); }, {"占用企业额度必须大于0!"}, "btnOpr"},
    {"AMarginAccountWithoutMargin", "",
     [](TDriver& d) {
         // Used credit of 10000 covers the amount alone, so a margin of 0 gets past the sum rule
         // and meets the rule for the margin itself.
         Enter(d, "dtENTAMT", "10000");
         Enter(d, "edUsdPps", "0");
     },
     {"保证金金额必须大于0!"}, "btnOpr"},
    {"AMarginAccountWithoutDate", "", [](TDriver& d) { Enter(d, "dtBnDte", ""); }, {"保证金扣费日期不能为空!"},
     "btnOpr"},
    {"AMarginAccountWithoutType", "OPTTYP=", None, {"保证金账户类型不能为空!"}, "btnOpr"},
    {"AMarginAccountWithoutSubject", "ITMCOD=", None, {"保证金账户科目不能为空!"}, "btnOpr"},
    {"AMarginWithoutAccount", "", [](TDriver& d) { Enter(d, "edDBNACT", ""); }, {"保证金扣费账户不能为空!"},
     "btnOpr"},
    {"ADepositTermBeyondTheEnd", "", [](TDriver& d) { Enter(d, "dtEndDte", "20240831"); },
     {"保证金存期+保证金扣费日期必须小于等于到期日期!"}, "btnOpr"},
    {"ADepositTermUpToTheEnd", "", [](TDriver& d) { Enter(d, "dtEndDte", "20240901"); }, {}, ""},
    {"AFiveYearTermFromALeapDay", "ITMCOD=24503 ;PODCOD=305 ;BNDDTE=20240229 ;ENDDTE=20290228", None, {}, ""},
    {"AFiveYearTermFromALeapDayBeyondTheEnd", "ITMCOD=24503 ;PODCOD=305 ;BNDDTE=20240229 ;ENDDTE=20290227", None,
     {"保证金存期+保证金扣费日期必须小于等于到期日期!"}, "btnOpr"},
    // A term hidden by the margin type keeps its key but counts no more.
    {"AHiddenTermCountsNot", "",
     [](TDriver& d) {
         // Six months from 2024-03-01 would pass the end date set below, as in the refused row
         // above. With this margin type the same end date is accepted.
         d.Pick("optTyp", "QY03-活期保证金");
         Enter(d, "dtEndDte", "20240831");
     },
     {}, ""},
    {"NoAmount", "", [](TDriver& d) { Enter(d, "dtCONAMT", "0"); }, {"保函金额必须大于0!"}, "btnOpr"},
    {"NoFee", "", [](TDriver& d) { Enter(d, "edFeeAtm", "0"); }, {"手续费金额必须大于0!"}, "btnOpr"},
    {"ALinkNumberWithoutUsedCredit", "",
     [](TDriver& d) {
         // The margin alone covers the 10000, so the sum cannot be what refuses a used credit of
         // 0. The link number still in the window asks for some.
         Enter(d, "edUsdPps", "10000");
         Enter(d, "dtENTAMT", "0");
     },
     {"占用企业额度必须大于0!"}, "btnOpr"},
    {"UsedCreditWithoutLinkNumber", "", [](TDriver& d) { Enter(d, "edCrlEnt", ""); }, {"企业额度连接号不能为空!"},
     "btnOpr"},
    {"UsedCreditUpToTheLoadedLine", "", [](TDriver& d) { Enter(d, "dtENTAMT", "100000"); }, {}, ""},
    {"UsedCreditBeyondTheLoadedLine", "", [](TDriver& d) { Enter(d, "dtENTAMT", "100000.01"); },
     {"占用企业额度必须小于等于额度连接号可用额度!"}, "dtENTAMT"},
    // The server holds the used credit against any other line.
    {"AnotherLinkNumberHasNoLineHere", "",
     [](TDriver& d) {
         // One cent over the 100000 of EDB2024001, the value refused in the row above. Changing
         // the link number is what lets it through.
         Enter(d, "dtENTAMT", "100000.01");
         Enter(d, "edCrlEnt", "EDB2024002");
     },
     {}, ""},
    {"AFeeDateAfterTheAccountingDate", "FEEDTE=20240316", None, {"手续费扣费日期必须小于等于账务日期"}, "dtFeDate"},
    {"AMarginDateAfterTheAccountingDate", "BNDDTE=20240316", None, {"保证金扣费日期必须小于等于账务日期"},
     "dtBnDte"},
    {"AMarginDateAfterTheEnd", "OPTTYP=QY03 ;ITMCOD=22201 ;PODCOD= ;ENDDTE=20240229", None,
     {"保证金扣费日期必须小于等于到期日期"}, "dtBnDte"},
    {"AnOpeningDateAfterTheAccountingDate", "OPNDTE=20240316", None, {"开立日期必须小于等于账务日期"}, "dtStrDte"},
    {"DatesOnTheAccountingDate", "OPNDTE=20240315 ;FEEDTE=20240315 ;BNDDTE=20240315", None, {}, ""},
    {"AnEndOnTheAccountingDate", "OPTTYP=QY03 ;ITMCOD=22201 ;PODCOD= ;ENDDTE=20240315", None, {"到期日期必须晚于账务日期"}, "dtEndDte"},
    // An error raised in the press is told, then that the press failed.
    {"ARequiredFieldLeftEmpty", "", [](TDriver& d) { Enter(d, "edConNum", ""); }, {"[BLBTP01] 保函编号不能为空", "操作失败"},
     "edConNum"},
};

// googletest finds this by argument-dependent lookup, so it stays in the namespace of RuleCase.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.name; }

class RehandlingRule : public RehandlingSubmit, public testing::WithParamInterface<RuleCase> {};

TEST_P(RehandlingRule, StopsAtTheFirstBrokenRuleWithItsMessageAndFocusAndSendsNothing)
{
    const RuleCase& c = GetParam();
    std::vector<std::string> boxes;
    std::string focus;
    InRehandling(With(kReturnedRow, c.stored), [&](TDriver& d) {
        c.setup(d);
        boxes = BoxesOf([&] { d.Click("btnOpr"); });
        // Read before btnExit is clicked, so that the click cannot change it.
        focus = d.FocusedName();
        // A guarantee that was sent has closed its window. A refused one is still open and would
        // keep the modal call from returning.
        if (!c.boxes.empty()) {
            EXPECT_TRUE(d.Form()->Visible());
            d.Click("btnExit");
        }
    });
    if (c.boxes.empty()) {
        EXPECT_EQ(boxes, std::vector<std::string>{kSaved});
        EXPECT_EQ(Records("LGADDROP").size(), 1u);
        return;
    }
    EXPECT_EQ(boxes, c.boxes);
    EXPECT_EQ(focus, c.focus);
    // The submit reply is available in these cases too, so an empty list means that the rule
    // stopped the press before anything was sent.
    EXPECT_TRUE(Records("LGADDROP").empty());
}

// The name becomes part of the test's name, so it must be unique in the table and use only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Rules, RehandlingRule, testing::ValuesIn(kRules),
                         [](const testing::TestParamInfo<RuleCase>& info) { return std::string(info.param.name); });

struct ForeignLineCase {
    const char* name;
    const char* rate;  // the credit rate the server gives; "" for a reply without rows
    const char* used;
    // Must not be empty, as the test calls front() on it to tell a saved case from a refused one.
    std::vector<std::string> boxes;
};

// A line in another currency than the guarantee's: the used credit counts at the credit rate.
TEST_F(RehandlingSubmit, ALoadedLineInAnotherCurrencyCountsTheUsedCreditAtTheRate)
{
    // The line has 1000 left. At 0.14, a use of 7142.85 counts as 999.999 and fits, while 7142.86
    // counts as 1000.0004 and does not. Rounded to cents the second would be 1000.00 and pass, so
    // the product is compared unrounded.
    const ForeignLineCase kLines[] = {
        {"WithinTheLine", "0.14", "7142.85", {kSaved}},
        {"BeyondTheLine", "0.14", "7142.86", {"占用企业额度必须小于等于额度连接号可用额度!"}},
        {"WithoutARate", "", "5000", {"[BLBTP01] 授信汇率不能为空"}},
    };
    for (const ForeignLineCase& c : kLines) {
        SCOPED_TRACE(c.name);
        AnswerFirst([&] {
            // CRYNUM=32 against the guarantee's 10 is what brings the rate into play. The comma in
            // CRLAVE belongs to the number, which has to be read as 1000.
            Reply("LOCRLVQY", "[LOCRLCQYZ]\r\nCRLBUS=EDB2024001 ;CRLAVE=1,000.00 ;CONTRT=HT-2024-001 ;CRYNUM=32\r\n");
            Reply("LGEXRQRY", std::string("[LGEXRQRYY]\r\n") + (*c.rate ? std::string("EXGRAT=") + c.rate : "") +
                                  "\r\n");
            // Needed in each pass, since AnswerFirst has just forgotten the previous replies.
            AnswerTheSubmit();
        });
        std::vector<std::string> boxes;
        std::string focus;
        InRehandling(With(kReturnedRow), [&](TDriver& d) {
            EXPECT_TRUE(d.IsVisible("dtCreditRate"));
            Enter(d, "dtENTAMT", c.used);
            // A margin equal to the whole amount satisfies the sum rule whatever the used credit
            // counts for, which leaves the decision to the line.
            Enter(d, "edUsdPps", "10000");
            boxes = BoxesOf([&] {
                if (c.boxes.front() == kSaved)
                    d.AnswerNextBox(IDOK, kSaved);
                d.Click("btnOpr");
            });
            focus = d.FocusedName();
            if (c.boxes.front() != kSaved)
                d.Click("btnExit");
        });
        EXPECT_EQ(boxes, c.boxes);
        if (c.boxes.front() != kSaved) {
            EXPECT_EQ(focus, "dtENTAMT");
        }
    }
}

// A currency changed since the loading forgets the line: the same link number typed again has no
// line here, and the server holds the used credit against it.
TEST_F(RehandlingSubmit, ACurrencyChangeForgetsTheLoadedLine)
{
    // The line has only 1000 left in the guarantee's own currency. The 5000 entered below would be
    // refused if the line were still remembered.
    AnswerFirst([&] {
        Reply("LOCRLVQY", "[LOCRLCQYZ]\r\nCRLBUS=EDB2024001 ;CRLAVE=1000 ;CONTRT=HT-2024-001 ;CRYNUM=10\r\n");
        AnswerTheSubmit();
    });
    InRehandling(With(kReturnedRow), [&](TDriver& d) {
        // The change comes first, and the credit and margin fields are entered after it. The
        // request shows what it resets: CRLRAT goes out empty, EXGRAT is the 1.0000000 of the rate
        // reply and not the stored 1.0, and FEEACT is the number typed into edDBNACT, not the
        // row's 601010000001.
        d.Pick("cbxCryNum", "32-美元");
        Enter(d, "edCrlEnt", "EDB2024001");
        Enter(d, "dtENTAMT", "5000");
        Enter(d, "edDBNACT", "601010000002");
        Enter(d, "edUsdPps", "5000");
        Enter(d, "dtBnDte", "20240301");
        // No subject is picked here, yet ITMCOD goes out as 22201 and PODCOD is left out, where
        // the row held 22502 and 206.
        d.Pick("optTyp", "QY03-活期保证金");
        d.AnswerNextBox(IDOK, kSaved);
        d.Click("btnOpr");
    });
    EXPECT_EQ(Records("LGADDROP"), (QJPropertyVector{
        Rec("APLCLT=1001 ;BENFIC=8888 ;BNDAMT=5000.00 ;BNDDTE=2024-03-01 ;BUSCTG=0 ;BUSTYP=01 ;"
            "CONAMT=10000.00 ;CONNUM=BH001 ;CRLENT=EDB2024001 ;CRLRAT= ;CRYNUM=32 ;C_BUSCTG=普通保函 ;"
            "C_BUSTYP=投标保函 ;C_CRYNUM=美元 ;C_FIVCLS=正常 ;C_GRTTYP=信用 ;C_ITMCOD=活期保证金 ;"
            "C_NATURE=融资性 ;C_OPTTYP=活期保证金 ;DBNACT=601010000002 ;ENDDTE=2025-03-01 ;"
            "ENTAMT=5000.00 ;EXGRAT=1.0000000 ;FEEACT=601010000002 ;FEEAMT=150.00 ;FEEDTE=2024-03-01 ;"
            "FEERAT=1.5 ;FIVCLS=1 ;GRTTYP=1 ;ITMCOD=22201 ;NATURE=1 ;OPNDTE=2024-03-01 ;OPTTYP=QY03 ;"
            "PERMTH=12 ;SERNUM=G0001"),
    }));
}

}  // namespace
}  // namespace zq::test
