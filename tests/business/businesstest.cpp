/*
 * Provides the common ground of the business tests: a host with parameter tables and texts,
 * scripted server replies, and readers for what was sent and shown. The constructor sets all this
 * up before a test body runs, and the destructor makes the closing checks. A test therefore fails
 * when it leaves a box unarmed and unread, when a window's strings name no control, or when a
 * request was answered by default. Record texts use " ;" between fields throughout.
 */
#include "business/businesstest.h"

#include "controls/input/tqjstatusbar.h"
#include "core/keyvaluetext.h"
#include "forms/ttemplatefrm.h"
#include "host/sc.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tapplication.h"
#include "platform/win/codepage.h"

#include <algorithm>

namespace zq::test {
namespace {

// Each parameter's first record is the parameter itself; its children are the codes.
constexpr char kSysParam[] =
    "[APOPTCOD]\r\n"
    "PamPamSub=APOPTCOD ;PamPamFat=APOPTCOD ;PamPamPre=0 ;PamPamNam=账户类型\r\n"
    "PamPamSub=NB ;PamPamFat=APOPTCOD ;PamPamPre=1 ;PamPamNam=内部账户\r\n"
    "PamPamSub=QY ;PamPamFat=APOPTCOD ;PamPamPre=2 ;PamPamNam=企业账户\r\n"
    "PamPamSub=XJ ;PamPamFat=APOPTCOD ;PamPamPre=3 ;PamPamNam=现金账户\r\n"
    "PamPamSub=YH ;PamPamFat=APOPTCOD ;PamPamPre=4 ;PamPamNam=银行账户\r\n"
    "[ACCRYNUM]\r\n"
    "PamPamSub=ACCRYNUM ;PamPamFat=ACCRYNUM ;PamPamPre=0 ;PamPamNam=币种\r\n"
    "PamPamSub=10 ;PamPamFat=ACCRYNUM ;PamPamPre=1 ;PamPamNam=人民币\r\n"
    "PamPamSub=32 ;PamPamFat=ACCRYNUM ;PamPamPre=2 ;PamPamNam=美元\r\n"
    "PamPamSub=35 ;PamPamFat=ACCRYNUM ;PamPamPre=3 ;PamPamNam=欧元\r\n"
    "[ACTRSSTS]\r\n"
    "PamPamSub=ACTRSSTS ;PamPamFat=ACTRSSTS ;PamPamPre=0 ;PamPamNam=业务状态\r\n"
    "PamPamSub=1 ;PamPamFat=ACTRSSTS ;PamPamPre=1 ;PamPamNam=待审批\r\n"
    "PamPamSub=3 ;PamPamFat=ACTRSSTS ;PamPamPre=2 ;PamPamNam=已复核 ;PamPamExt=(终)\r\n"
    "[LOSTSCO2]\r\n"
    "PamPamSub=LOSTSCO2 ;PamPamFat=LOSTSCO2 ;PamPamPre=0 ;PamPamNam=记录状态\r\n"
    "PamPamSub=0 ;PamPamFat=LOSTSCO2 ;PamPamPre=1 ;PamPamNam=正常\r\n"
    "PamPamSub=1 ;PamPamFat=LOSTSCO2 ;PamPamPre=2 ;PamPamNam=冻结\r\n"
    "[LOBUSTP1]\r\n"
    "PamPamSub=LOBUSTP1 ;PamPamFat=LOBUSTP1 ;PamPamPre=0 ;PamPamNam=额度类别\r\n"
    "PamPamSub=0030 ;PamPamFat=LOBUSTP1 ;PamPamPre=1 ;PamPamNam=保函额度\r\n"
    "PamPamSub=0040 ;PamPamFat=LOBUSTP1 ;PamPamPre=2 ;PamPamNam=信用证额度\r\n"
    "[LOGRTTYP]\r\n"
    "PamPamSub=LOGRTTYP ;PamPamFat=LOGRTTYP ;PamPamPre=0 ;PamPamNam=担保方式\r\n"
    "PamPamSub=1 ;PamPamFat=LOGRTTYP ;PamPamPre=1 ;PamPamNam=信用\r\n"
    "PamPamSub=2 ;PamPamFat=LOGRTTYP ;PamPamPre=2 ;PamPamNam=抵押\r\n"
    "[LOTRSTYP]\r\n"
    "PamPamSub=LOTRSTYP ;PamPamFat=LOTRSTYP ;PamPamPre=0 ;PamPamNam=交易类型\r\n"
    "PamPamSub=A ;PamPamFat=LOTRSTYP ;PamPamPre=1 ;PamPamNam=占用\r\n";

// Currencies with their statuses (35 is closed) and signs; branches of levels 30 and 20, one of
// them flagged "N".
constexpr char kPubParam[] =
    "[SYCYNO]\r\n"
    "CcyCcyNbr=10 ;CcyCcyCod=CNY ;CcyCcyNam=人民币 ;CcySgnCod=￥ ;CcyStsCod=A\r\n"
    "CcyCcyNbr=32 ;CcyCcyCod=USD ;CcyCcyNam=美元 ;CcySgnCod=$ ;CcyStsCod=A\r\n"
    "CcyCcyNbr=35 ;CcyCcyCod=EUR ;CcyCcyNam=欧元 ;CcySgnCod=EUR ;CcyStsCod=C\r\n"
    "[SYBRNNO]\r\n"
    "BrnBrnNbr=0101 ;BrnBrnNam=营业部 ;BrnBrnLvl=30 ;BrnCurFlg=Y\r\n"
    "BrnBrnNbr=0102 ;BrnBrnNam=东区营业部 ;BrnBrnLvl=30 ;BrnCurFlg=N\r\n"
    "BrnBrnNbr=0100 ;BrnBrnNam=总部 ;BrnBrnLvl=20 ;BrnCurFlg=Y\r\n";

// One entry each for country, province and city, which is what the translation tests look up.
constexpr char kDistrict[] =
    "[CNRCOD]\r\n"
    "CnrCnrCod=CHN ;CnrCnrNam=中国\r\n"
    "[PVCCOD]\r\n"
    "PvcPvcCod=440000 ;PvcPvcNam=广东省\r\n"
    "[CTYCOD]\r\n"
    "CtyCtyCod=440100 ;CtyCtyNam=广州市\r\n";

// The base form's status bar is named by its resource only, so linked from its library here.
const zq::RegisterClass<TQJStatusBar> statusBars;

// Each entry gives the text of one code in English, Simplified Chinese and Traditional Chinese, in
// that order.
LanguageData Texts()
{
    LanguageData data;
    data.AddString("BLCOM04", 5, u8"The server repeats the same page", u8"服务器重复发送同一页", u8"伺服器重複傳送同一頁");
    data.AddString("APPUB06", 5, u8"Available:", u8"可用余额:", u8"可用餘額:");
    data.AddString("APPUB44", 5, u8"Pool available:", u8"资金池可用额度:", u8"資金池可用額度:");
    return data;
}

}  // namespace

// A box counts as expected when it uses up an armed answer. With one answer armed, the count falls
// from 1 to 0 and nothing is noted; if the count is unchanged, the box is remembered as unarmed.
int StrictBoxes::MessageBox(const MessageBoxRequest& box)
{
    // Taken before the base class records the box, so that it is this box's own position in
    // Boxes().
    const std::size_t index = Boxes().size();
    const std::size_t armed = UnusedAnswers();
    const int answer = ScriptedUiSink::MessageBox(box);
    if (UnusedAnswers() == armed)
        unarmed_.push_back(index);
    return answer;
}

// read_ divides the boxes the test has looked at from later ones. With unarmed boxes 0 and 2 and
// read_ at 1, just box 2 is reported.
std::vector<std::string> StrictBoxes::Unseen() const
{
    std::vector<std::string> unseen;
    for (const std::size_t index : unarmed_)
        if (index >= read_)
            unseen.push_back(Boxes()[index].text);
    return unseen;
}

// config_ is built from a library that host_ supplies, so host_ has to exist before it.
BusinessTest::BusinessTest()
    : config_(HostFixture::kAppName, host_.Library("QJCrypt.dll")), boxesScope_(boxes_)
{
    // A global pointer to a member of this fixture; the destructor clears it again.
    zq::SysProperty = &config_;
    host_.SetLanguageData(Texts());
    host_.SetSetting("LoginInfo.BrnNbr", "0101");
    SetHostTable("SysProp::SysParam", kSysParam);
    SetHostTable("SysProp::PubParam", kPubParam);
    SetHostTable("SysProp::District", kDistrict);
}

// Derived fixtures have already deleted their windows in their own destructors when this runs.
// ADD_FAILURE records a problem and goes on, so one run reports all three kinds.
BusinessTest::~BusinessTest()
{
    // The helper window is destroyed while SysProperty is still set.
    opener_.reset();
    for (const std::string& text : boxes_.Unseen())
        ADD_FAILURE() << "a message box was shown that the test neither armed nor read: \"" << ToUtf8(text) << "\"";
    // The host's language data holds no strings for the windows, so each window reports its
    // captions; a report line that names no control is a fault of the strings' reading.
    for (const std::string& line : host_.HostLog())
        if (line.starts_with("Control  property"))
            ADD_FAILURE() << "a window's control strings name no control: " << ToUtf8(line);
    // Prints the whole request, so that the missing reply can be written from the message.
    for (zq::abi::TComRequest request : server_.Requests())
        if (request.byDefault)
            ADD_FAILURE() << request.trcode << " was sent and answered by the server's default: no reply was given "
                          << "for it\n" << ToUtf8(request.sections.SaveToText());
    // Last, because config_ is destroyed right after this body.
    zq::SysProperty = nullptr;
}

void BusinessTest::Reply(const std::string& trcode, const std::string& text, const std::string& key,
                         const std::string& value)
{
    CommFixture::Reply(trcode, Kind::Table, text, key, value);
}

// Models a request that does not get through, in contrast to ServerError, where the server answers
// with an error.
void BusinessTest::FailSend(const std::string& trcode, const std::string& reason)
{
    CommFixture::Reply(trcode, Kind::SendFailure, reason);
}

// An error is an ordinary table reply with a SYCOMRETZ section. The message must not contain " ;",
// which would be read as the start of another field.
void BusinessTest::ServerError(const std::string& trcode, const std::string& code, const std::string& message)
{
    Reply(trcode, "[SYCOMRETZ]\r\nERRCOD=" + code + " ;ERRMSG=" + message + " ;ERRDTL=\r\n");
}

// Returns copies in the order sent, so a result taken earlier does not grow with later requests.
std::vector<QJIniPlus> BusinessTest::Sent(const std::string& trcode) const
{
    std::vector<QJIniPlus> sent;
    for (const zq::abi::TComRequest& request : server_.Requests())
        if (request.trcode == trcode)
            sent.push_back(request.sections);
    return sent;
}

QJPropertyVector BusinessTest::SentRecords(const std::string& trcode) const
{
    QJPropertyVector records;
    for (const QJIniPlus& request : Sent(trcode)) {
        // A fresh record for each request, so no key carries over from the one before. Just the
        // first record of the X section is read.
        QJProperty record;
        request.GetProperty(record, trcode + "X", 0);
        records.push_back(record);
    }
    return records;
}

// An index past the end fails the test but returns an empty record, so the caller's comparison can
// still run without reading out of range.
QJProperty BusinessTest::SentRecord(const std::string& trcode, std::size_t index) const
{
    const QJPropertyVector records = SentRecords(trcode);
    if (index < records.size())
        return records[index];
    ADD_FAILURE() << "no request " << index << " of " << trcode << ": " << records.size() << " were sent";
    return {};
}

QJProperty BusinessTest::LastSentRecord(const std::string& trcode) const
{
    const QJPropertyVector records = SentRecords(trcode);
    if (!records.empty())
        return records.back();
    ADD_FAILURE() << "no request of " << trcode << " was sent";
    return {};
}

// Lists the codes sent after the first few. Of 5 requests, after = 3 leaves the last two; after =
// 9 is cut to 5 and leaves none.
std::vector<std::string> BusinessTest::Codes(std::size_t after) const
{
    std::vector<std::string> codes;
    for (const zq::abi::TComRequest& request : server_.Requests())
        codes.push_back(request.trcode);
    codes.erase(codes.begin(), codes.begin() + static_cast<long>(std::min(after, codes.size())));
    return codes;
}

// Calling this counts as having looked at all boxes shown so far, so the destructor no longer
// reports them. A box shown later is still reported unless it was armed or is read in turn.
std::vector<std::string> BusinessTest::BoxTexts() const
{
    boxes_.MarkRead();
    std::vector<std::string> texts;
    for (const MessageBoxRequest& box : boxes_.Boxes())
        texts.push_back(box.text);
    return texts;
}

std::string BusinessTest::LastBox() const
{
    const std::vector<std::string> texts = BoxTexts();
    if (!texts.empty())
        return texts.back();
    ADD_FAILURE() << "no message box was shown";
    return {};
}

// Returns just the boxes raised by the step: with 2 before and 3 after, the last one. Reading the
// count first also marks the earlier boxes as read.
std::vector<std::string> BusinessTest::BoxesOf(const std::function<void()>& step) const
{
    const std::size_t before = BoxTexts().size();
    step();
    const std::vector<std::string> all = BoxTexts();
    return {all.begin() + static_cast<long>(before), all.end()};
}

// Counts the packets to the host that carry an ERRMSG section.
int BusinessTest::ErrorDetailsShown() const
{
    int shown = 0;
    for (const QJIniPlus& packet : host_.CommonPackets())
        shown += packet.IsSectionExist("ERRMSG") ? 1 : 0;
    return shown;
}

// A request for the client window is recognised by having both sections; a packet with just one of
// them is skipped.
std::vector<QJIniPlus> BusinessTest::ClientWindows() const
{
    std::vector<QJIniPlus> windows;
    for (const QJIniPlus& packet : host_.CommonPackets())
        if (packet.IsSectionExist("INITPARA") && packet.IsSectionExist("READONLY"))
            windows.push_back(packet);
    return windows;
}

// Created on first use, for tests that need a driver but have no window of their own to build it
// on.
TTemplateFrm& BusinessTest::Opener()
{
    if (!opener_)
        opener_.reset(Create<TTemplateFrm>(Application));
    return *opener_;
}

// ShowModal blocks, so the action has to be registered first, and the driver stays alive until the
// form has closed. Returns the form's modal result.
int BusinessTest::RunModal(TCustomForm& form, std::function<void(TDriver&)> action)
{
    TDriver d(&Opener());
    d.InNextModal(std::move(action));
    return form.ShowModal();
}

// For dialogs that the called code opens itself, such as a picker function: the step runs it and
// returns when it is done.
void BusinessTest::InNextModal(std::function<void(TDriver&)> action, const std::function<void()>& step)
{
    TDriver d(&Opener());
    d.InNextModal(std::move(action));
    step();
}

// Builds a section in the layout of kSysParam. For name T and the pair A, B it writes a record for
// T itself with PamPamPre=0, then one for code A with PamPamPre=1 and name B.
std::string Parameter(const std::string& name, std::initializer_list<std::pair<const char*, const char*>> codes)
{
    std::string text = "[" + name + "]\r\nPamPamSub=" + name + " ;PamPamFat=" + name + " ;PamPamPre=0 ;PamPamNam=" +
                       name + "\r\n";
    // 0 is taken by the parameter's own record.
    int order = 1;
    for (const auto& [code, codeName] : codes)
        text += std::string("PamPamSub=") + code + " ;PamPamFat=" + name + " ;PamPamPre=" + std::to_string(order++) +
                " ;PamPamNam=" + codeName + "\r\n";
    return text;
}

// Parses a short text into a record: "A=1 ;B=2" gives A the value 1 and B the value 2.
QJProperty Rec(const std::string& text)
{
    QJProperty record;
    ParseKeyValueText(record, text, " ;");
    return record;
}

}  // namespace zq::test

// Prints a record in the form that Rec reads, so a failure message can be compared with the text
// in the test. Converted to UTF-8 because names and texts may be Chinese.
void PrintTo(const QJProperty& record, std::ostream* os)
{
    std::string text;
    for (const auto& [key, value] : record)
        text += (text.empty() ? "" : " ;") + key + "=" + value;
    *os << "\"" << zq::ToUtf8(text) << "\"";
}

void PrintTo(const QJString& text, std::ostream* os) { *os << "\"" << zq::ToUtf8(text) << "\""; }
