#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "business/credit/credittest.h"
#include "business/credit/issue/tzqletaddinfo.h"
#include "business/guarantee/guaranteetest.h"
#include "forms/createform.h"
#include "platform/win/dialogs.h"
#include "platform/win/keys.h"

namespace zq::test {
namespace {

// A returned letter in dollars on a renminbi credit line, with a margin account.
constexpr char kReturned[] =
    "SERNUM=XY0003 ;CONNUM=HT3 ;CRETYP=1 ;CRYNUM=32 ;CONAMT=100000 ;APLCLT=1001 ;GRTTYP=1 ;INDUST=制造业 ;"
    "OPNDTE=2026-03-01 ;ENDDTE=2026-09-01 ;CRLENT=E01 ;ENTAMT=1000 ;DBNACT=601010000002 ;BNDAMT=500 ;"
    "FEEACT=601010000001 ;FODNUM=FD01 ;FODTYP=设备 ;FIVCLS=1 ;BAKNAM=工商银行 ;OPNBNK=BK01";

constexpr char kClient[] = "[LGCLTQRYY]\r\nCLTNAM=甲公司 ;BRNNBR=0101 ;INDUST=贸易\r\n";
constexpr char kAccount[] = "[ACBAIQUYZ]\r\nACTNBR=601010000001 ;ACTNAM=甲公司 ;OPTTYP=QY01 ;OPTCOD=100 ;"
                            "BRNNBR=0101 ;CCYNBR=10 ;AVLBAL=30000.00\r\n";

class LetterSubmit : public CreditTest {
protected:
    // The returned letter loaded for the method, its look-ups answered; rate empty asks for a
    // reply without one.
    int InReturned(const std::string& method, const std::string& record, const std::function<void(TDriver&)>& action,
                   const std::string& rate = "7.1234", const std::string& stored = "[NCOPRATHY]\r\n")
    {
        Reply("LGCLTQRY", kClient);
        Reply("LOCRLVQY", "[LOCRLCQYZ]\r\nCRLBUS=E01 ;CRLAVE=500000 ;CONTRT=HT-E01 ;CRYNUM=10\r\n");
        Reply("LGEXRQRY", rate.empty() ? "[LGEXRQRYY]\r\n" : "[LGEXRQRYY]\r\nEXGRAT=" + rate + "\r\n");
        Reply("ACBAIQUY", kAccount);
        Reply("LCFODQRY", "[LCFODQRYY]\r\nTRSNUM=FD01 ;FODUSR=乙公司\r\n");
        Reply("LCBAKQRY", "[LCBAKQRYY]\r\nCERNUM=BK01 ;SAVDAT=12 ;FEERAT=0.50\r\n");
        Reply("LTSERNUM", stored);
        return InModal([&] { return CreateForm<TZQLetAddInfo>(method, Rec(record), std::string("Modify")); }, action);
    }

    int InNew(const std::function<void(TDriver&)>& action)
    {
        return InModal([] { return CreateForm<TZQLetAddInfo>(std::string("0"), QJProperty(), std::string("Add")); },
                       action);
    }

};

struct CheckCase {
    const char* name;
    const char* method;
    const char* record;  // what differs from the returned letter
    const char* rate;
    std::function<void(TDriver&)> edit;
    const char* refusal;  // empty: sent
    const char* focus;
};

const CheckCase kChecks[] = {
    {"NoUsedCredit", "0", "", "7.1234", [](TDriver& d) { Enter(d, "dtENTAMT", "0"); }, "占用企业额度必须大于0!",
     "dtENTAMT"},
    {"ALinkNumberWithoutItsLine", "0", "", "7.1234", [](TDriver& d) { Enter(d, "edCrlEnt", "E02"); },
     "占用企业额度必须小于等于额度连接号可用额度!", "dtENTAMT"},
    {"NoRateForAnotherCurrency", "0", "", "", [](TDriver&) {}, "授信汇率", "dtENTAMT"},
    {"ConvertedAboveTheLine", "0", "", "7.1234", [](TDriver& d) { Enter(d, "dtENTAMT", "70200"); },
     "占用企业额度必须小于等于额度连接号可用额度!", "dtENTAMT"},
    {"ConvertedWithinTheLine", "0", "", "7.1234", [](TDriver& d) { Enter(d, "dtENTAMT", "70190"); }, "", ""},
    {"TheLinesCurrencyUnconverted", "0", "CRYNUM=10", "", [](TDriver& d) { Enter(d, "dtENTAMT", "500000"); }, "",
     ""},
    {"NoMargin", "1", "", "7.1234", [](TDriver& d) { Enter(d, "edUsdPps", "0"); }, "保证金金额必须大于0!",
     "edUsdPps"},
    {"MarginAboveTheBalance", "1", "", "7.1234", [](TDriver& d) { Enter(d, "edUsdPps", "30000.01"); },
     "保证金金额必须小于等于保证金账户可用余额!", "edUsdPps"},
    {"MarginOfTheWholeBalance", "1", "", "7.1234", [](TDriver& d) { Enter(d, "edUsdPps", "30000"); }, "", ""},
    {"BothMethodsCheckTheCreditFirst", "2", "", "7.1234",
     [](TDriver& d) {
         Enter(d, "dtENTAMT", "0");
         Enter(d, "edUsdPps", "0");
     },
     "占用企业额度必须大于0!", "dtENTAMT"},
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name; }

class LetterChecks : public LetterSubmit, public testing::WithParamInterface<CheckCase> {};

TEST_P(LetterChecks, RefuseTheUsedCreditOrTheMarginBeforeAnythingIsSent)
{
    const CheckCase& c = GetParam();
    std::string record = kReturned;
    if (*c.record != '\0')
        record += std::string(" ;") + c.record;
    Reply("LTADDROP", "[LTADDROPY]\r\nSERNUM=XY0003\r\n");
    const std::string file = File("单据.txt", 3);
    Choose(file);
    std::string focused;
    const int result = InReturned(c.method, record, [&](TDriver& d) {
        d.Click("AddBtn");
        c.edit(d);
        d.Click("btnOpr");
        focused = d.FocusedName();
    }, c.rate);
    const std::vector<std::string> boxes = BoxTexts();
    if (*c.refusal == '\0') {
        EXPECT_EQ(result, mrOk);
        EXPECT_EQ(Sent("LTADDROP").size(), 1u);
        EXPECT_EQ(server_.Attachments().size(), 1u);
        EXPECT_EQ(boxes, std::vector<std::string>{"信用证新增信息录入再经办成功!"});
        return;
    }
    EXPECT_NE(result, mrOk);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(c.refusal), std::string::npos) << boxes[0];
    EXPECT_EQ(focused, c.focus);
    EXPECT_TRUE(Sent("LTADDROP").empty());
    EXPECT_TRUE(server_.Attachments().empty());
}

INSTANTIATE_TEST_SUITE_P(Credit, LetterChecks, testing::ValuesIn(kChecks),
                         [](const testing::TestParamInfo<CheckCase>& info) { return std::string(info.param.name); });

TEST_F(LetterSubmit, AnEmptyRequiredFieldIsRefusedFirstWithTheFailureStatus)
{
    std::string focused;
    std::string status;
    InReturned("0", kReturned, [&](TDriver& d) {
        Enter(d, "edFODTYP", "");
        d.Click("btnOpr");
        focused = d.FocusedName();
        status = d.StatusText();
    });
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_NE(BoxTexts()[0].find("BLBTP01"), std::string::npos) << BoxTexts()[0];
    EXPECT_EQ(focused, "edFODTYP");
    EXPECT_EQ(status, "操作失败");
    EXPECT_TRUE(Sent("LTADDROP").empty());
}

class LetterFileRead : public LetterSubmit, public testing::WithParamInterface<bool> {};

TEST_P(LetterFileRead, AFileThatCannotBeReadOrGrewTooLargeStopsTheSubmitBeforeAnyUpload)
{
    const bool grown = GetParam();
    const std::string first = File("first.txt", 3);
    const std::string second = File("second.txt", 3);
    Choose(first);
    Choose(second);
    std::string status;
    InReturned("0", kReturned, [&](TDriver& d) {
        d.Click("AddBtn").Click("AddBtn");
        if (grown)
            File("second.txt", 4194305);
        else
            std::filesystem::remove(second);
        d.Click("btnOpr");
        status = d.StatusText();
    });
    EXPECT_EQ(status, "操作失败");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{grown ? "NCPUB56" : "附件读取失败:" + second});
    EXPECT_TRUE(server_.Attachments().empty());
    EXPECT_TRUE(Sent("LTADDROP").empty());
}

INSTANTIATE_TEST_SUITE_P(Credit, LetterFileRead, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Grown" : "Removed"; });

TEST_F(LetterSubmit, AnAddedFileIsRefusedWhenUnreadableTooLargeListedOrOneTooMany)
{
    const std::string missing = host_.Folder() + "/missing.txt";
    const std::string large = File("large.bin", 4194305);
    const std::string limit = File("limit.bin", 4194304);
    const std::string lower = File("a.txt", 1);
    const std::string upper = File("A.TXT", 1);
    for (const std::string& path : {missing, large, limit, lower, upper})
        Choose(path);
    for (int i = 0; i < 9; ++i)
        Choose(File("more" + std::to_string(i) + ".txt", 1));
    std::vector<std::string> listed;
    bool deletable = false;
    InNew([&](TDriver& d) {
        for (int i = 0; i < 14; ++i)
            d.Click("AddBtn");
        listed = d.Rows("lbAttaches");
        deletable = d.IsEnabled("DeleteBtn");
    });
    EXPECT_EQ(listed.size(), 10u);
    EXPECT_EQ(listed[0], limit);
    EXPECT_EQ(listed[1], lower);
    EXPECT_TRUE(deletable);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"附件读取失败:" + missing, "NCPUB56", "NC3AS08",
                                                    "最多只能上传十个文件"}));
}

TEST_F(LetterSubmit, RemovingTheLastAttachmentDisablesRemovalAndWithoutASelectionNothingGoes)
{
    Choose(File("a.txt", 1));
    InNew([](TDriver& d) {
        d.Click("AddBtn");
        d.Click("DeleteBtn");
        EXPECT_EQ(d.Rows("lbAttaches").size(), 1u);
        d.ClickRow("lbAttaches", 0).Click("DeleteBtn");
        EXPECT_TRUE(d.Rows("lbAttaches").empty());
        EXPECT_FALSE(d.IsEnabled("DeleteBtn"));
    });
}

struct DateCase {
    const char* name;
    const char* start;
    const char* end;
    std::vector<std::string> boxes;
    const char* focus;
};

const DateCase kDates[] = {
    {"OpenedAfterTheAccountingDate", "20260317", "", {"开立日期必须小于等于账务日期"}, "dtStrDte"},
    {"OpenedOnTheAccountingDate", "20260316", "", {}, "dtStrDte"},
    {"EndingOnTheAccountingDate", "20260301", "20260316", {"到期日期必须晚于账务日期"}, "dtEndDte"},
    {"EndingTheDayAfter", "20260301", "20260317", {}, "dtEndDte"},
    {"EndingBeforeTheOpening", "20260301", "20260228", {"APPUB03"}, "dtEndDte"},
    {"EndingWithoutAnOpening", "", "20260228", {}, "dtEndDte"},
};

void PrintTo(const DateCase& c, std::ostream* os) { *os << c.name; }

class LetterDates : public LetterSubmit, public testing::WithParamInterface<DateCase> {};

TEST_P(LetterDates, AreHeldAgainstEachOtherAndTheAccountingDate)
{
    const DateCase& c = GetParam();
    std::string focused;
    InNew([&](TDriver& d) {
        if (*c.start != '\0')
            d.Focus("dtStrDte").Type(c.start);
        if (*c.end != '\0')
            d.Focus("dtEndDte").Type(c.end);
        focused = d.FocusedName();
    });
    EXPECT_EQ(BoxTexts(), c.boxes);
    EXPECT_EQ(focused, c.focus);
}

INSTANTIATE_TEST_SUITE_P(Credit, LetterDates, testing::ValuesIn(kDates),
                         [](const testing::TestParamInfo<DateCase>& info) { return std::string(info.param.name); });

TEST_F(LetterSubmit, AnAccountingDateThatIsNoDateIsToldAndTheDateStays)
{
    host_.SetSetting("LoginInfo.AccDate", "2026-13-01");
    std::string shown;
    InNew([&](TDriver& d) {
        d.Focus("dtStrDte").Type("20260301");
        shown = d.Text("dtStrDte");
    });
    ASSERT_EQ(BoxTexts().size(), 1u);
    EXPECT_NE(BoxTexts()[0].find("BLCVT00"), std::string::npos) << BoxTexts()[0];
    EXPECT_EQ(shown, "20260301");
}

TEST_F(LetterSubmit, ANewLetterIsSentWithWhatWasEnteredAndClosesWithItsSerialNumber)
{
    Reply("LGCLTQRY", kClient);
    Reply("LOCRLVQY", "[LOCRLCQYZ]\r\nCRLNUM=L1 ;CRLBUS=E01 ;CRLAVE=500000 ;CONTRT=HT-E01 ;CRYNUM=10\r\n");
    Reply("LGEXRQRY", "[LGEXRQRYY]\r\nEXGRAT=1.0\r\n");
    Reply("ACBAIQUY", kAccount);
    Reply("LCFODQRY", "[LCFODQRYY]\r\nTRSNUM=FD01 ;FODUSR=乙公司 ;FODADR=香港中环1号\r\n");
    Reply("LCBAKQRY", "[LCBAKQRYY]\r\nCERNUM=BK01 ;BAKNAM=工商银行 ;SAVDAT=12 ;FEERAT=0.50\r\n");
    Reply("LTADDOPR", "[LTADDOPRY]\r\nSERNUM=XY0009\r\n");
    std::string serial;
    const int result = InNew([&](TDriver& d) {
        d.Focus("edCONNUM").Type("HT9");
        d.Pick("cbxCRETYP", "1-即期信用证");
        Enter(d, "dtCONAMT", "1000");
        d.Focus("edCpyCltNbr").Type("1001");
        d.Pick("edGRTTYP", "2-抵押");
        d.Focus("dtStrDte").Type("20260301");
        d.Focus("dtEndDte").Type("20260901");
        d.InNextModal([](TDriver& m) { m.ClickRow("lvResult", 0).Click("btnAdd"); });
        d.Click("btnQueryCrl");
        d.Focus("edITCLTIAC").Type("601010000001").Press(VK_TAB);
        d.InNextModal([](TDriver& m) { m.Click("btnQuery").ClickRow("plResult", 0).Click("btnOper"); });
        d.Click("btnInt");
        d.Focus("edFODTYP").Type("设备");
        d.Pick("chxFIVCLS", "1-正常");
        d.InNextModal([](TDriver& m) { m.Click("btnQuery").ClickRow("plResult", 0).Click("btnOper"); });
        d.Click("btnOpenBnk");
        d.Click("btnOpr");
        serial = d.Text("edJIAOYI");
    });
    EXPECT_EQ(result, mrOk);
    EXPECT_EQ(serial, "XY0009");
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"信用证新增信息录入经办成功!"});
    const std::vector<QJIniPlus> sent = Sent("LTADDOPR");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_FALSE(sent[0].IsSectionExist("NCOPRATHY"));
    EXPECT_EQ(SentRecords("LTADDOPR"),
              QJPropertyVector{Rec("MSGTYP=0 ;C_MSGTYP=企业额度 ;CONNUM=HT9 ;CRETYP=1 ;C_CRETYP=即期信用证 ;CRYNUM=10 ;"
                                   "C_CRYNUM=人民币 ;CONAMT=1000.00 ;APLCLT=1001 ;GRTTYP=2 ;C_GRTTYP=抵押 ;INDUST=贸易 ;"
                                   "OPNDTE=2026-03-01 ;ENDDTE=2026-09-01 ;CRLENT=E01 ;ENTAMT=1000.00 ;"
                                   "FEEACT=601010000001 ;FODNUM=FD01 ;FODUSR=乙公司 ;FODADR=香港中环1号 ;FODTYP=设备 ;"
                                   "FIVCLS=1 ;C_FIVCLS=正常 ;BAKNAM=工商银行 ;OPNBNK=BK01 ;CRLRAT=1.0")});
}

}  // namespace
}  // namespace zq::test
