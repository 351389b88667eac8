/*
 * Prepares and cleans up the common ground of the credit form tests. The constructor sets the
 * host's code tables and account date, which must be in place before a form is opened. A test then
 * drives a form through Open, or runs one modally through InModal, and reads the recorded requests
 * with Codes. The other helpers make files, answer file dialogs and probe whether an edit accepts
 * input.
 */
#include "business/credit/credittest.h"

#include <fstream>

#include "business/guarantee/guaranteetest.h"
#include "forms/ttemplatefrm.h"
#include "host/sc.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tapplication.h"
#include "platform/win/dialogs.h"
#include "platform/win/keys.h"

namespace zq::test {
namespace {

// The letters' codes, with those the shared pickers name.
std::string Parameters()
{
    // Each pair is a code and the name the forms show for it. Expected cells and C_ fields in the
    // tests repeat these names, so changing one here breaks them.
    return Parameter("ACXYZSTA", {{"0", "已复核"}, {"1", "待复核"}, {"2", "复核退回"}}) +
           Parameter("ACXYZMSG", {{"0", "企业额度"}, {"1", "保证金"}, {"2", "额度加保证金"}}) +
           Parameter("ACXYZCRE", {{"1", "即期信用证"}, {"2", "远期信用证"}}) +
           Parameter("ACXYZOPR", {{"0", "新增"}, {"1", "提前终止"}, {"2", "手续费重扣"}, {"3", "开证信息录入"},
                                  {"4", "信息变更"}}) +
           Parameter("ISSTAUEO", {{"0", "待开证"}, {"1", "已开证"}, {"2", "部分到单"}, {"3", "已终止"}}) +
           Parameter("ACCRYNUM", {{"10", "人民币"}, {"32", "美元"}}) +
           Parameter("LOFIVCLS", {{"1", "正常"}, {"2", "关注"}}) +
           Parameter("LOGRTTYP", {{"1", "信用"}, {"2", "抵押"}}) +
           Parameter("APOPTCOD", {{"NB", "内部账户"}, {"QY", "企业账户"}, {"YH", "银行账户"}}) +
           Parameter("LOSTSCO2", {{"0", "正常"}, {"1", "冻结"}}) +
           Parameter("LOBUSTP1", {{"0030", "保函额度"}, {"0040", "信用证额度"}}) +
           Parameter("LOTRSTYP", {{"A", "占用"}}) +
           Parameter("ISSTAUEO", {{"0", "未开立"}, {"1", "已开立"}, {"2", "已终止"}}) +
           Parameter("SURVSIGN", {{"0", "存续"}, {"1", "到期"}}) +
           Parameter("LETFSTAT", {{"0", "正常"}, {"1", "待复核"}}) +
           Parameter("LCASTATU", {{"0", "待开证"}, {"1", "已开证"}, {"2", "部分到单"}}) +
           Parameter("LCASMODE", {{"0", "全额到单"}, {"1", "部分到单"}}) +
           Parameter("LOCCTYPE", {{"0", "付款"}, {"1", "拒付"}});
}

}  // namespace

CreditTest::CreditTest() : modalOpener_(Create<TTemplateFrm>(Application))
{
    SetHostTable("SysProp::SysParam", Parameters());
    host_.SetSetting("LoginInfo.AccDate", "2026-03-16");
}

CreditTest::~CreditTest()
{
    // The driver works on the form, so it goes first. The form is deleted only if the watch has
    // not seen it go already, which avoids a second delete.
    driver_.reset();
    if (list_ != nullptr && !watch_.Gone(list_))
        delete list_;
}

// The returned reference belongs to driver_, and a second call would replace it and forget the
// earlier form, so open one form per test this way.
TDriver& CreditTest::Open(TCustomForm* form)
{
    list_ = form;
    watch_.Watch(form);
    driver_ = std::make_unique<TDriver>(form);
    driver_->Wait(100);
    return *driver_;
}

// The action is only registered here and runs once ShowModal has started. It may capture by
// reference, because ShowModal returns before those locals end.
int CreditTest::InModal(const std::function<TTemplateFrm*()>& make, const std::function<void(TDriver&)>& action)
{
    const std::unique_ptr<TTemplateFrm> form(make());
    TDriver opener(modalOpener_.get());
    opener.InNextModal([&](TDriver& modal) {
        modal.Wait(100);
        action(modal);
    });
    return form->ShowModal();
}

std::vector<std::string> CreditTest::Codes() const
{
    std::vector<std::string> codes;
    for (const zq::abi::TComRequest& request : server_.Requests())
        codes.push_back(request.trcode);
    return codes;
}

std::string CreditTest::File(const std::string& name, std::size_t size)
{
    const std::string path = host_.Folder() + "/" + name;
    // The temporary stream closes at the end of this statement, so the file is complete when its
    // path is returned.
    std::ofstream(path, std::ios::binary) << std::string(size, 'x');
    return path;
}

void CreditTest::Choose(const std::string& path)
{
    // Splits at the last forward slash: /tmp/a.txt gives folder /tmp and file a.txt. The path must
    // contain one, as those from File do.
    const std::size_t slash = path.rfind('/');
    FileDialogs().AnswerFileDialog(FileDialogAnswer{path.substr(0, slash), {path.substr(slash + 1)}});
}

// Types a 9 at the start and compares the text, then enters the old value again so that the probe
// leaves the field as it was.
bool Editable(TDriver& d, const char* edit)
{
    // Read once focused: an amount shows its digits bare while it is edited.
    d.Focus(edit);
    const std::string before = d.Text(edit);
    d.Press(VK_HOME).Type("9");
    const bool changed = d.Text(edit) != before;
    Enter(d, edit, before);
    return changed;
}

}  // namespace zq::test
