/*
 * Checks the account search window: which query a filter produces, which fields the opening mode
 * locks, and what a chosen account hands back. The fixture scripts the item and account answers
 * before a test runs, since the search queries as soon as it is shown. Pick opens the window, runs
 * an optional action and leaves if the window is still open. Tables of cases feed the
 * parameterized tests, and tests that need other answers reset the server and script it again.
 */
#include <functional>
#include <optional>
#include <source_location>
#include <string>
#include <vector>

#include "business/businesstest.h"
#include "business/lookup/pickers.h"
#include "host/xmlpacket.h"
#include "platform/vcl/tcustomform.h"
#include "support/tdriver.h"

namespace zq::test {
namespace {

using zq::lookup::PickAccount;
using zq::lookup::TAccountFilter;
using zq::lookup::TAccountLock;
using zq::lookup::TChosenAccount;

// The items double as the entries of the item box, so a preset such as 99999, which is not here,
// selects nothing.
constexpr char kItems[] = "[ACIMOTQUZ]\r\nITMCOD=22201 ;ITMNAM=活期存款\r\nITMCOD=10101 ;ITMNAM=现金\r\n";
// The two accounts differ in branch and currency to exercise both name look-ups. EXTRA is a field
// the window has no column for.
constexpr char kAccounts[] =
    "[ACBAISQYZ]\r\n"
    "ACTNBR=600000001 ;CLTNBR=1001 ;ACTNAM=甲公司 ;BRNNBR=0101 ;CCYNBR=32 ;ITMCOD=22201 ;ITMNAM=活期存款 ;"
    "AVLBAL=1234.5 ;EXTRA=x\r\n"
    "ACTNBR=600000002 ;CLTNBR=1001 ;ACTNAM=甲公司保证金 ;BRNNBR=0102 ;CCYNBR=10 ;ITMCOD=22201 ;ITMNAM=活期存款 ;"
    "AVLBAL=-20\r\n";

class AccountSearch : public BusinessTest {
protected:
    // These answers must exist before PickAccount runs, because showing the window already sends
    // the account query.
    AccountSearch()
    {
        Reply("ACIMOTQU", kItems);
        Reply("ACBAISQY", kAccounts);
    }

    // The opener's way: the helper shows the search (which queries at once) with the operator's
    // action inside it, then the exit; the choice.
    std::optional<TChosenAccount> Pick(const TAccountFilter& filter, TAccountLock lock,
                                       std::function<void(TDriver&)> action = {})
    {
        std::optional<TChosenAccount> chosen;
        InNextModal(
            [&](TDriver& m) {
                // An empty std::function tests false, so cases that only look at the opening query
                // can leave the action out.
                if (action)
                    action(m);
                // Choosing an account closes the window, and an action may also have left by
                // itself. Exit is therefore clicked only while the window is visible; without it,
                // an action that leaves the window open would not end the modal run.
                if (m.Form()->Visible())
                    m.Click("btnExit");
            },
            [&] { chosen = PickAccount(filter, lock); });
        return chosen;
    }
    // Covers the account queries alone; the item list goes out under ACIMOTQU and is checked
    // separately.
    QJPropertyVector Queries() const { return SentRecords("ACBAISQY"); }
};

// One filter and lock mode with the single request record they must produce; the source position
// identifies the case in a failure message.
struct RequestCase {
    TAccountFilter filter;
    TAccountLock lock;
    std::string sent;
    std::source_location where;
};

// The default argument is evaluated where Case is called, so each table entry records its own
// position. Calling current() in the body would give this function's position for all of them.
RequestCase Case(TAccountFilter filter, TAccountLock lock, std::string sent,
                 std::source_location where = std::source_location::current())
{
    return {std::move(filter), lock, std::move(sent), where};
}

// GoogleTest finds this overload by argument-dependent lookup and prints it for a failing
// parameter instead of the raw bytes of the struct.
void PrintTo(const RequestCase& c, std::ostream* os) { *os << "line " << c.where.line(); }

// BNDFLG=1 needs three things together: type QY, passive "0" and boundOnly. Dropping passive or
// changing it to "B" removes the flag. Passive "B" is sent as ACTTYP=B for YH too, whereas "0" is
// sent for QY but not for YH. Type XJ goes out as OPTTYP=NB with OPTCOD=100. CurrencyAndItem
// overrides the caller's item: 10101 is preset, 22201 is sent.
const RequestCase kRequests[] = {
    Case({.type = "YH"}, TAccountLock::Nothing, "OPTTYP=YH ;STSCON=0 ;CHKAUT=0"),
    Case({.type = "XJ"}, TAccountLock::Nothing, "OPTTYP=NB ;OPTCOD=100 ;STSCON=0 ;CHKAUT=0"),
    // The filter boxes are the own accounts' only: hidden, they send nothing, checked or not.
    Case({.type = "YH", .passive = "0", .boundOnly = true}, TAccountLock::Nothing, "OPTTYP=YH ;STSCON=0 ;CHKAUT=0"),
    Case({.type = "QY", .passive = "0", .boundOnly = true}, TAccountLock::Nothing,
         "OPTTYP=QY ;STSCON=0 ;BNDFLG=1 ;ACTTYP=0 ;CHKAUT=0"),
    Case({.type = "QY", .passive = "0"}, TAccountLock::Nothing, "OPTTYP=QY ;STSCON=0 ;ACTTYP=0 ;CHKAUT=0"),
    Case({.type = "QY", .boundOnly = true}, TAccountLock::Nothing, "OPTTYP=QY ;STSCON=0 ;CHKAUT=0"),
    Case({.type = "QY", .passive = "B", .boundOnly = true}, TAccountLock::Nothing,
         "OPTTYP=QY ;STSCON=0 ;ACTTYP=B ;CHKAUT=0"),
    Case({.type = "YH", .passive = "B"}, TAccountLock::Nothing, "OPTTYP=YH ;STSCON=0 ;ACTTYP=B ;CHKAUT=0"),
    Case({.type = "QY", .client = "1001", .currency = "10", .branch = "0101", .passive = "0", .boundOnly = true},
         TAccountLock::Currency, "OPTTYP=QY ;CLTNBR=1001 ;BRNNBR=0101 ;CCYNBR=10 ;STSCON=0 ;BNDFLG=1 ;ACTTYP=0 ;CHKAUT=0"),
    // A branch that is not one of level 30, and codes the lists lack, select nothing.
    Case({.type = "YH", .currency = "99", .branch = "0100", .item = "99999"}, TAccountLock::Nothing,
         "OPTTYP=YH ;STSCON=0 ;CHKAUT=0"),
    Case({.type = "YH", .item = "10101", .name = "甲公司"}, TAccountLock::Nothing,
         "OPTTYP=YH ;ACTNAM=甲公司 ;ITMCOD=10101 ;STSCON=0 ;CHKAUT=0"),
    Case({.type = "YH", .item = "10101"}, TAccountLock::CurrencyAndItem, "OPTTYP=YH ;ITMCOD=22201 ;STSCON=0 ;CHKAUT=0"),
};

class AccountSearchRequest : public AccountSearch, public testing::WithParamInterface<RequestCase> {};

TEST_P(AccountSearchRequest, QueriesOnShowWithWhatTheFilterPresets)
{
    const RequestCase& c = GetParam();
    // No action is passed, so the one expected record is the query sent on opening.
    Pick(c.filter, c.lock);
    EXPECT_EQ(Queries(), QJPropertyVector{Rec(c.sent)});
    // The item list is asked for every item of no branch.
    EXPECT_EQ(SentRecords("ACIMOTQU"), QJPropertyVector{Rec("OPTTYP=*ALL ;BRNNBR=0000")});
}

INSTANTIATE_TEST_SUITE_P(Filters, AccountSearchRequest, testing::ValuesIn(kRequests));

TEST_F(AccountSearch, TheOperatorNarrowsWhatIsLeftOpenAndQueriesAgain)
{
    Pick({.type = "QY", .currency = "10", .passive = "0", .boundOnly = true}, TAccountLock::Nothing, [](TDriver& m) {
        // A click toggles. Both boxes start checked, as BNDFLG=1 and STSCON=0 in the first query
        // show, so these clicks clear them and both fields vanish from the second query.
        m.Click("chkBao").Click("chbSTSCON");
        // The leading space is sent as typed, while the name of nothing but spaces below is left
        // out of the query altogether.
        m.Focus("edCltNbr").Type(" 10");
        m.Focus("edACTNAM").Type("   ");
        m.Pick("cbxCCYNBR", "32-美元");
        m.Pick("cbxBrnNbr", "0102-东区营业部");
        m.Click("btnQuery");
    });
    // ACTTYP=0 survives clearing the bound box: the preset passive value still applies to later
    // queries.
    EXPECT_EQ(Queries(), (QJPropertyVector{Rec("OPTTYP=QY ;CCYNBR=10 ;STSCON=0 ;BNDFLG=1 ;ACTTYP=0 ;CHKAUT=0"),
                                           Rec("OPTTYP=QY ;CLTNBR= 10 ;BRNNBR=0102 ;CCYNBR=32 ;ACTTYP=0 ;CHKAUT=0")}));
}

// One attempt to pick an entry in a combo box, and whether the window must refuse it.
struct LockCase {
    const char* name;
    TAccountFilter filter;
    TAccountLock lock;
    const char* combo;
    const char* item;
    bool locked;
};

void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

// Cases for the same box repeat the same pick and vary the filter or the mode, so the unlocked
// ones prove that the box and entry exist and that a refusal comes from the lock. Currency is
// fixed by both locking modes unless openCurrency is set. The item is fixed by CurrencyAndItem
// alone. A branch locks through the filter, even with mode Nothing, but only if the list contains
// it: 0101 does, 0100 does not.
const LockCase kLocks[] = {
    {"TheCurrencyOfAMargin", {.type = "YH", .currency = "10"}, TAccountLock::Currency, "cbxCCYNBR", "32-美元", true},
    {"TheCurrencyLeftOpen", {.type = "YH", .currency = "10", .openCurrency = true}, TAccountLock::Currency,
     "cbxCCYNBR", "32-美元", false},
    {"TheCurrencyWithTheItem", {.type = "YH", .currency = "10"}, TAccountLock::CurrencyAndItem, "cbxCCYNBR",
     "32-美元", true},
    {"NoCurrency", {.type = "YH", .currency = "10"}, TAccountLock::Nothing, "cbxCCYNBR", "32-美元", false},
    {"AListedBranch", {.type = "YH", .branch = "0101"}, TAccountLock::Nothing, "cbxBrnNbr", "0102-东区营业部", true},
    {"AnUnlistedBranch", {.type = "YH", .branch = "0100"}, TAccountLock::Nothing, "cbxBrnNbr", "0102-东区营业部",
     false},
    {"TheItemWithTheCurrency", {.type = "YH"}, TAccountLock::CurrencyAndItem, "cbxItmCod", "10101-现金", true},
    {"NoItem", {.type = "YH"}, TAccountLock::Currency, "cbxItmCod", "10101-现金", false},
};

class AccountSearchLock : public AccountSearch, public testing::WithParamInterface<LockCase> {};

TEST_P(AccountSearchLock, LocksWhatTheModeAndTheFilterFix)
{
    const LockCase& c = GetParam();
    bool refused = false;
    Pick(c.filter, c.lock, [&](TDriver& m) {
        // The driver reports a pick it cannot make by throwing. Catching it here lets Pick go on
        // to click Exit and end the modal run.
        try {
            m.Pick(c.combo, c.item);
        } catch (const DriverError&) {
            refused = true;
        }
    });
    EXPECT_EQ(refused, c.locked);
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Locks, AccountSearchLock, testing::ValuesIn(kLocks),
                         [](const testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

class AccountSearchWithoutType : public AccountSearch, public testing::WithParamInterface<const char*> {};

TEST_P(AccountSearchWithoutType, SendsNothingAndChoosesNothing)
{
    std::vector<std::string> boxes;
    const std::optional<TChosenAccount> chosen =
        Pick({.type = GetParam()}, TAccountLock::Nothing, [&](TDriver& m) {
            // BoxesOf collects what this click alone raises, while BoxTexts below covers the whole
            // run, including the box shown on opening. That is why one expects a single text and
            // the other two.
            boxes = BoxesOf([&] { m.Click("btnQuery"); });
            m.Click("btnExit");
        });
    // One box as the search opens, one for the query.
    EXPECT_EQ(BoxTexts(), std::vector<std::string>(2, "BLSAT01  ;账户类型"));
    EXPECT_EQ(boxes, std::vector<std::string>{"BLSAT01  ;账户类型"});
    EXPECT_TRUE(Queries().empty());
    EXPECT_FALSE(chosen);
}

INSTANTIATE_TEST_SUITE_P(Types, AccountSearchWithoutType, testing::Values("", "ZZ"));

TEST_F(AccountSearch, ListsTheAccountsWithTheirBranchAndCurrencyNames)
{
    std::vector<std::string> rows;
    std::string status;
    Pick({.type = "QY"}, TAccountLock::Nothing, [&](TDriver& m) {
        rows = m.Rows("lvAccountList");
        status = m.StatusText();
    });
    // Branch and currency appear by name, 0102 as 东区营业部 and 32 as 美元, but the item keeps its code
    // beside its name. The balance has no column.
    EXPECT_EQ(rows, (std::vector<std::string>{"600000001 | 1001 | 甲公司 | 营业部 | 美元 | 22201 | 活期存款",
                                              "600000002 | 1001 | 甲公司保证金 | 东区营业部 | 人民币 | 22201 | 活期存款"}));
    EXPECT_EQ(status, "");
}

// Replaces the standard answer by one account with a padded currency code and a long balance; the
// parameter says whether to choose by button or by double click.
class AccountSearchChoice : public AccountSearch, public testing::WithParamInterface<bool> {
protected:
    AccountSearchChoice()
    {
        QJIniPlus reply;
        reply.SetProperty("ACBAISQYZ", Rec("ACTNBR=600000001 ;ACTNAM=甲公司 ;BRNNBR=0101 ;AVLBAL=1234567.891 ;EXTRA=x"),
                          0);
        // The code is padded with spaces on both sides to show which look-ups tolerate that and
        // what the caller receives.
        reply.SetValue("ACBAISQYZ", "CCYNBR", " 32 ", 0);
        reply.SetValue("SYCOMRETZ", "ERRCOD", "0000000", 0);
        // The base constructor has already scripted both answers. The reset discards them, so the
        // item list has to be scripted again along with the new account answer.
        server_.Reset();
        Reply("ACIMOTQU", kItems);
        CommFixture::Reply("ACBAISQY", Kind::Xml, IniPlusToXml(reply));
    }
};

TEST_P(AccountSearchChoice, HandsBackTheAccount)
{
    const bool byButton = GetParam();
    const std::optional<TChosenAccount> chosen = Pick({.type = "QY"}, TAccountLock::Nothing, [&](TDriver& m) {
        // Nothing is selected when the list opens, so the button must wait for a row.
        EXPECT_FALSE(m.IsEnabled("btnAdd"));
        if (byButton)
            m.ClickRow("lvAccountList", 0).Click("btnAdd");
        else
            m.DoubleClickRow("lvAccountList", 0);
    });
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->number, "600000001");
    EXPECT_EQ(chosen->branch, "营业部");
    EXPECT_EQ(chosen->name, "甲公司");
    // The balance is handed back formatted and rounded, 1234567.891 as 1,234,567.89.
    EXPECT_EQ(chosen->balance, "1,234,567.89");
    // The sign is found although the code is " 32 ", and the code itself is returned with its
    // spaces. The name look-up does not match it, so CCYNBRCNM in the row is empty.
    EXPECT_EQ(chosen->currencySign, "(US$)");
    EXPECT_EQ(chosen->currency, " 32 ");
    QJProperty row = Rec("ACTNBR=600000001 ;ACTNAM=甲公司 ;BRNNBR=0101 ;AVLBAL=1234567.891 ;EXTRA=x ;"
                         "BRNNBRCNM=营业部 ;CCYNBRCNM=");
    row["CCYNBR"] = " 32 ";
    EXPECT_EQ(chosen->row, row);
}

INSTANTIATE_TEST_SUITE_P(ByButtonOrDoubleClick, AccountSearchChoice, testing::Bool());

TEST_F(AccountSearch, TheClientWindowGivesTheCustomerNumberAndNothingIsSentUntilAQuery)
{
    QJIniPlus client;
    client.SetProperty("CLTINF", Rec("CLTNBR=2002 ;MNGBRN=0101"), 0);
    // Must be scripted before the button is clicked, since the click opens the client window and
    // takes its answer.
    host_.ScriptClientReply(client);
    std::string shown;
    Pick({.type = "QY", .client = "1001"}, TAccountLock::Nothing, [&](TDriver& m) {
        m.Click("btnCpyCltNam");
        shown = m.Text("edCltNbr");
    });
    EXPECT_EQ(shown, "2002");
    // The one query is that of the opening. Taking over client 2002 changes the field but does not
    // search again.
    EXPECT_EQ(Queries().size(), 1u);
    const std::vector<QJIniPlus> windows = ClientWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].GetSectionCopy("INITPARA"), QJPropertyVector{Rec("CLTTYP=CL")});
    EXPECT_EQ(windows[0].GetSectionCopy("READONLY"), QJPropertyVector{Rec("CLTTYP=N ;MNGBRN=N")});
}

TEST_F(AccountSearch, AFailedQueryKeepsTheListAndItsText)
{
    Pick({.type = "QY"}, TAccountLock::Nothing, [&](TDriver& m) {
        // The opening query has already filled the list with the standard answer. Swapping the
        // script inside the action makes only the next query fail, which is what lets the test see
        // that the two old rows remain.
        server_.Reset();
        ServerError("ACBAISQY", "AC00009", "查询失败");
        m.Click("btnQuery");
        EXPECT_EQ(m.Rows("lvAccountList").size(), 2u);
        EXPECT_EQ(m.StatusText(), "BLSAT02");
    });
    EXPECT_EQ(ErrorDetailsShown(), 1);
}

}  // namespace
}  // namespace zq::test
