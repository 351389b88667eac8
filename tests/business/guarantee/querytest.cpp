/*
 * Gives the host its code tables and captions, opens the guarantee query window and feeds it
 * canned server replies. The constructor installs the tables before a window exists; Queried then
 * gives the replies, opens the window, picks the sub-category and clicks the query button, in that
 * order. Again replaces the replies for a further query in the same window, while Cells and
 * LookedUp read back what a list shows and which clients were asked for.
 */
#include "business/guarantee/querytest.h"

#include "business/guarantee/review/tzqletfindfrm.h"
#include "core/stringhelpers.h"
#include "host/sc.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tapplication.h"
#include "support/languagedata.h"

namespace zq::test {
namespace {

std::string Parameters()
{
    return Parameter("LETFSTAT", {{"0", "正常"}, {"1", "已终止"}}) +
           Parameter("ACBHADDT", {{"0", "普通保函"}, {"1", "银行保函"}, {"2", "其他保函"}}) +
           Parameter("ACBHBUST", {{"01", "投标保函"}, {"02", "履约保函"}}) +
           Parameter("ACCRYNUM", {{"10", "人民币"}, {"32", "美元"}}) +
           Parameter("LETFADVF", {{"0", "未到期"}, {"1", "已到期"}}) +
           Parameter("LETFADST", {{"0", "未终止"}, {"1", "提前终止"}}) +
           Parameter("LETFRESF", {{"0", "未改期"}, {"1", "已改期"}}) +
           Parameter("ACBHNATU", {{"1", "融资性"}, {"2", "非融资性"}}) +
           Parameter("LOFIVCLS", {{"1", "正常"}, {"2", "关注"}}) +
           Parameter("LOGRTTYP", {{"1", "信用"}, {"2", "抵押"}}) + Parameter("CIIDTTYP", {{"01", "制造业"}});
}

// The captions of the pane but that of row 07; row 22's holds a dash of its own.
LanguageData Texts()
{
    LanguageData data;
    data.AddString("BLCOM04", 5, u8"The server repeats the same page", u8"服务器重复发送同一页", u8"伺服器重複傳送同一頁");
    data.AddString("LOBKQ28", 5, u8"Fee query failed", u8"手续费查询失败", u8"手續費查詢失敗");
    const char8_t* const captions[] = {
        u8"保函业务编号", u8"保函编号", u8"记录状态", u8"到期标志", u8"提前终止标志", u8"改期标志", nullptr,
        u8"业务子类别", u8"保函性质", u8"保函类型", u8"保函币种", u8"申请人", u8"申请人所在地",
        u8"申请人归属母公司", u8"申请人企业规模", u8"申请人行业", u8"银行保函编号", u8"开立银行客户号",
        u8"系统银行账户", u8"受益人", u8"保函金额", u8"保函用途-说明", u8"备注", u8"开立日期", u8"到期日期",
        u8"终止日期", u8"开立期限", u8"资产五级分类", u8"手续费率", u8"已扣手续费", u8"手续费扣费账户",
        u8"企业额度连接号", u8"占用企业额度", u8"保证金金额", u8"保证金扣费账户", u8"提前终止原因",
        u8"主要担保方式"};
    for (size_t i = 0; i < std::size(captions); ++i) {
        if (captions[i] == nullptr)
            continue;
        // Rows count from 1 with two digits: index 0 gives SUFDA01, 8 gives SUFDA09 and 9 gives
        // SUFDA10. Index 6, the null entry, would be SUFDA07 and gets no text.
        const std::string code = (i < 9 ? "SUFDA0" : "SUFDA") + std::to_string(i + 1);
        data.AddString(code, 5, captions[i], captions[i], captions[i]);
    }
    return data;
}

}  // namespace

// DUESTS is 1 in B001, 1 between spaces in B002 and 11 in B003, so a loose comparison shows up.
// The name stored in B001 differs from the one the look-up gives for client 1001, which tells the
// two sources apart.
const char kThreeGuarantees[] =
    "[LGINFQRYY]\r\n"
    "BUSNUM=B001 ;CONNUM=BH001 ;STATUS=0 ;DUESTS=1 ;ADVSTS=0 ;DLYSTS=1 ;DLYTIM=2 ;BUSCTG=0 ;NATURE=1 ;BUSTYP=01 ;"
    "CRYNUM=10 ;APLCLT=1001 ;APLNAM=旧名 ;APLLOC=广州 ;IDTTYP=01 ;APLPCY=甲集团 ;APLENT=大型 ;APLIDT=贸易 ;"
    "BENFIC=丙公司 ;CONAMT=1234567.5 ;REASON=投标 ;OPNDTE=2024-01-01 ;ENDDTE=2025-01-01 ;PERMTH=12 ;FIVCLS=1 ;"
    "FEERAT=0.5 ;FEESUM=100 ;FEEACT=601010000001 ;CRLENT=E01 ;ENTAMT=5000 ;BNDAMT=2000 ;DBNACT=601010000002 ;"
    "GRTTYP=2\r\n"
    "BUSNUM=B002 ;CONNUM=BH002 ;STATUS=1 ;DUESTS= 1  ;BUSCTG=1 ;BUSTYP=09 ;CRYNUM=99 ;APLNAM=原名 ;OPNBNK=9001 ;"
    "BNKNUM=YH002 ;CONAMT=25000\r\n"
    "BUSNUM=B003 ;CONNUM=BH003 ;STATUS=0 ;DUESTS=11 ;BUSCTG=1 ;CRYNUM=32 ;APLCLT=1002 ;APLNAM=服务器名 ;OPNBNK=9002 ;"
    "CONAMT=8\r\n";

// TOTAMT and BALAMT pair a currency code with an amount, TYPSUM a guarantee type with a number.
// Currency 32 stands in TOTAMT but not in BALAMT.
const char kTotals[] = "[LGINFQRYZ]\r\n"
                       "DUESUM=1 ;UDESUM=2 ;DLYSUM=3 ;TOTAMT=10:1000.00,32:500.00 ;BALAMT=10:800.00 ;TYPSUM=01:2,02:1\r\n";

GuaranteeQueryTest::GuaranteeQueryTest()
{
    SetHostTable("SysProp::SysParam", Parameters());
    host_.SetLanguageData(Texts());
}

GuaranteeQueryTest::~GuaranteeQueryTest()
{
    // The driver was made on the form, so it goes before the form does.
    driver_.reset();
    if (form_ != nullptr && !watch_.Gone(form_))
        delete form_;
}

TDriver& GuaranteeQueryTest::Open()
{
    form_ = Create<TZQLetFindFrm>(Application);
    watch_.Watch(form_);
    driver_ = std::make_unique<TDriver>(form_);
    driver_->Wait(100);
    return *driver_;
}

bool GuaranteeQueryTest::Closed() const { return watch_.Gone(form_); }

void GuaranteeQueryTest::ReplyClients()
{
    // The last two arguments tie a reply to the request with that client number. Client 1002 is
    // answered without a CLTNAM, which is how the look-up comes back without a name.
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=广州甲贸易有限公司\r\n", "CLTNBR", "1001");
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=中国工商银行广州分行\r\n", "CLTNBR", "9001");
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=中国建设银行广州分行\r\n", "CLTNBR", "9002");
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\n", "CLTNBR", "1002");
}

TDriver& GuaranteeQueryTest::Queried(const std::string& category, const std::string& reply)
{
    ReplyClients();
    Reply("LGINFQRY", reply);
    TDriver& d = Open();
    // 0-普通保函 counts as the entry the window opens with, so it is not picked.
    if (category != "0-普通保函")
        d.Pick("cbxCtg", category);
    d.Click("btnQuery");
    return d;
}

void GuaranteeQueryTest::Again(const std::string& reply)
{
    server_.Reset();
    ReplyClients();
    Reply("LGINFQRY", reply);
}

std::vector<std::string> GuaranteeQueryTest::Cells(const TDriver& d, const std::string& list, std::size_t row)
{
    std::vector<std::string> cells;
    // Rows joins the cells of a row with " | ", so a cell holding that text would come apart. A
    // row number past the end makes at() throw.
    for (const QJString& cell : SplitText(d.Rows(list).at(row), " | ", true))
        cells.push_back(cell);
    return cells;
}

std::vector<std::string> GuaranteeQueryTest::LookedUp() const
{
    std::vector<std::string> numbers;
    for (const QJProperty& record : SentRecords("LGCLTQRY"))
        numbers.push_back(record.GetValue("CLTNBR"));
    return numbers;
}

}  // namespace zq::test
