/*
 * Drives the entry window for arrivals under a letter of credit, from the letter's read-only data
 * to the submitted record. Mode "Pay" enters a payment with currency, rate and accounts; mode
 * "RPay" enters a refusal without them. Leaving a box triggers its check or lookup, so the tests
 * move the focus on to make it happen, and replies must be queued before that. The payment
 * currency has to be picked before the rate and the accounts, because picking it resets them. A
 * submit checks the fields, reads the files, uploads them and then sends one LTSIGOPR request.
 */
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "business/credit/arrival/tzqletterofcaorderhandfrm.h"
#include "business/credit/credittest.h"
#include "business/guarantee/guaranteetest.h"
#include "forms/createform.h"
#include "platform/win/keys.h"

namespace zq::test {
namespace {

// A renminbi letter of 1,000 with 400 arrived: 600 left.
constexpr char kLetter[] = "BUSNUM=B001 ;CRENUM=LC001 ;CONNUM=HT001 ;APLCLT=1001 ;CLTNAM=甲公司 ;CRYNUM=10 ;"
                           "CONAMT=1000 ;GETAMT=400";
constexpr char kAccount[] = "[ACBAIQUYZ]\r\nACTNBR=601010000001 ;ACTNAM=甲公司 ;OPTTYP=QY01 ;OPTCOD=100 ;"
                            "BRNNBR=0101 ;CCYNBR=10 ;AVLBAL=30000.00\r\n";
constexpr char kPool[] = "[CPACCQRYZ]\r\nCPAFLG=1 ;CPABAL=5000000.00 ;CCYNBR=10\r\n";
constexpr char kBankAccount[] =
    "[LGBACQRYY]\r\nACTNBR=NB0001 ;CLTNBR=9001 ;ACTNAM=同业存放 ;BRNNBR=0101 ;CCYNBR=32\r\n";

class ArrivalEntry : public CreditTest {
protected:
    int InEntry(const std::string& mode, const std::function<void(TDriver&)>& action,
                const std::string& letter = kLetter)
    {
        return InModal(
            [&] {
                auto* form = CreateForm<TZQLetterOfCAOrderHandfrm>(mode);
                // The letter is handed over before the form is returned to be shown, so its fields
                // and the amount left are known when the action starts.
                form->SetLetterRecord(Rec(letter));
                return form;
            },
            action);
    }

    // The arrival of the whole amount left, dated, with its bank document number.
    static void FillArrival(TDriver& d)
    {
        d.Focus("dteSIGDTE").Type("20260320");
        // Picking the full arrival presets the amount with what is left, 1000 - 400 = 600 for
        // kLetter, which is why no amount is typed here.
        d.Pick("cbxSIGTYP", "0-全额到单");
        d.Focus("edSIGNUM").Type("BD01");
    }

    // A payment in the letter's currency from an enterprise and a bank account, both looked up.
    void FillPayment(TDriver& d)
    {
        Reply("CPACCQRY", kPool);
        Reply("ACBAIQUY", kAccount);
        Reply("LGBACQRY", kBankAccount);
        // The currency comes first: choosing it afterwards would empty both accounts again, and
        // the enterprise account is not looked up without it.
        d.Pick("cbxPAYNUM", "10-人民币");
        d.Focus("edPAYACT").Type("601010000001");
        // Moving the focus here leaves the enterprise account and so starts its lookup; the step
        // to the payment date does the same for the bank account.
        d.Focus("edACCNBR").Type("NB0001");
        d.Focus("dtePAYDTE").Type("20260321");
    }
};

struct LayoutCase {
    const char* mode;
    const char* caption;
    bool payment;
    // How much lower the window is than in the payment mode, from the hidden payment panel.
    int shorter;
};

const LayoutCase kLayouts[] = {{"Pay", "到单付款新增", true, 0}, {"RPay", "到单拒付新增", false, 68}};

void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.mode; }

class ArrivalLayout : public ArrivalEntry, public testing::WithParamInterface<LayoutCase> {};

TEST_P(ArrivalLayout, ShowsTheLetterReadOnlyAndThePaymentPanelOnlyForAPayment)
{
    const LayoutCase& c = GetParam();
    int height = 0;
    // The payment window is opened first to measure its height, so no absolute height is fixed in
    // the test; the "Pay" case then compares the window with itself.
    InEntry("Pay", [&](TDriver& d) { height = d.Form()->Height(); });
    InEntry(c.mode, [&](TDriver& d) {
        EXPECT_EQ(d.Form()->Caption().Std(), c.caption);
        EXPECT_EQ(d.IsVisible("pnl4"), c.payment);
        EXPECT_EQ(d.Form()->Height(), height - c.shorter);
        EXPECT_TRUE(d.Shows("edCONNUM", "LC001"));
        EXPECT_TRUE(d.Shows("edBUSNUM", "B001"));
        EXPECT_TRUE(d.Shows("cbxCRYNUM", "10-人民币"));
        // The applicant box takes the focus but not the key: its text stays as the letter gave it.
        d.Focus("edAPLCLT").Type("9");
        EXPECT_TRUE(d.Shows("edAPLCLT", "1001"));
        EXPECT_FALSE(d.IsEnabled("DeleteBtn"));
    });
    // Opening the window sends nothing, as the letter comes from the caller and not from a query.
    EXPECT_TRUE(Codes().empty());
}

INSTANTIATE_TEST_SUITE_P(Credit, ArrivalLayout, testing::ValuesIn(kLayouts),
                         [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.mode); });

TEST_F(ArrivalEntry, APaymentIsSentWithWhatWasEnteredAndClosesTheForm)
{
    Reply("LTSIGOPR", "[LTSIGOPRY]\r\nSERNUM=DS0001\r\n");
    std::string status;
    const int result = InEntry("Pay", [&](TDriver& d) {
        FillArrival(d);
        FillPayment(d);
        d.Focus("edREMARK").Type("单据相符");
        d.Click("btnOpr");
        status = d.StatusText();
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(status, "新增成功");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"新增成功"});
    const std::vector<QJIniPlus> sent = Sent("LTSIGOPR");
    ASSERT_EQ(sent.size(), 1u);
    // Without files the section is left out altogether, matching ATHFLG=0 in the record.
    EXPECT_FALSE(sent[0].IsSectionExist("NCOPRATHY"));
    // Codes travel with their names, as in CRYNUM=10 with C_CRYNUM=人民币. The amounts are written
    // with two decimals and the rate with eight, so 600 at the preset rate of 1 gives
    // PAYAMT=600.00. Dates typed as digits are sent with dashes.
    EXPECT_EQ(SentRecords("LTSIGOPR"),
              QJPropertyVector{Rec("CONNUM=LC001 ;CRYNUM=10 ;C_CRYNUM=人民币 ;BUSNUM=B001 ;CONAMT=1000.00 ;APLCLT=1001 ;"
                                   "CLTNAM=甲公司 ;SIGDTE=2026-03-20 ;SIGTYP=0 ;C_SIGTYP=全额到单 ;SIGAMT=600.00 ;"
                                   "SIGNUM=BD01 ;PAYNUM=10 ;C_PAYNUM=人民币 ;PAYACT=601010000001 ;ACCNBR=NB0001 ;"
                                   "PAYRAT=1.00000000 ;PAYAMT=600.00 ;PAYDTE=2026-03-21 ;REMARK=单据相符 ;ATHFLG=0 ;"
                                   "OPRTYP=0 ;STATUS=0")});
}

TEST_F(ArrivalEntry, ARefusalCarriesNoPaymentButAnEmptyRateAndItsAttachmentsByIndex)
{
    Reply("LTSIGOPR", "[LTSIGOPRY]\r\n");
    const std::string first = File("拒付通知.txt", 5);
    const std::string second = File("单据.pdf", 7);
    // The file dialog's answers are used in the order they are armed, one for each click on the
    // add button, and the upload keeps that order.
    Choose(first);
    Choose(second);
    // A business number longer than its field takes when typed is sent as the letter has it.
    const int result = InEntry("RPay", [&](TDriver& d) {
        FillArrival(d);
        d.Click("AddBtn").Click("AddBtn");
        d.Click("btnOpr");
    }, std::string(kLetter) + " ;BUSNUM=LC2026-000001");
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"新增成功"});
    const std::vector<zq::abi::TComAttachment> uploaded = server_.Attachments();
    ASSERT_EQ(uploaded.size(), 2u);
    EXPECT_EQ(uploaded[0].name, "拒付通知.txt");
    EXPECT_EQ(uploaded[1].name, "单据.pdf");
    const std::vector<QJIniPlus> sent = Sent("LTSIGOPR");
    ASSERT_EQ(sent.size(), 1u);
    // The section holds the numbers given to the uploads, in list order, and not the file names;
    // the upload must therefore come before the request.
    EXPECT_EQ(sent[0].GetSectionCopy("NCOPRATHY"),
              (QJPropertyVector{Rec("ATHNBR=" + uploaded[0].number), Rec("ATHNBR=" + uploaded[1].number)}));
    // The payment fields are missing entirely, except PAYRAT, which is sent empty. ATHFLG=1
    // reports the files, and OPRTYP=1 marks the refusal where a payment sends 0.
    EXPECT_EQ(SentRecords("LTSIGOPR"),
              QJPropertyVector{Rec("CONNUM=LC001 ;CRYNUM=10 ;C_CRYNUM=人民币 ;BUSNUM=LC2026-000001 ;CONAMT=1000.00 ;"
                                   "APLCLT=1001 ;CLTNAM=甲公司 ;SIGDTE=2026-03-20 ;SIGTYP=0 ;C_SIGTYP=全额到单 ;"
                                   "SIGAMT=600.00 ;SIGNUM=BD01 ;PAYRAT= ;ATHFLG=1 ;OPRTYP=1 ;STATUS=0")});
}

struct AmountCase {
    const char* name;
    const char* method;
    const char* amount;  // typed over the preset; empty keeps it
    bool sent;
};

// With 600 left, a full arrival must be at least 600 and a partial one strictly below it. So
// 600.01 passes as full, 600 fails as partial, and a partial arrival of 0.00 is accepted.
const AmountCase kAmounts[] = {
    {"FullOfWhatIsLeft", "0-全额到单", "", true},
    {"FullBelowWhatIsLeft", "0-全额到单", "599.99", false},
    {"FullAboveWhatIsLeft", "0-全额到单", "600.01", true},
    {"PartialBelowWhatIsLeft", "1-部分到单", "599.99", true},
    {"PartialOfWhatIsLeft", "1-部分到单", "600", false},
    {"PartialOfNothing", "1-部分到单", "0.00", true},
};

void PrintTo(const AmountCase& c, std::ostream* os) { *os << c.name; }

class ArrivalAmounts : public ArrivalEntry, public testing::WithParamInterface<AmountCase> {};

TEST_P(ArrivalAmounts, AreHeldToWhatIsLeftOfTheLetterByTheArrivalMethod)
{
    const AmountCase& c = GetParam();
    // A reply is given only where a request is expected; if an amount that must be refused were
    // sent after all, the request would go unanswered and the count below would fail.
    if (c.sent)
        Reply("LTSIGOPR", "[LTSIGOPRY]\r\n");
    std::string preset;
    std::string status;
    InEntry("RPay", [&](TDriver& d) {
        d.Focus("dteSIGDTE").Type("20260320");
        d.Pick("cbxSIGTYP", c.method);
        // Read before anything is typed over it: the full arrival presets 600 without decimals,
        // and the partial one leaves the amount empty.
        preset = d.Text("medSIGAMT");
        if (*c.amount != '\0')
            Enter(d, "medSIGAMT", c.amount);
        d.Click("btnOpr");
        status = d.StatusText();
    });
    EXPECT_EQ(preset, std::string(c.method) == "0-全额到单" ? "600" : "");
    EXPECT_EQ(Sent("LTSIGOPR").size(), c.sent ? 1u : 0u);
    if (c.sent) {
        EXPECT_EQ(BoxTexts(), std::vector<std::string>{"新增成功"});
        return;
    }
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{std::string(c.method) == "0-全额到单"
                                                       ? "全额到单的情况下，到单金额必须大于等于信用证剩余未到单金额"
                                                       : "部分到单的情况下，到单金额必须小于信用证剩余未到单金额"});
    // A refused amount leaves the status text empty, unlike a missing required field, which ends
    // in 新增失败.
    EXPECT_EQ(status, "");
}

INSTANTIATE_TEST_SUITE_P(Credit, ArrivalAmounts, testing::ValuesIn(kAmounts),
                         [](const testing::TestParamInfo<AmountCase>& info) { return std::string(info.param.name); });

TEST_F(ArrivalEntry, TheFullArrivalPresetIsAPlainDecimalHoweverSmallWhatIsLeft)
{
    InEntry("RPay", [](TDriver& d) {
        d.Pick("cbxSIGTYP", "0-全额到单");
        // 1000.00001 - 1000 leaves 0.00001, a value that common number formatting would turn into
        // an exponent such as 1E-05.
        EXPECT_EQ(d.Text("medSIGAMT"), "0.00001");
    }, "BUSNUM=B001 ;CRENUM=LC001 ;APLCLT=1001 ;CRYNUM=10 ;CONAMT=1000.00001 ;GETAMT=1000");
}

struct PaymentCase {
    const char* amount;
    const char* rate;
    const char* payment;
};

TEST_F(ArrivalEntry, ThePaymentIsTheAmountTimesTheRateRoundedToCents)
{
    // Half a cent rounds up: 1 x 0.005 gives 0.01 and 1 x 0.004 gives 0.00. The case 1 x 0.995
    // must give 1.00, although the nearest binary double lies just below 0.995 and plain rounding
    // of it could end at 0.99.
    const PaymentCase cases[] = {
        {"100", "1.234", "123.40"}, {"1", "0.005", "0.01"}, {"1", "0.004", "0.00"}, {"1", "0.995", "1.00"}};
    InEntry("Pay", [&](TDriver& d) {
        d.Pick("cbxSIGTYP", "1-部分到单");
        // A currency other than the letter's is needed here, because paying in the letter's own
        // currency fixes the rate at 1.
        d.Pick("cbxPAYNUM", "32-美元");
        for (const PaymentCase& c : cases) {
            SCOPED_TRACE(std::string(c.amount) + " x " + c.rate);
            Enter(d, "medSIGAMT", c.amount);
            Enter(d, "medPAYRAT", c.rate);
            EXPECT_EQ(d.Text("medPAYAMT"), c.payment);
        }
    });
}

TEST_F(ArrivalEntry, ThePaymentCurrencySetsTheRateAndTheSignAndEmptiesTheAccounts)
{
    Reply("CPACCQRY", kPool);
    Reply("ACBAIQUY", kAccount);
    InEntry("Pay", [](TDriver& d) {
        d.Pick("cbxSIGTYP", "1-部分到单");
        Enter(d, "medSIGAMT", "250");
        d.Pick("cbxPAYNUM", "10-人民币");
        EXPECT_TRUE(d.Shows("medPAYRAT", "1.00000000"));
        EXPECT_TRUE(d.Shows("medPAYAMT", "250.00"));
        EXPECT_TRUE(d.Shows("strEdu", "(￥)"));
        // Letter and payment are both in renminbi, so the rate is held at 1 and the typed 2 has no
        // effect.
        d.Focus("medPAYRAT").Type("2");
        EXPECT_TRUE(d.Shows("medPAYRAT", "1.00000000"));
        d.Focus("edPAYACT").Type("601010000001");
        // Leaving the account box runs the lookup that fills the label, so there is something for
        // the change of currency to empty.
        d.Focus("edACCNBR");
        EXPECT_FALSE(d.Text("lbITPayerInAcc").empty());
        d.Pick("cbxPAYNUM", "32-美元");
        EXPECT_TRUE(d.Shows("medPAYRAT", ""));
        // Without a rate the payment falls back to 0.00; it does not keep the 250.00 worked out
        // for renminbi.
        EXPECT_TRUE(d.Shows("medPAYAMT", "0.00"));
        EXPECT_TRUE(d.Shows("strEdu", "(US$)"));
        EXPECT_TRUE(d.Shows("edPAYACT", ""));
        EXPECT_TRUE(d.Shows("lbITPayerInAcc", ""));
    });
}

TEST_F(ArrivalEntry, ARateTypedBeforeThePaymentCurrencyIsEmptiedAfterItsBox)
{
    InEntry("Pay", [](TDriver& d) {
        d.Pick("cbxSIGTYP", "1-部分到单");
        Enter(d, "medSIGAMT", "250");
        // With no payment currency yet, the typed rate is refused by a box and removed, and the
        // payment stays at 0.00 although an amount of 250 is present.
        d.Focus("medPAYRAT").Type("7");
        EXPECT_TRUE(d.Shows("medPAYRAT", ""));
        EXPECT_TRUE(d.Shows("medPAYAMT", "0.00"));
    });
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"请先选择付款币种"});
}

struct RateCase {
    const char* typed;
    const char* left;  // the rate once the box is left; empty: refused
};

TEST_F(ArrivalEntry, ALeftRateIsWrittenWithEightDecimalsOrRefusedAndEmptied)
{
    // Up to four integer digits are taken, so 9999.99999999 passes and 12345 does not. A ninth
    // decimal is rounded, not refused: 7.123456789 becomes 7.12345679. Zero, a sign and letters
    // are refused.
    const RateCase cases[] = {{"1.5", "1.50000000"},   {"7.123456789", "7.12345679"}, {"9999.99999999", "9999.99999999"},
                              {"12345", ""},           {"-1.5", ""},                  {"0", ""},
                              {"abc", ""},             {"", ""}};
    constexpr char kRefusal[] = "利率格式错误！只允许数字，整数部分最多4位，小数部分8位，请重新输入！";
    std::vector<std::string> expected;
    InEntry("Pay", [&](TDriver& d) {
        d.Pick("cbxPAYNUM", "32-美元");
        for (const RateCase& c : cases) {
            SCOPED_TRACE(c.typed);
            Enter(d, "medPAYRAT", c.typed);
            d.Focus("dtePAYDTE");
            EXPECT_TRUE(d.Shows("medPAYRAT", c.left));
            // An empty result counts as a refusal only if something was typed; leaving the box
            // empty is accepted without a box.
            if (*c.left == '\0' && *c.typed != '\0')
                expected.push_back(kRefusal);
        }
    });
    EXPECT_EQ(BoxTexts(), expected);
}

TEST_F(ArrivalEntry, TheEnterpriseAccountIsSearchedAmongTheApplicantsAccountsInThePaymentCurrency)
{
    Reply("ACBAISQY", "[ACBAISQYZ]\r\nACTNBR=601010000001 ;CLTNBR=1001 ;ACTNAM=甲公司 ;BRNNBR=0102 ;CCYNBR=10 ;"
                      "AVLBAL=30000.00\r\n");
    Reply("ACIMOTQU", "[ACIMOTQUZ]\r\nITMCOD=22201 ;ITMNAM=活期存款\r\n");
    Reply("CPACCQRY", kPool);
    Reply("ACBAIQUY", kAccount);
    std::string label;
    InEntry("Pay", [&](TDriver& d) {
        d.Pick("cbxPAYNUM", "10-人民币");
        // Armed before the click, since the button opens the search window and returns only when
        // that window has closed.
        d.InNextModal([](TDriver& m) { m.ClickRow("lvAccountList", 0).Click("btnAdd"); });
        d.Click("btnPayNumber");
        EXPECT_TRUE(d.Shows("edPAYACT", "601010000001"));
        label = d.Text("lbITPayerInAcc");
    });
    EXPECT_EQ(SentRecords("CPACCQRY"), QJPropertyVector{Rec("CPAACC=601010000001 ;CPAQTY=B")});
    // The branch 0102 is the one of the picked row, not the 0101 that the account reply carries,
    // so the choice in the search window decides what is asked.
    EXPECT_EQ(SentRecords("ACBAIQUY"), QJPropertyVector{Rec("ACTNBR=601010000001 ;BRNNBR=0102 ;CHKAUT=0")});
    // The account's text first, then its capital pool's.
    EXPECT_EQ(label, "甲公司 可用余额:(￥)30,000.00 资金池可用额度:(￥)5,000,000.00");
}

TEST_F(ArrivalEntry, TheEnterpriseAccountNeedsTheApplicantAndThePaymentCurrency)
{
    InEntry("Pay", [](TDriver& d) {
        // The first letter has no applicant, and both the button and leaving the typed account ask
        // for one, which gives two boxes. The currency is missing there too, so the applicant is
        // checked first; the second letter has an applicant and reaches the currency box.
        d.Click("btnPayNumber");
        d.Focus("edPAYACT").Type("601010000001");
        d.Focus("edACCNBR");
    }, "BUSNUM=B001 ;CRENUM=LC001 ;CRYNUM=10 ;CONAMT=1000");
    InEntry("Pay", [](TDriver& d) { d.Click("btnPayNumber"); });
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"请先填入申请人", "请先填入申请人", "请先选择付款币种"}));
    EXPECT_TRUE(Codes().empty());
}

TEST_F(ArrivalEntry, ATypedEnterpriseAccountOfMoreThanTwentyCharactersIsNotLookedUp)
{
    InEntry("Pay", [](TDriver& d) {
        d.Pick("cbxPAYNUM", "10-人民币");
        // Twelve digits and nine more make 21, one above the limit. The text stays in the box
        // without a message, and no request is sent.
        d.Focus("edPAYACT").Type("601010000001234567890");
        d.Focus("edACCNBR");
        EXPECT_TRUE(d.Shows("edPAYACT", "601010000001234567890"));
    });
    EXPECT_TRUE(Codes().empty());
}

TEST_F(ArrivalEntry, TheBankAccountIsCheckedAndDescribedOrEmptied)
{
    Reply("LGBACQRY", kBankAccount);
    // Replies for one code are used in turn: the first account is found, and the second gets a
    // section without records, which means that it does not exist.
    Reply("LGBACQRY", "[LGBACQRYY]\r\n");
    std::vector<std::string> labels;
    std::vector<std::string> statuses;
    InEntry("Pay", [&](TDriver& d) {
        for (const char* account : {"NB0001", "NB0002"}) {
            d.Focus("edACCNBR").Type(account);
            d.Focus("dtePAYDTE");
            labels.push_back(d.Text("lbITPayerInBnk"));
            labels.push_back(d.Text("edACCNBR"));
            statuses.push_back(d.StatusText());
        }
        // Reset also drops the requests recorded so far, which is why the last check of this test
        // sees NB0003 alone.
        server_.Reset();
        ServerError("LGBACQRY", "LG00001", "账户库忙");
        d.Focus("edACCNBR").Type("NB0003");
        d.Focus("dtePAYDTE");
        labels.push_back(d.Text("edACCNBR"));
        statuses.push_back(d.StatusText());
    });
    // Two entries for each of the first two accounts, the label and then the box, and one for the
    // third: an unknown account and a failed query both empty the box.
    EXPECT_EQ(labels, (std::vector<std::string>{"币种:美元 内部账户:NB0001 客户号:9001 账户名称:同业存放 所属机构:0101",
                                                "NB0001", "", "", ""}));
    // The status follows the query and not the account: an empty answer still ends in 查询成功, with
    // the box 账户不存在 to tell the user.
    EXPECT_EQ(statuses, (std::vector<std::string>{"查询成功", "查询成功", "查询失败"}));
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"账户不存在"});
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(SentRecords("LGBACQRY"), QJPropertyVector{Rec("BACNBR=NB0003")});
}

TEST_F(ArrivalEntry, AddedFilesAreHeldToTheirLimits)
{
    const std::string missing = host_.Folder() + "/missing.txt";
    // One byte above 4 MiB (4 x 1024 x 1024 = 4194304), while the next file is exactly at the
    // limit and is accepted.
    const std::string large = File("large.bin", 4194305);
    const std::string limit = File("limit.bin", 4194304);
    const std::string upper = File("LIMIT.BIN", 1);
    for (const std::string& path : {missing, large, limit})
        Choose(path);
    Choose(upper);
    for (int i = 0; i < 10; ++i)
        Choose(File("more" + std::to_string(i) + ".txt", 1));
    std::vector<std::string> listed;
    // Fourteen clicks meet fourteen chosen files. The missing one, the large one and LIMIT.BIN,
    // whose name differs from limit.bin in case alone, are refused. Then limit.bin and more0 to
    // more8 make ten, so more9 is refused by the count.
    InEntry("RPay", [&](TDriver& d) {
        for (int i = 0; i < 14; ++i)
            d.Click("AddBtn");
        listed = d.Rows("lbAttaches");
        EXPECT_TRUE(d.IsEnabled("DeleteBtn"));
        // Row 0 is deleted ten times, as the rows below move up; with the list empty, the delete
        // button is disabled again.
        for (int i = 0; i < 10; ++i)
            d.ClickRow("lbAttaches", 0).Click("DeleteBtn");
        EXPECT_FALSE(d.IsEnabled("DeleteBtn"));
    });
    ASSERT_EQ(listed.size(), 10u);
    EXPECT_EQ(listed[0], limit);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"附件读取失败:" + missing, "NCPUB56", "NC3AS08",
                                                    "最多只能上传十个文件"}));
}

TEST_F(ArrivalEntry, AFailedSubmitLeavesTheFormOpenAndARetryUploadsEveryFileAgain)
{
    Choose(File("a.txt", 1));
    Choose(File("b.txt", 2));
    ServerError("LTSIGOPR", "LT00009", "记录已锁");
    Reply("LTSIGOPR", "[LTSIGOPRY]\r\n");
    std::vector<std::string> statuses;
    const int result = InEntry("RPay", [&](TDriver& d) {
        FillArrival(d);
        d.Click("AddBtn").Click("AddBtn");
        // This submit uploads both files before the server refuses the record, so numbers ATH1 and
        // ATH2 are already used up.
        d.Click("btnOpr");
        statuses.push_back(d.StatusText());
        // Makes the next submit fail during the upload, so no record is sent and no file is stored
        // by it.
        server_.FailNext(9, "上传通道中断");
        d.Click("btnOpr");
        statuses.push_back(d.StatusText());
        d.Click("btnOpr");
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(statuses, (std::vector<std::string>{"新增失败", "新增失败"}));
    EXPECT_EQ(ErrorDetailsShown(), 1);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"上传通道中断", "新增成功"}));
    // Two files from the first attempt and two from the third. Numbers from a failed attempt are
    // not used again, so the second request names ATH3 and ATH4.
    EXPECT_EQ(server_.Attachments().size(), 4u);
    const std::vector<QJIniPlus> sent = Sent("LTSIGOPR");
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[1].GetSectionCopy("NCOPRATHY"), (QJPropertyVector{Rec("ATHNBR=ATH3"), Rec("ATHNBR=ATH4")}));
}

TEST_F(ArrivalEntry, AFileThatCanNoLongerBeReadStopsTheSubmitBeforeAnyUpload)
{
    const std::string first = File("a.txt", 1);
    const std::string second = File("b.txt", 1);
    Choose(first);
    Choose(second);
    std::string status;
    const int result = InEntry("RPay", [&](TDriver& d) {
        FillArrival(d);
        d.Click("AddBtn").Click("AddBtn");
        // The file was readable when it was added and disappears before the submit, which shows
        // that files are read again at that point.
        std::filesystem::remove(second);
        d.Click("btnOpr");
        status = d.StatusText();
    });
    EXPECT_NE(result, mrOk);
    EXPECT_EQ(status, "新增失败");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"附件读取失败:" + second});
    // The first file could still be read but was not uploaded either, so the reading of both is
    // finished before the first upload starts.
    EXPECT_TRUE(server_.Attachments().empty());
    EXPECT_TRUE(Codes().empty());
}

TEST_F(ArrivalEntry, AnEmptyRequiredFieldStopsTheSubmitAfterItsBox)
{
    std::string status;
    std::string focused;
    InEntry("Pay", [&](TDriver& d) {
        // The arrival part is complete and the payment part untouched, so the first required field
        // found empty is the payment currency; the focus moves to it after the box.
        FillArrival(d);
        d.Click("btnOpr");
        status = d.StatusText();
        focused = d.FocusedName();
    });
    ASSERT_EQ(BoxTexts().size(), 1u);
    // Only the message code is looked for, as the text around it is not fixed here.
    EXPECT_NE(BoxTexts()[0].find("BLBTP01"), std::string::npos) << BoxTexts()[0];
    EXPECT_EQ(focused, "cbxPAYNUM");
    EXPECT_EQ(status, "新增失败");
    EXPECT_TRUE(Codes().empty());
}

}  // namespace
}  // namespace zq::test
