/*
 * Clicks the pickers of the re-handling window and checks the fields they fill, the requests they
 * send and the errors they show. A test first puts its own replies ahead with AnswerFirst, then
 * drives the loaded window inside InRehandling and compares the recorded requests. What a nested
 * modal window is to do has to be arranged before the click that opens it, because the click does
 * not return until that window closes. The account pickers share parameterized tests for a choice,
 * for leaving without one and for an account that cannot be read.
 */
#include <functional>
#include <string>
#include <vector>

#include "business/guarantee/rehandlingtest.h"
#include "platform/win/dialogs.h"
#include "platform/win/keys.h"

namespace zq::test {
namespace {

class RehandlingHandlers : public StoredGuaranteeTest {};

constexpr char kFoundAccounts[] =
    "[ACBAISQYZ]\r\nACTNBR=601010000005 ;CLTNBR=1001 ;ACTNAM=甲公司美元户 ;BRNNBR=0101 ;CCYNBR=32 ;AVLBAL=300000\r\n";
// The account the searches find, of the kind given.
std::string FoundAccount(const std::string& kind = "QY01")
{
    // Branch 0909 differs from the branch the search asks for, and the labels expected of this
    // account give its name without the available balance.
    return "[ACBAIQUYZ]\r\nACTNBR=601010000005 ;ACTNAM=甲公司美元户 ;OPTTYP=" + kind +
           " ;BRNNBR=0909 ;CCYNBR=32 ;AVLBAL=300000\r\n";
}

TEST_F(RehandlingHandlers, TheApplicantPickerTakesTheClientItsBranchAndItsData)
{
    AnswerFirst([&] {
        // The blanks around the name are deliberate: edAppName is expected to keep them after the
        // picker's look-up.
        ReplyClientNamed("1002", " 乙公司 ");
        Reply("ACBAISQY", kFoundAccounts);
    });
    InRehandling(With(kReturnedRow), [&](TDriver& d) {
        // The choice says 乙 while the server says 乙公司, so edAppName shows that the looked-up name
        // replaces the chosen one. MNGBRN=0102 returns below as the BRNNBR of the account search.
        ChooseClient("CLTNBR=1002 ;MNGBRN=0102 ;CLTNAM=乙");
        d.Click("btnCpyCltNam");
        EXPECT_TRUE(d.Shows("edCpyCltNbr", "1002"));
        EXPECT_TRUE(d.Shows("edAppName", " 乙公司 "));
        EXPECT_TRUE(d.Shows("QJguoname", "中国-广东省-广州市"));
        EXPECT_EQ(d.StatusText(), "客户查询成功");
        d.InNextModal([](TDriver& search) { search.Click("btnExit"); });
        d.Click("SpeedButton8");
        // Closing the client window without a choice changes nothing.
        ChooseNoClient();
        d.Click("btnCpyCltNam");
        EXPECT_TRUE(d.Shows("edCpyCltNbr", "1002"));
        d.Click("btnExit");
    });
    // The field's own look-up of the whole number, then the picker's.
    EXPECT_EQ(Records("LGCLTQRY"), (QJPropertyVector{Rec("CLTNBR=1001"), Rec("CLTNBR=1001"), Rec("CLTNBR=1002"),
                                                     Rec("CLTNBR=1002")}));
    EXPECT_EQ(ClientWindows(), ApplicantWindows(2));
    EXPECT_EQ(Records("ACBAISQY"),
              QJPropertyVector{Rec("OPTTYP=QY ;CLTNBR=1002 ;BRNNBR=0102 ;CCYNBR=10 ;STSCON=0 ;ACTTYP=0 ;CHKAUT=0")});
}

TEST_F(RehandlingHandlers, TheApplicantPickersFailedLookUpIsShownInTheStatusLine)
{
    AnswerFirst([&] {
        // Two answers for one client are used in turn: the look-up made as the number is written
        // gets the name, and the picker's own look-up after it is refused.
        Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=乙公司 ;BRNNBR=0202\r\n", "CLTNBR", "1002");
        Refuse("LGCLTQRY", "CLTNBR", "1002");
    });
    InRehandling(With(kReturnedRow), [&](TDriver& d) {
        ChooseClient("CLTNBR=1002 ;MNGBRN=0303 ;CLTNAM=乙");
        const std::vector<std::string> boxes = BoxesOf([&] { d.Click("btnCpyCltNam"); });
        // A server's refusal appears in the error-detail window, so no message box is expected
        // beside it.
        EXPECT_EQ(ErrorDetailsShown(), 1);
        EXPECT_TRUE(boxes.empty());
        EXPECT_EQ(d.StatusText(), "操作失败");
        // The name the client window gave stays.
        EXPECT_TRUE(d.Shows("edAppName", "乙"));
        d.Click("btnExit");
    });
}

TEST_F(RehandlingHandlers, EveryPickerOfTheApplicantsAccountsAndLinesAsksForTheApplicantFirst)
{
    InRehandling(With(kReturnedBankRow), [&](TDriver& d) {
        Enter(d, "edCpyCltNbr", "");
        for (const char* picker : {"SpeedButton7", "SpeedButton8", "btnCltHelp", "btnQueryCrl"}) {
            SCOPED_TRACE(picker);
            const std::vector<std::string> boxes = BoxesOf([&] { d.Click(picker); });
            EXPECT_EQ(boxes, std::vector<std::string>{"申请人不能为空"});
        }
        // The bank account keeps what it held.
        EXPECT_TRUE(d.Shows("edBNKACC", "801010000009"));
        d.Click("btnExit");
    });
    EXPECT_TRUE(Records("ACBAISQY").empty());
    // This one request is the loading's own; btnQueryCrl stopped at the empty applicant and added
    // none.
    EXPECT_EQ(Records("LOCRLVQY").size(), 1u);
}

// One picker with the search it must send, the texts the window must show afterwards and the
// requests that must end the sequence.
struct AccountPickerCase {
    const char* name;
    const char* button;
    const char* search;  // the search's request
    const char* kind;  // of the account found
    std::vector<std::pair<const char*, const char*>> shown;
    std::vector<std::string> lookUps;  // the requests after the search's own
};

// GoogleTest finds this by overload and prints the case's name instead of its raw bytes.
void PrintTo(const AccountPickerCase& c, std::ostream* os) { *os << c.name; }

// The fee picker changes edITCLTIAC and leaves edDBNACT at 601010000002. The margin picker ends
// with 601010000005 in both, so the pair CPACCQRY, ACBAIQUY is expected twice. The bank picker
// searches without client, branch or currency and reads its account without a CPACCQRY.
const AccountPickerCase kPickers[] = {
        {"Fee", "SpeedButton7", "OPTTYP=QY ;CLTNBR=1001 ;BRNNBR=0101 ;CCYNBR=10 ;STSCON=0 ;ACTTYP=0 ;CHKAUT=0", "QY01",
         {{"edITCLTIAC", "601010000005"},
          {"edDBNACT", "601010000002"},
          {"monTpy", "(US$)"},
          {"strInAct", "甲公司美元户"},
          {"BHZCom", "甲公司保证金户 可用余额:(￥)80,000.00"}},
         {"CPACCQRY", "ACBAIQUY"}},
        {"Margin", "SpeedButton8", "OPTTYP=QY ;CLTNBR=1001 ;BRNNBR=0101 ;CCYNBR=10 ;STSCON=0 ;ACTTYP=0 ;CHKAUT=0",
         "QY01",
         {{"edITCLTIAC", "601010000005"},
          {"edDBNACT", "601010000005"},
          {"bhkMOE", "300,000.00"},
          {"monTpy", "(US$)"},
          {"strInAct", "甲公司美元户"},
          {"BHZCom", "甲公司美元户"}},
         {"CPACCQRY", "ACBAIQUY", "CPACCQRY", "ACBAIQUY"}},
    {"Bank", "btnCltHelp", "OPTTYP=YH ;STSCON=0 ;CHKAUT=0", "YH01", {{"edBNKACC", "601010000005"}, {"edbnk", "甲公司美元户"}},
     {"ACBAIQUY"}},
};

class RehandlingAccountPicker : public RehandlingHandlers, public testing::WithParamInterface<AccountPickerCase> {};

TEST_P(RehandlingAccountPicker, WritesTheChosenAccountAndDescribesIt)
{
    const AccountPickerCase& c = GetParam();
    AnswerFirst([&] {
        Reply("ACBAISQY", kFoundAccounts);
        Reply("ACBAIQUY", FoundAccount(c.kind), "ACTNBR", "601010000005");
    });
    InRehandling(With(kReturnedBankRow), [&](TDriver& d) {
        // The loading has sent requests already; counting them here leaves Codes(before) with
        // those of the click.
        const size_t before = Codes().size();
        d.InNextModal([](TDriver& search) { search.DoubleClickRow("lvAccountList", 0); });
        d.Click(c.button);
        for (const auto& [control, text] : c.shown)
            EXPECT_TRUE(d.Shows(control, text)) << control;
        std::vector<std::string> after = Codes(before);
        ASSERT_GE(after.size(), c.lookUps.size());
        // Keeps the tail alone, as the search's own requests come first. With ACIMOTQU, ACBAISQY,
        // CPACCQRY, ACBAIQUY and two look-ups expected, the first two go. The size check above
        // keeps the erase from reaching before the beginning.
        after.erase(after.begin(), after.end() - static_cast<long>(c.lookUps.size()));
        EXPECT_EQ(after, c.lookUps);
        d.Click("btnExit");
    });
    EXPECT_EQ(Records("ACBAISQY"), QJPropertyVector{Rec(c.search)});
    EXPECT_TRUE(BoxTexts().empty());
}

INSTANTIATE_TEST_SUITE_P(Pickers, RehandlingAccountPicker, testing::ValuesIn(kPickers),
                         [](const testing::TestParamInfo<AccountPickerCase>& info) { return std::string(info.param.name); });

class RehandlingAccountButton : public RehandlingHandlers, public testing::WithParamInterface<const char*> {};

TEST_P(RehandlingAccountButton, LeftWithoutChoiceChangesNothing)
{
    AnswerFirst([&] { Reply("ACBAISQY", kFoundAccounts); });
    InRehandling(With(kReturnedBankRow), [&](TDriver& d) {
        const size_t before = Codes().size();
        d.InNextModal([](TDriver& search) { search.Click("btnExit"); });
        d.Click(GetParam());
        for (const auto& [control, text] : {std::pair{"edITCLTIAC", "601010000001"}, {"edDBNACT", "601010000002"},
                                            {"edBNKACC", "801010000009"}, {"monTpy", "(￥)"},
                                            {"edbnk", "财务公司工行户"}})
            EXPECT_TRUE(d.Shows(control, text)) << control;
        // Opening the search costs these two requests; an ACBAIQUY after them would mean that an
        // account was read without a choice.
        EXPECT_EQ(Codes(before), (std::vector<std::string>{"ACIMOTQU", "ACBAISQY"}));
        d.Click("btnExit");
    });
}

INSTANTIATE_TEST_SUITE_P(Buttons, RehandlingAccountButton, testing::Values("SpeedButton7", "SpeedButton8", "btnCltHelp"));

class RehandlingRefusedAccount : public RehandlingHandlers, public testing::WithParamInterface<const char*> {};

TEST_P(RehandlingRefusedAccount, IsShownAndTheHandlerStops)
{
    AnswerFirst([&] {
        Reply("ACBAISQY", kFoundAccounts);
        // The search lists the account, but reading it returns no record, which raises APPUB11.
        Reply("ACBAIQUY", "[ACBAIQUYZ]\r\n", "ACTNBR", "601010000005");
    });
    InRehandling(With(kReturnedBankRow), [&](TDriver& d) {
        d.InNextModal([](TDriver& search) { search.DoubleClickRow("lvAccountList", 0); });
        const std::vector<std::string> boxes = BoxesOf([&] { d.Click(GetParam()); });
        EXPECT_EQ(boxes, std::vector<std::string>{"APPUB11"});
        EXPECT_EQ(d.StatusText(), "操作失败");
        d.Click("btnExit");
    });
}

INSTANTIATE_TEST_SUITE_P(Buttons, RehandlingRefusedAccount, testing::Values("SpeedButton7", "btnCltHelp"));

// A stored type without a rule keeps the whole subject list, whose every subject gives its term.
TEST_F(RehandlingHandlers, EverySubjectGivesItsDepositTermOrHidesIt)
{
    InRehandling(With(kReturnedRow, "OPTTYP=QY05 ;ITMCOD=22201 ;PODCOD="), [&](TDriver& d) {
        EXPECT_EQ(d.Rows("cbxItmCod").size(), 10u);
        EXPECT_FALSE(d.IsVisible("cbxPodCod2"));
        // An empty term means that the box must be hidden. Subjects with and without a term are
        // mixed, so the box has to come and go: 22501 shows it, 22204 hides it, 22205 shows it
        // again.
        for (const auto& [subject, term] :
             {std::pair{"22501-三月保证金", "203-三个月"}, {"22204-其他保证金", ""}, {"22205-一月保证金", "201-一个月"},
              {"22201-活期保证金", ""}, {"22502-半年保证金", "206-六个月"}, {"22503-一年保证金", "301-一年"},
              {"22504-两月保证金", "202-两个月"}, {"24501-两年保证金", "302-两年"}, {"24502-三年保证金", "303-三年"},
              {"24503-五年保证金", "305-五年"}}) {
            SCOPED_TRACE(subject);
            d.Pick("cbxItmCod", subject);
            EXPECT_EQ(d.IsVisible("cbxPodCod2"), *term != '\0');
            if (*term != '\0') {
                // Picking a subject leaves its one term in the list, whereas the loading offers
                // the whole term list.
                EXPECT_EQ(d.Rows("cbxPodCod2"), std::vector<std::string>{term});
                EXPECT_TRUE(d.Shows("cbxPodCod2", term));
            }
        }
        d.Click("btnExit");
    });
}

}  // namespace
}  // namespace zq::test
