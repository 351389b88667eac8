/*
 * Runs the entry window for documents arriving under a letter of credit, as a payment or as a
 * refusal. SetLetterRecord keeps the letter's row and shows it, and the change handlers then keep
 * amount, rate and computed payment in step while the operator types. The account handlers only
 * fill captions beside the fields. On submit the panels are checked and read into one record, the
 * attachments are uploaded, and their numbers travel with that record in a single request. Most
 * server work runs inside Guard, so a failure is reported and the window stays open.
 */
#include "business/credit/arrival/tzqletterofcaorderhandfrm.h"

#include "business/credit/arrival/tzqletterofcaorderhandfrm.form.h"
#include "business/guarantee/common/guaranteerules.h"
#include "business/lookup/accountqueries.h"
#include "business/lookup/formrequests.h"
#include "business/lookup/pickers.h"
#include "config/sysproperty.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjlistbox.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjspeedbutton.h"
#include "core/stringhelpers.h"
#include "forms/controlscommon.h"
#include "forms/guard.h"
#include "host/messages.h"

using namespace zq::forms;
using zq::guarantee::ReadNumber;

namespace {

// Compared exactly, letter case included, with the mode given to the constructor.
constexpr char kPayment[] = "Pay";
constexpr char kRefusal[] = "RPay";
constexpr char kNoCurrency[] = "请先选择付款币种";
constexpr char kRateFormat[] = "利率格式错误！只允许数字，整数部分最多4位，小数部分8位，请重新输入！";
constexpr char kFailed[] = "新增失败";
// Written with the eight decimals of kRateDecimals, so CheckCrossRateFormat would rewrite it to
// the same text.
constexpr char kSameCurrencyRate[] = "1.00000000";
constexpr int kRateDecimals = 8;
constexpr std::size_t kRateIntegerDigits = 4;
// A longer enterprise account is not looked up when it is typed.
constexpr std::size_t kLongestTypedAccount = 20;
// Amounts are written as the general floating format shows them.
constexpr int kSignificant = 15;

std::string Trimmed(const TCustomQJEdit* edit) { return TrimString(edit->GetText().Std()); }

zq::Decimal NumberOf(const TCustomQJEdit* edit) { return ReadNumber(Trimmed(edit)); }

// True for an empty text as well, since no character speaks against it.
bool AllDigits(const std::string& text)
{
    for (const char c : text)
        if (c < '0' || c > '9')
            return false;
    return true;
}

}  // namespace

const TClassInfo& TZQLetterOfCAOrderHandfrm::Info()
{
    // Built on the first call and kept for the run. Being a function static, it exists whenever
    // another static initialiser asks for it, such as the registration object below.
    static const auto info = TClassInfo::Make<TZQLetterOfCAOrderHandfrm>(
        "TZQLetterOfCAOrderHandfrm", TLetArrivalRecordFrm::Info(), [](TPublisher& p) {
            using F = TZQLetterOfCAOrderHandfrm;
            p.RegisterField("btnPayNumber", &F::btnPayNumber);
            p.RegisterField("lbAttach", &F::lbAttach);
            p.RegisterField("lbAttaches", &F::lbAttaches);
            p.RegisterField("AddBtn", &F::AddBtn);
            p.RegisterField("DeleteBtn", &F::DeleteBtn);
            p.RegisterField("btnOpr", &F::btnOpr);
            p.RegisterHandler("cbxSIGTYPChange", &F::cbxSIGTYPChange);
            p.RegisterHandler("medSIGAMTChange", &F::medSIGAMTChange);
            p.RegisterHandler("medPAYRATChange", &F::medPAYRATChange);
            p.RegisterHandler("medPAYRATExit", &F::medPAYRATExit);
            p.RegisterHandler("cbxPAYNUMChange", &F::cbxPAYNUMChange);
            p.RegisterHandler("btnPayNumberClick", &F::btnPayNumberClick);
            p.RegisterHandler("edPAYACTExit", &F::edPAYACTExit);
            p.RegisterHandler("edPAYACTChange", &F::edPAYACTChange);
            p.RegisterHandler("edACCNBRExit", &F::edACCNBRExit);
            p.RegisterHandler("AddBtnClick", &F::AddBtnClick);
            p.RegisterHandler("DeleteBtnClick", &F::DeleteBtnClick);
            p.RegisterHandler("btnOprClick", &F::btnOprClick);
            p.Constructed(&F::Constructed);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TZQLetterOfCAOrderHandfrm> registered;
}

// Only the refusal mode selects the refusal kind; any other text gives the base the payment kind.
// The base is built before mode_ is set, so the kind has to come from the parameter.
TZQLetterOfCAOrderHandfrm::TZQLetterOfCAOrderHandfrm(TComponent* owner, const std::string& mode)
    : TLetArrivalRecordFrm(owner, mode == kRefusal ? TArrivalKind::Refusal : TArrivalKind::Payment), mode_(mode)
{
    Claim(Info());
}

void TZQLetterOfCAOrderHandfrm::Constructed()
{
    // The code sent later as OPRTYP is fixed here once. A payment keeps the caption it already
    // has; a refusal replaces it.
    if (mode_ == kPayment)
        operation_ = "0";
    if (mode_ == kRefusal) {
        SetCaption("到单拒付新增");
        operation_ = "1";
    }
    // Done here and not in the constructor body, because the list and the button must exist before
    // they are bound.
    attachments_.Bind(lbAttaches, DeleteBtn);
}

void TZQLetterOfCAOrderHandfrm::SetLetterRecord(const QJProperty& record)
{
    // The whole row is kept, since Remaining() reads the amounts from it and not from the edits on
    // the panel.
    letter_ = record;
    WriteRecordToControls(pnl2, letter_);
    // Has to follow the filling of the panel: the contract number edit shows CRENUM of the row,
    // whatever the general copy put there.
    edCONNUM->SetText(AnsiString(letter_.GetValue("CRENUM")));
}

void TZQLetterOfCAOrderHandfrm::AfterShowInit()
{
    // What comes from the letter is locked, and so is the computed payment. The arrival amount
    // also starts locked and is opened by cbxSIGTYPChange once a method is chosen.
    if (mode_ == kPayment || mode_ == kRefusal) {
        // The casts give the list one element type; pointers to different control classes would
        // not deduce to one.
        for (TCustomQJEdit* edit : {static_cast<TCustomQJEdit*>(edBUSNUM), static_cast<TCustomQJEdit*>(edCONNUM),
                                    static_cast<TCustomQJEdit*>(medCONAMT), static_cast<TCustomQJEdit*>(edAPLCLT),
                                    static_cast<TCustomQJEdit*>(medSIGAMT), static_cast<TCustomQJEdit*>(medPAYAMT)})
            edit->SetReadOnly(true);
        cbxCRYNUM->SetReadOnly(true);
    }
    TLetArrivalRecordFrm::AfterShowInit();
}

// With CONAMT 1000 and GETAMT 300 the result is 700. The result is not held at zero, so a GETAMT
// above CONAMT gives a negative number.
zq::Decimal TZQLetterOfCAOrderHandfrm::Remaining() const
{
    return ReadNumber(letter_.GetValue("CONAMT")) - ReadNumber(letter_.GetValue("GETAMT"));
}

void TZQLetterOfCAOrderHandfrm::cbxSIGTYPChange(TObject*)
{
    // Each change starts from an open, empty amount, so nothing typed under the previous method
    // survives. Key "-1" locks it again, "0" proposes everything that is left, and "1" leaves it
    // empty for the operator to type a part.
    medSIGAMT->SetReadOnly(false);
    medSIGAMT->SetText("");
    const std::string method = cbxSIGTYP->GetKey().Std();
    if (method == "-1") {
        medSIGAMT->SetReadOnly(true);
        ApplyControlColors(medSIGAMT);
        return;
    }
    // A plain decimal, never an exponent form, however small or large what is left.
    if (method == "0")
        medSIGAMT->SetText(AnsiString(Remaining().RoundSignificant(kSignificant).ToString()));
    if (method == "0" || method == "1")
        medSIGAMT->SetColor(clInfoBk);
}

void TZQLetterOfCAOrderHandfrm::ComputePayment()
{
    // An amount of 1200 at a rate of 0.85 gives 1020, written as "1020.00". The product is cut to
    // fifteen significant digits first and only then written with two decimals.
    const zq::Decimal payment = NumberOf(medSIGAMT) * NumberOf(medPAYRAT);
    medPAYAMT->SetText(AnsiString(payment.RoundSignificant(kSignificant).ToFixed(2)));
}

void TZQLetterOfCAOrderHandfrm::medSIGAMTChange(TObject*)
{
    // Only the full and the partial method carry an amount to convert; under any other key the
    // payment is left alone.
    const std::string method = cbxSIGTYP->GetKey().Std();
    if (method == "0" || method == "1")
        ComputePayment();
}

void TZQLetterOfCAOrderHandfrm::medPAYRATChange(TObject*)
{
    // A rate means nothing until the payment currency is known. The test for a non-empty text also
    // ends the recursion, because the nested call sees an empty rate and goes straight to the
    // computation.
    if (!Trimmed(medPAYRAT).empty() && cbxPAYNUM->ItemIndex() < 0) {
        // Emptying the rate comes back here and computes the payment from no rate.
        medPAYRAT->SetText("");
        ShowInfo(kNoCurrency, "");
        return;
    }
    ComputePayment();
}

// The answer is not needed here: a refused rate has already been reported and emptied by the check
// itself.
void TZQLetterOfCAOrderHandfrm::medPAYRATExit(TObject*) { CheckCrossRateFormat(); }

bool TZQLetterOfCAOrderHandfrm::CheckCrossRateFormat()
{
    const std::string typed = Trimmed(medPAYRAT);
    if (typed.empty())
        return true;
    // The rate is normalised first and the normalised text is what gets checked. "7.1" becomes
    // "7.10000000" and passes with one integer digit; "12345" becomes "12345.00000000" and is
    // refused for its five.
    const zq::Decimal rate = ReadNumber(typed);
    const std::string written = rate.ToFixed(kRateDecimals);
    // When this alters the text, medPAYRATChange runs and the payment follows the rate as
    // rewritten.
    medPAYRAT->SetText(AnsiString(written));
    const std::string digits = ReplaceAll(written, "-", "");
    const std::size_t point = digits.find('.');
    // Without a point, find gives npos and substr takes the whole text as the integer part.
    const std::string integer = digits.substr(0, point);
    const std::string decimals = point == std::string::npos ? "" : digits.substr(point + 1);
    // A rate that is not above zero, a text that is no number among them, converts nothing.
    if (rate.Sign() > 0 && integer.size() <= kRateIntegerDigits &&
        decimals.size() <= static_cast<std::size_t>(kRateDecimals) && AllDigits(integer + decimals))
        return true;
    ShowError(kRateFormat, "");
    medPAYRAT->SetText("");
    return false;
}

void TZQLetterOfCAOrderHandfrm::cbxPAYNUMChange(TObject*)
{
    // Both accounts and their captions go, since an enterprise account is picked for one currency
    // and would not fit the new one.
    edPAYACT->SetText("");
    lbITPayerInAcc->SetCaption("");
    edACCNBR->SetText("");
    lbITPayerInBnk->SetCaption("");
    // Equal currencies need no conversion, so the rate is set to one and locked. Otherwise it is
    // emptied and opened, so a rate typed for another currency is not carried over.
    if (cbxPAYNUM->GetKey() == cbxCRYNUM->GetKey()) {
        medPAYRAT->SetText(kSameCurrencyRate);
        medPAYRAT->SetReadOnly(true);
        ApplyControlColors(medPAYRAT);
    } else {
        medPAYRAT->SetText("");
        medPAYRAT->SetReadOnly(false);
        medPAYRAT->SetColor(clInfoBk);
    }
    ShowPaymentCurrencySign();
}

void TZQLetterOfCAOrderHandfrm::ShowPaymentCurrencySign()
{
    strEdu->SetCaption(AnsiString(CurrencySuffix(cbxPAYNUM->GetKey().Std())));
}

// Asks for the applicant first and the currency second, and stops at the first one absent, so at
// most one box appears.
bool TZQLetterOfCAOrderHandfrm::CanLookUpAccount()
{
    if (Trimmed(edAPLCLT).empty()) {
        ShowInfo("请先填入申请人", "");
        return false;
    }
    if (cbxPAYNUM->ItemIndex() < 0) {
        ShowInfo(kNoCurrency, "");
        return false;
    }
    return true;
}

void TZQLetterOfCAOrderHandfrm::ShowEnterpriseAccount(const std::string& account, const std::string& branch)
{
    // Both queries finish before the caption is written, so an exception from either leaves the
    // old caption standing. The callers run this inside Guard.
    const AnsiString pool = QueryCapitalPool(account, "B", "", branch);
    QJProperty found;
    const AnsiString info = QueryAccountInfo(account, found, "QY", branch);
    lbITPayerInAcc->SetCaption(info + pool);
}

void TZQLetterOfCAOrderHandfrm::btnPayNumberClick(TObject*)
{
    if (!CanLookUpAccount())
        return;
    Guard(*this, ErrorOnly(), [this] {
        const auto account = zq::lookup::PickAccount({.type = "QY",
                                                      .client = edAPLCLT->GetText().Std(),
                                                      .currency = cbxPAYNUM->GetKey().Std(),
                                                      .passive = "0",
                                                      .boundOnly = true},
                                                     zq::lookup::TAccountLock::CurrencyAndItem);
        // Leaving the picker without an account changes nothing in the window.
        if (!account)
            return;
        edPAYACT->SetText(AnsiString(account->number));
        // A picked row knows its branch and passes it on; an account typed by hand goes through
        // edPAYACTExit with an empty one.
        ShowEnterpriseAccount(TrimString(account->number), account->row.GetValue("BRNNBR"));
    });
}

void TZQLetterOfCAOrderHandfrm::edPAYACTExit(TObject*)
{
    if (!CanLookUpAccount())
        return;
    const std::string account = Trimmed(edPAYACT);
    // Twenty characters are still looked up, twenty-one are not.
    if (account.empty() || account.size() > kLongestTypedAccount)
        return;
    Guard(*this, ErrorOnly(), [&] { ShowEnterpriseAccount(account, ""); });
}

void TZQLetterOfCAOrderHandfrm::edPAYACTChange(TObject*)
{
    // The caption goes only when the field is completely empty; during other edits it stays until
    // the next look-up replaces it.
    if (edPAYACT->GetText().IsEmpty())
        lbITPayerInAcc->SetCaption("");
}

void TZQLetterOfCAOrderHandfrm::edACCNBRExit(TObject*)
{
    const std::string account = Trimmed(edACCNBR);
    if (account.empty())
        return;
    // Two flags separate three outcomes. A match fills the caption and returns; an answer without
    // rows reports that the account does not exist; a failed query has been reported by Guard and
    // gets no second message. The last two both empty the field and its caption.
    bool found = false;
    const bool answered = Guard(*this, FailureInStatus("查询失败"), [&] {
        const QJPropertyVector rows =
            QueryRecords(*this, "LGBACQRY", QJProperty{{"BACNBR", account}}, "正在查询中......", "查询成功");
        if (rows.empty())
            return;
        lbITPayerInBnk->SetCaption(AnsiString(BankAccountText(rows.front())));
        found = true;
    });
    if (found)
        return;
    if (answered)
        ShowInfo("账户不存在", "");
    edACCNBR->SetText("");
    lbITPayerInBnk->SetCaption("");
}

void TZQLetterOfCAOrderHandfrm::AddBtnClick(TObject*) { attachments_.Add(this); }

void TZQLetterOfCAOrderHandfrm::DeleteBtnClick(TObject*) { attachments_.RemoveSelected(); }

// With 700 left, a partial arrival may be 699.99 but not 700, while a full one may be 700 or more
// but not 699.99. Other method keys pass this check.
bool TZQLetterOfCAOrderHandfrm::CheckArrivalAmount()
{
    const zq::Decimal remaining = Remaining();
    const zq::Decimal amount = NumberOf(medSIGAMT);
    const std::string method = cbxSIGTYP->GetKey().Std();
    if (method == "1" && !(amount < remaining)) {
        ShowInfo("部分到单的情况下，到单金额必须小于信用证剩余未到单金额", "");
        return true;
    }
    if (method == "0" && amount < remaining) {
        ShowInfo("全额到单的情况下，到单金额必须大于等于信用证剩余未到单金额", "");
        return true;
    }
    return false;
}

void TZQLetterOfCAOrderHandfrm::btnOprClick(TObject*)
{
    Guard(*this, FailureInStatus(kFailed), [this] {
        TWinControl* const panels[] = {pnl2, pnl3, pnl4, pnl5};
        for (TWinControl* panel : panels)
            CheckInputs(panel, true);
        // Leaves only the lambda: the window stays open with everything typed, and nothing has
        // been uploaded or sent.
        if (CheckArrivalAmount())
            return;
        QJProperty record;
        for (TWinControl* panel : panels)
            ReadControlsToRecord(panel, record, true);
        // Set after the panels are read, so the trimmed text of the rate edit is what the record
        // carries.
        record["PAYRAT"] = Trimmed(medPAYRAT);
        SetStatusText("NC2PS02");
        // Every file is read before the first is uploaded.
        QJIniPlus request;
        // Uploading comes before sending because the request has to name the numbers the server
        // gave the files. An exception here means that no entry is sent.
        const QJStringVector numbers = attachments_.Upload();
        zq::credit::TLetterAttachments::AddTo(request, numbers);
        record["ATHFLG"] = numbers.empty() ? "0" : "1";
        SetStatusText("正在查询中...");
        record["OPRTYP"] = operation_;
        record["STATUS"] = "0";
        request.SetProperty("LTSIGOPRX", record, 0);
        SendRequest("LTSIGOPR", request);
        ShowInfo("新增成功", "");
        SetStatusText("新增成功");
        // Reached only when the request went through, so a failure keeps the window open for
        // another attempt.
        SetModalResult(mrOk);
    });
}
