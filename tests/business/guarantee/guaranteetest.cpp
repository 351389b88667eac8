/*
 * Sets up the simulated host and the operator's moves that the guarantee window tests share. The
 * fixture's constructor loads the parameter tables, the accounting date and the item list, so that
 * they are in place before a test body creates its window. Modal windows run through InModal,
 * which queues the operator's action before ShowModal blocks; answers of the client window are
 * scripted beforehand and its requests read back afterwards as pairs. The expected list texts
 * repeat codes and names of the parameter tables, so the two have to change together.
 */
#include "business/guarantee/guaranteetest.h"

#include <utility>

#include "business/guarantee/issue/tzqletmaninfo.h"
#include "core/keyvaluetext.h"
#include "forms/ttemplatefrm.h"
#include "host/sc.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tapplication.h"
#include "platform/win/codepage.h"
#include "platform/win/keys.h"

namespace zq::test {
namespace {

// The guarantee's codes, with those the shared pickers name.
std::string Parameters()
{
    return Parameter("ACTRSSTS", {{"0", "正常"}, {"1", "待审批"}, {"2", "审批退回"}, {"3", "待复核"}, {"4", "复核退回"},
                                  {"5", "已复核"}}) +
           Parameter("ACBHADDT", {{"0", "普通保函"}, {"1", "银行保函"}, {"2", "其他保函"}}) +
           Parameter("ACBHNATU", {{"1", "融资性"}, {"2", "非融资性"}}) +
           Parameter("ACBHBUST", {{"01", "投标保函"}, {"02", "履约保函"}}) +
           Parameter("ACCRYNUM", {{"10", "人民币"}, {"32", "美元"}}) +
           Parameter("LOFIVCLS", {{"1", "正常"}, {"2", "关注"}}) +
           Parameter("LOGRTTYP", {{"1", "信用"}, {"2", "抵押"}}) +
           Parameter("ACBZTYPE", {{"QY03", "活期保证金"}, {"QY05", "协定保证金"}, {"QY12", "定期保证金"}}) +
           Parameter("ACBZLESO", {{"22201", "活期保证金"}, {"22204", "其他保证金"}, {"22205", "一月保证金"},
                                  {"22501", "三月保证金"}, {"22502", "半年保证金"}, {"22503", "一年保证金"},
                                  {"22504", "两月保证金"}, {"24501", "两年保证金"}, {"24502", "三年保证金"},
                                  {"24503", "五年保证金"}}) +
           Parameter("ACBHPODC", {{"201", "一个月"}, {"202", "两个月"}, {"203", "三个月"}, {"206", "六个月"},
                                  {"301", "一年"}, {"302", "两年"}, {"303", "三年"}, {"305", "五年"}}) +
           Parameter("APOPTCOD", {{"NB", "内部账户"}, {"QY", "企业账户"}, {"YH", "银行账户"}}) +
           Parameter("LOSTSCO2", {{"0", "正常"}, {"1", "冻结"}}) +
           Parameter("LOBUSTP1", {{"0030", "保函额度"}, {"0040", "信用证额度"}}) +
           Parameter("LOTRSTYP", {{"A", "占用"}}) +
           Parameter("ACBHOTYP", {{"0", "新增"}, {"1", "变更"}, {"2", "手续费重扣"}, {"3", "五级分类"},
                                  {"4", "提前终止"}, {"9", "其他"}}) +
           Parameter("LETFSTAT", {{"0", "正常"}, {"1", "已终止"}}) +
           Parameter("LETFADVF", {{"0", "未到期"}, {"1", "已到期"}}) +
           Parameter("LETFADST", {{"0", "未终止"}, {"1", "已终止"}}) +
           Parameter("LETFRESF", {{"0", "未改期"}, {"1", "已改期"}}) +
           Parameter("SYSHDLST", {{"0", "未处理"}, {"1", "已处理"}}) +
           Parameter("LETDESTP", {{"01", "保证金解冻"}, {"02", "手续费计提"}}) +
           Parameter("ACBNDFLG", {{"0", "追加保证金"}, {"1", "减少保证金"}});
}

}  // namespace

TDriver& Enter(TDriver& d, std::string_view path, std::string_view text)
{
    // End first puts the caret behind the last character, so Shift+Home selects the whole text
    // wherever the caret stood. An empty text has nothing to type over the selection, hence the
    // Delete key below.
    d.Focus(path).Press(VK_END).Press(VK_HOME, TShiftState{ssShift});
    if (text.empty())
        d.Press(VK_DELETE);
    else
        d.Type(text);
    return d;
}

bool Renders(const TDriver& d, const std::string& text)
{
    return d.Rendering().find(ToUtf8(text)) != std::string::npos;
}

void FillNewGuarantee(TDriver& d)
{
    d.Focus("edConNum").Type("BH2024001");
    d.Pick("cbxBranchNum", "01-投标保函");
    Enter(d, "dtCONAMT", "100000");
    d.Focus("edCpyCltNbr").Type("1001");
    // The range 2024-03-01 to 2025-03-01 spans the accounting date 2024-03-15 set by the fixture,
    // which is also the fee date below; moving that setting means moving these dates.
    d.Focus("dtStrDte").Type("20240301");
    d.Focus("dtEndDte").Type("20250301");
    d.Focus("edITCLTIAC").Type("601010000001");
    d.Focus("dtFeDate").Type("20240315");
    Enter(d, "edQJRat", "0.5");
    d.Pick("cbxGRTTYP", "1-信用");
    d.Pick("cbxOpAssureTyp", "1-正常");
}

// Eight of the ten ACBZLESO entries in the order of that table, each as code, dash and name; 22201
// and 22204 are not among them.
const std::vector<std::string> kQY12Subjects{"22205-一月保证金", "22501-三月保证金", "22502-半年保证金",
                                             "22503-一年保证金", "22504-两月保证金", "24501-两年保证金",
                                             "24502-三年保证金", "24503-五年保证金"};
const std::vector<std::string> kDepositTermItems{"201-一个月", "202-两个月", "203-三个月", "206-六个月",
                                                 "301-一年",   "302-两年",   "303-三年",   "305-五年"};

// An empty string stands for a date left out and must not be a null pointer, as readers test its
// first character. The same 2024-02-29, a leap day, is refused after a start of 1 March and passes
// alone.
const std::vector<TRangeCase> kRangesAtTheQuery{
    {"AnEndTheDayBeforeTheStartIsRefused", "20240301", "20240229", false},
    {"AStartWithoutEndIsRefused", "20240301", "", false},
    {"AnEndAlonePasses", "", "20240229", true},
    {"EqualDatesPass", "20240301", "20240301", true},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// TRangeCase; without it a failing case is printed as raw bytes.
void PrintTo(const TRangeCase& c, std::ostream* os) { *os << c.name; }

namespace {

// Expects eight digits, "20240301" giving "2024-03-01"; with fewer than four, substr throws
// std::out_of_range.
std::string Dashed(const std::string& digits)
{
    return digits.substr(0, 4) + "-" + digits.substr(4, 2) + "-" + digits.substr(6, 2);
}

}  // namespace

std::string WithRange(const std::string& rest, const TRangeCase& c, const char* startKey, const char* endKey)
{
    std::string record = rest;
    // A date left out adds no key at all: with only the end 20240229 the record gains "
    // ;ENDDTE=2024-02-29" and nothing for the start. The separator comes before each key, so rest
    // must not be empty.
    for (const auto& [key, digits] : {std::pair{startKey, c.start}, {endKey, c.end}})
        if (*digits)
            record += std::string(" ;") + key + "=" + Dashed(digits);
    return record;
}

GuaranteeTest::GuaranteeTest() : opener_(Create<TTemplateFrm>(Application))
{
    SetHostTable("SysProp::SysParam", Parameters());
    host_.SetSetting("LoginInfo.AccDate", "2024-03-15");
    ReplyItemList();
}

void GuaranteeTest::ReplyItemList() { Reply("ACIMOTQU", "[ACIMOTQUZ]\r\nITMCOD=22201 ;ITMNAM=活期存款\r\n"); }

// Defined here because the header only forward-declares TTemplateFrm, and destroying the
// unique_ptr to it needs the complete type.
GuaranteeTest::~GuaranteeTest() = default;

int GuaranteeTest::InModal(const std::function<TTemplateFrm*()>& make, const std::function<void(TDriver&)>& action)
{
    const std::unique_ptr<TTemplateFrm> form(make());
    TDriver opener(opener_.get());
    // The action is queued before ShowModal, which returns only once the window has closed.
    // Capturing it by reference works because it runs inside this call.
    opener.InNextModal([&](TDriver& modal) {
        modal.Wait(100);
        action(modal);
    });
    return form->ShowModal();
}

int GuaranteeTest::InEntry(const std::string& mode, const std::function<void(TDriver&)>& action)
{
    return InModal([&] { return Create<TZQLetManInfo>(Application, mode); }, action);
}

void GuaranteeTest::ChooseClient(const std::string& record)
{
    QJIniPlus reply;
    // The chosen client travels as row 0 of "CLTINF"; ChooseNoClient answers with a packet that
    // lacks this section.
    reply.SetProperty("CLTINF", Rec(record), 0);
    host_.ScriptClientReply(reply);
}

void GuaranteeTest::ChooseNoClient() { host_.ScriptClientReply(QJIniPlus()); }

std::vector<GuaranteeTest::TClientWindow> GuaranteeTest::ApplicantWindows(std::size_t n)
{
    return std::vector<TClientWindow>(n, {Rec("CLTTYP=CL"), Rec("CLTTYP=N ;MNGBRN=N")});
}

std::vector<GuaranteeTest::TClientWindow> GuaranteeTest::BankWindows(std::size_t n)
{
    return std::vector<TClientWindow>(n, {Rec("CLTTYP=BK ;MNGBRN=0000"), Rec("CLTTYP=Y ;MNGBRN=Y")});
}

std::vector<GuaranteeTest::TClientWindow> GuaranteeTest::ClientWindows() const
{
    std::vector<TClientWindow> windows;
    // The qualified name reaches the base's list of raw packets; without it the method would call
    // itself endlessly. Both properties are declared inside the loop, so nothing carries over from
    // one packet to the next.
    for (const QJIniPlus& packet : BusinessTest::ClientWindows()) {
        QJProperty initial, readOnly;
        packet.GetProperty(initial, "INITPARA", 0);
        packet.GetProperty(readOnly, "READONLY", 0);
        windows.emplace_back(initial, readOnly);
    }
    return windows;
}

}  // namespace zq::test
