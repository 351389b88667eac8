#include "business/lookup/tsearchaccountabfrm.h"

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <vector>

#include "business/businesstest.h"
#include "host/xmlpacket.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tapplication.h"
#include "support/tdriver.h"

namespace zq::test {
namespace {

constexpr char kItems[] = "[ACIMOTQUZ]\r\nITMCOD=22201 ;ITMNAM=活期存款\r\nITMCOD=10101 ;ITMNAM=现金\r\n";
constexpr char kAccounts[] =
    "[ACBAISQYZ]\r\n"
    "ACTNBR=600000001 ;CLTNBR=1001 ;ACTNAM=甲公司 ;BRNNBR=0101 ;CCYNBR=32 ;ITMCOD=22201 ;ITMNAM=活期存款 ;"
    "AVLBAL=1234.5 ;EXTRA=x\r\n"
    "ACTNBR=600000002 ;CLTNBR=1001 ;ACTNAM=甲公司保证金 ;BRNNBR=0102 ;CCYNBR=10 ;ITMCOD=22201 ;ITMNAM=活期存款 ;"
    "AVLBAL=-20\r\n";

class AccountSearch : public BusinessTest {
protected:
    AccountSearch()
    {
        Reply("ACIMOTQU", kItems);
        Reply("ACBAISQY", kAccounts);
    }

    // The opener's way: made with the filter and mode, shown modally (it queries at once), the
    // operator's action, read.
    std::unique_ptr<TSearchAccountABFrm> Open(const std::string& filter, const std::string& mode,
                                              std::function<void(TDriver&)> action = {})
    {
        std::unique_ptr<TSearchAccountABFrm> dialog(
            Create<TSearchAccountABFrm>(Application, filter.empty() ? QJProperty() : Rec(filter), mode, true));
        RunModal(*dialog, [&](TDriver& m) {
            if (action)
                action(m);
            m.Click("btnExit");
        });
        return dialog;
    }
    QJPropertyVector Queries() const { return SentRecords("ACBAISQY"); }
};

struct RequestCase {
    std::string filter;
    std::string mode;
    std::string sent;
    std::source_location where;
};

RequestCase Case(std::string filter, std::string mode, std::string sent,
                 std::source_location where = std::source_location::current())
{
    return {std::move(filter), std::move(mode), std::move(sent), where};
}

const RequestCase kRequests[] = {
    Case("OPTTYP=YH", "1", "OPTTYP=YH ;STSCON=0 ;CHKAUT=0"),
    Case("OPTTYP=XJ", "1", "OPTTYP=NB ;OPTCOD=100 ;STSCON=0 ;CHKAUT=0"),
    // The filter boxes are the own accounts' only: hidden, they send nothing, checked or not.
    Case("OPTTYP=YH ;BNDFLG=1 ;ACTTYP=0", "1", "OPTTYP=YH ;STSCON=0 ;CHKAUT=0"),
    Case("OPTTYP=QY ;ACTTYP=0 ;BNDFLG=1", "1", "OPTTYP=QY ;STSCON=0 ;BNDFLG=1 ;ACTTYP=0 ;CHKAUT=0"),
    Case("OPTTYP=QY ;ACTTYP=0 ;BNDFLG=", "1", "OPTTYP=QY ;STSCON=0 ;ACTTYP=0 ;CHKAUT=0"),
    Case("OPTTYP=QY ;BNDFLG=1", "1", "OPTTYP=QY ;STSCON=0 ;CHKAUT=0"),
    Case("OPTTYP=QY ;ACTTYP=B ;BNDFLG=1", "1", "OPTTYP=QY ;STSCON=0 ;ACTTYP=B ;CHKAUT=0"),
    Case("OPTTYP=YH ;ACTTYP=B", "1", "OPTTYP=YH ;STSCON=0 ;ACTTYP=B ;CHKAUT=0"),
    Case("OPTTYP=QY ;CLTNBR=1001 ;CCYNBR=10 ;BRNNBR=0101 ;ACTTYP=0 ;BNDFLG=1", "0",
         "OPTTYP=QY ;CLTNBR=1001 ;BRNNBR=0101 ;CCYNBR=10 ;STSCON=0 ;BNDFLG=1 ;ACTTYP=0 ;CHKAUT=0"),
    // A branch that is not one of level 30, and codes the lists lack, select nothing.
    Case("OPTTYP=YH ;BRNNBR=0100 ;CCYNBR=99 ;ITMCOD=99999", "1", "OPTTYP=YH ;STSCON=0 ;CHKAUT=0"),
    Case("OPTTYP=YH ;ITMCOD=10101 ;ACTNAM=甲公司", "1", "OPTTYP=YH ;ACTNAM=甲公司 ;ITMCOD=10101 ;STSCON=0 ;CHKAUT=0"),
    Case("OPTTYP=YH ;ITMCOD=10101", "2", "OPTTYP=YH ;ITMCOD=22201 ;STSCON=0 ;CHKAUT=0"),
};

TEST_F(AccountSearch, QueriesOnShowWithWhatTheFilterPresets)
{
    for (const RequestCase& c : kRequests) {
        testing::ScopedTrace at(c.where.file_name(), c.where.line(), c.filter);
        server_.Reset();
        Reply("ACIMOTQU", kItems);
        Reply("ACBAISQY", kAccounts);
        Open(c.filter, c.mode);
        EXPECT_EQ(Queries(), QJPropertyVector{Rec(c.sent)});
        // The item list is asked for every item of no branch.
        EXPECT_EQ(SentRecords("ACIMOTQU"), QJPropertyVector{Rec("OPTTYP=*ALL ;BRNNBR=0000")});
    }
}

TEST_F(AccountSearch, TheOperatorNarrowsWhatIsLeftOpenAndQueriesAgain)
{
    Open("OPTTYP=QY ;ACTTYP=0 ;BNDFLG=1 ;CCYNBR=10", "1", [](TDriver& m) {
        m.Click("chkBao").Click("chbSTSCON");
        m.Focus("edCltNbr").Type(" 10");
        m.Focus("edACTNAM").Type("   ");
        m.Pick("cbxCCYNBR", "32-美元");
        m.Pick("cbxBrnNbr", "0102-东区营业部");
        m.Click("btnQuery");
    });
    ASSERT_EQ(Queries().size(), 2u);
    EXPECT_EQ(Queries()[1], Rec("OPTTYP=QY ;CLTNBR= 10 ;BRNNBR=0102 ;CCYNBR=32 ;ACTTYP=0 ;CHKAUT=0"));
}

TEST_F(AccountSearch, TheModeAndTheFilterLockTheirConditions)
{
    struct Lock {
        const char* filter;
        const char* mode;
        const char* combo;
        const char* item;
        bool locked;
    } const cases[] = {
        {"OPTTYP=YH ;CCYNBR=10", "0", "cbxCCYNBR", "32-美元", true},
        {"OPTTYP=YH ;CCYNBR=10 ;ISGFLG=NO", "0", "cbxCCYNBR", "32-美元", false},
        {"OPTTYP=YH ;CCYNBR=10 ;ISGFLG=YES", "2", "cbxCCYNBR", "32-美元", true},
        {"OPTTYP=YH ;CCYNBR=10", "1", "cbxCCYNBR", "32-美元", false},
        {"OPTTYP=YH ;BRNNBR=0101", "1", "cbxBrnNbr", "0102-东区营业部", true},
        {"OPTTYP=YH ;BRNNBR=0100", "1", "cbxBrnNbr", "0102-东区营业部", false},
        {"OPTTYP=YH", "2", "cbxItmCod", "10101-现金", true},
        {"OPTTYP=YH", "0", "cbxItmCod", "10101-现金", false},
    };
    for (const Lock& c : cases) {
        SCOPED_TRACE(std::string(c.filter) + " mode " + c.mode + " " + c.combo);
        bool refused = false;
        Open(c.filter, c.mode, [&](TDriver& m) {
            try {
                m.Pick(c.combo, c.item);
            } catch (const DriverError&) {
                refused = true;
            }
        });
        EXPECT_EQ(refused, c.locked);
    }
}

TEST_F(AccountSearch, WithoutAnAccountTypeNothingIsSentAndNothingCanBeChosen)
{
    for (const char* filter : {"", "OPTTYP=ZZ"}) {
        SCOPED_TRACE(filter);
        server_.Reset();
        Reply("ACIMOTQU", kItems);
        const size_t before = BoxTexts().size();
        std::unique_ptr<TSearchAccountABFrm> dialog = Open(filter, "1", [](TDriver& m) { m.Click("btnQuery"); });
        const std::vector<std::string> boxes = BoxTexts();
        EXPECT_EQ(std::vector<std::string>(boxes.begin() + static_cast<long>(before), boxes.end()),
                  std::vector<std::string>(2, "BLSAT01  ;账户类型"));
        EXPECT_TRUE(Queries().empty());
        EXPECT_FALSE(dialog->m_bChosen);
    }
}

TEST_F(AccountSearch, ListsTheAccountsWithTheirBranchAndCurrencyNames)
{
    std::vector<std::string> rows;
    std::string status;
    Open("OPTTYP=QY", "1", [&](TDriver& m) {
        rows = m.Rows("lvAccountList");
        status = m.StatusText();
    });
    EXPECT_EQ(rows, (std::vector<std::string>{"600000001 | 1001 | 甲公司 | 营业部 | 美元 | 22201 | 活期存款",
                                              "600000002 | 1001 | 甲公司保证金 | 东区营业部 | 人民币 | 22201 | 活期存款"}));
    EXPECT_EQ(status, "");
}

TEST_F(AccountSearch, AChoiceHandsBackTheAccountByButtonAndByDoubleClick)
{
    QJIniPlus reply;
    reply.SetProperty("ACBAISQYZ", Rec("ACTNBR=600000001 ;ACTNAM=甲公司 ;BRNNBR=0101 ;AVLBAL=1234567.891 ;EXTRA=x"), 0);
    reply.SetValue("ACBAISQYZ", "CCYNBR", " 32 ", 0);
    reply.SetValue("SYCOMRETZ", "ERRCOD", "0000000", 0);
    server_.Reset();
    Reply("ACIMOTQU", kItems);
    CommFixture::Reply("ACBAISQY", Kind::Xml, IniPlusToXml(reply));
    for (bool byButton : {true, false}) {
        SCOPED_TRACE(byButton);
        std::unique_ptr<TSearchAccountABFrm> dialog = Open("OPTTYP=QY", "1", [&](TDriver& m) {
            EXPECT_FALSE(m.IsEnabled("btnAdd"));
            if (byButton)
                m.ClickRow("lvAccountList", 0).Click("btnAdd");
            else
                m.DoubleClickRow("lvAccountList", 0);
        });
        EXPECT_TRUE(dialog->m_bChosen);
        EXPECT_EQ(dialog->m_AccountNo, "600000001");
        EXPECT_EQ(dialog->m_BranchText, "营业部");
        EXPECT_EQ(dialog->m_AccountName, "甲公司");
        EXPECT_EQ(dialog->m_AvailBalance, "1,234,567.89");
        EXPECT_EQ(dialog->m_CurrencySign, "(US$)");
        EXPECT_EQ(dialog->m_CurrencyNo, " 32 ");
        EXPECT_EQ(dialog->m_SelectedRow.GetValue("EXTRA"), "x");
    }
}

TEST_F(AccountSearch, TheClientWindowGivesTheCustomerNumberAndNothingIsSentUntilAQuery)
{
    QJIniPlus client;
    client.SetProperty("CLTINF", Rec("CLTNBR=2002 ;MNGBRN=0101"), 0);
    host_.ScriptClientReply(client);
    std::string shown;
    Open("OPTTYP=QY ;CLTNBR=1001", "1", [&](TDriver& m) {
        m.Click("btnCpyCltNam");
        shown = m.Text("edCltNbr");
    });
    EXPECT_EQ(shown, "2002");
    EXPECT_EQ(Queries().size(), 1u);
    const std::vector<QJIniPlus> windows = ClientWindows();
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows[0].GetSectionCopy("INITPARA"), QJPropertyVector{Rec("CLTTYP=CL")});
    EXPECT_EQ(windows[0].GetSectionCopy("READONLY"), QJPropertyVector{Rec("CLTTYP=N ;MNGBRN=N")});
}

TEST_F(AccountSearch, AFailedQueryKeepsTheListAndItsText)
{
    Open("OPTTYP=QY", "1", [&](TDriver& m) {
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
