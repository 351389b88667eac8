#include "business/credit/issue/tzqletaddinfo.h"

#include "business/credit/common/letterfields.h"
#include "business/credit/issue/tzqletaddinfo.form.h"
#include "business/guarantee/common/guaranteerules.h"
#include "business/lookup/accountqueries.h"
#include "business/lookup/formrequests.h"
#include "business/lookup/querypanel.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjlistbox.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjspeedbutton.h"
#include "core/stringhelpers.h"
#include "core/texception.h"
#include "forms/controlscommon.h"
#include "host/commonmodule.h"
#include "host/messages.h"
#include "platform/rtl/tstrings.h"
#include "util/amountconvert.h"

using namespace zq::credit;

namespace {

constexpr char kAdd[] = "Add";
constexpr char kModify[] = "Modify";
constexpr char kFailed[] = "操作失败";
constexpr char kNoApplicant[] = "申请人不能为空";
constexpr std::size_t kClientNumberLength = 4;
constexpr int kLongestAccount = 20;
constexpr int kDateDigits = 8;
constexpr int kConfirmed = 1;

// What a handler does after the error box of its failure.
enum class TAfterError { Nowhere, Box, Status };

template <class Work>
void Guarded(TTemplateFrm& form, TAfterError after, Work work)
{
    try {
        work();
    } catch (const TException& e) {
        ShowError(e.Text(), "");
        if (after == TAfterError::Box)
            ShowInfo(kFailed, "");
        else if (after == TAfterError::Status)
            form.SetStatusText(kFailed);
    }
}

// The error box, then the focus on the field when it can take it.
void Refuse(const std::string& message, TWinControl* field)
{
    ShowError(message, "");
    if (field->CanFocus())
        field->SetFocus();
}

bool Whole(const TCustomQJEdit* date) { return date->GetText().Length() == kDateDigits; }

void ShowCaption(TQJLabel* label, const std::string& caption)
{
    label->SetCaption(AnsiString(caption));
    label->SetVisible(true);
}

// What the submit sends and says, by mode.
struct TLetterSubmit {
    const char* trcode;  // its request section is trcode + "X", its reply section trcode + "Y"
    const char* saved;
};

const TLetterSubmit* SubmitOf(const std::string& mode)
{
    static constexpr TLetterSubmit kNew{.trcode = "LTADDOPR", .saved = "信用证新增信息录入经办成功!"};
    static constexpr TLetterSubmit kAgain{.trcode = "LTADDROP", .saved = "信用证新增信息录入再经办成功!"};
    if (mode == kAdd)
        return &kNew;
    if (mode == kModify)
        return &kAgain;
    return nullptr;
}

}  // namespace

const TClassInfo& TZQLetAddInfo::Info()
{
    static const auto info =
        TClassInfo::Make<TZQLetAddInfo>("TZQLetAddInfo", TLetCreditRecordFrm::Info(), [](TPublisher& p) {
            using F = TZQLetAddInfo;
            p.RegisterField("edCONNUM", &F::edCONNUM);
            p.RegisterField("lbAttaches", &F::lbAttaches);
            p.RegisterField("AddBtn", &F::AddBtn);
            p.RegisterField("DeleteBtn", &F::DeleteBtn);
            p.RegisterField("pnFirst", &F::pnFirst);
            p.RegisterField("btnExit", &F::btnExit);
            p.RegisterField("btnClear", &F::btnClear);
            p.RegisterField("btnOpr", &F::btnOpr);
            p.RegisterHandler("chxMSGTYPChange", &F::chxMSGTYPChange);
            p.RegisterHandler("btnCpyCltNamClick", &F::btnCpyCltNamClick);
            p.RegisterHandler("edCpyCltNbrChange", &F::edCpyCltNbrChange);
            p.RegisterHandler("btnQueryCrlClick", &F::btnQueryCrlClick);
            p.RegisterHandler("SpeedButton8Click", &F::SpeedButton8Click);
            p.RegisterHandler("edDBNACTExit", &F::edDBNACTExit);
            p.RegisterHandler("btnHandClick", &F::btnHandClick);
            p.RegisterHandler("edITCLTIACExit", &F::edITCLTIACExit);
            p.RegisterHandler("btnIntClick", &F::btnIntClick);
            p.RegisterHandler("btnOpenBnkClick", &F::btnOpenBnkClick);
            p.RegisterHandler("btnClearClick", &F::btnClearClick);
            p.RegisterHandler("dtCONAMTChange", &F::dtCONAMTChange);
            p.RegisterHandler("cbxCRYNUMChange", &F::cbxCRYNUMChange);
            p.RegisterHandler("btnOprClick", &F::btnOprClick);
            p.RegisterHandler("AddBtnClick", &F::AddBtnClick);
            p.RegisterHandler("DeleteBtnClick", &F::DeleteBtnClick);
            p.RegisterHandler("dtStrDteChange", &F::dtStrDteChange);
            p.RegisterHandler("dtEndDteChange", &F::dtEndDteChange);
            p.Constructed(&F::Constructed);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TZQLetAddInfo> registered;
}

TZQLetAddInfo::TZQLetAddInfo(TComponent* owner, std::string method, const QJProperty& record, const std::string& mode)
    : TLetCreditRecordFrm(owner, mode == kModify ? record : QJProperty()), m_sMode(mode), m_sMsgTyp(std::move(method))
{
    Claim(Info());
}

// After the resource, which gives the caption and the clear button of an unknown mode.
void TZQLetAddInfo::Constructed()
{
    attachments_.Bind(lbAttaches, DeleteBtn);
    if (m_sMode == kModify) {
        SetCaption(GetMessageAnsiString("信用证新增管理再经办", true));
        btnClear->SetEnabled(false);
    } else if (m_sMode == kAdd) {
        SetCaption(GetMessageAnsiString("信用证新增管理经办", true));
        btnClear->SetEnabled(true);
    }
}

// Writing the record runs the edits' change handlers as typing does: the applicant's number
// looks the applicant up already.
void TZQLetAddInfo::Load()
{
    btnOpr->SetEnabled(true);
    WriteRecord({pn1, pn2, pn3, pn4});
    if (ShowMethodPanels(m_sMsgTyp))
        SelectMethod(m_sMsgTyp);
    if (m_sMode == kAdd) {
        cbxCRYNUM->SetItemIndex(-1);
        cbxCRYNUM->SetItemIndex(cbxCRYNUM->Items()->Count() > 0 ? 0 : -1);
    }
    LoadCreditLine();
    if (!IsBlank(edITCLTIAC))
        LoadAccount(edITCLTIAC, strInAct);
    if (!IsBlank(edDBNACT))
        bhkMOE->SetCaption(AnsiString(LoadAccount(edDBNACT, BHZCom).GetValue("AVLBAL")));
    if (const auto beneficiary = LoadBeneficiary())
        m_sFodNum = beneficiary->GetValue("TRSNUM");
    if (const auto bank = LoadOpeningBank())
        m_sOpnBnk = bank->GetValue("CERNUM");
    LoadApplicant("客户数据查询中", "客户查询成功");
    attachments_.SetStored(LoadAttachments());
    ShowCurrencyLabel();
}

void TZQLetAddInfo::LoadFailed() { btnOpr->SetEnabled(false); }

void TZQLetAddInfo::ShowLineRate(const QJProperty& line)
{
    creditLine_ = LineOf(line);
    // Asked whether the currencies differ or not.
    const std::string rate = QueryCreditRate(*this, cbxCRYNUM->GetKey().Std());
    if (!rate.empty())
        dtCreditRate->SetText(AnsiString(rate));
}

void TZQLetAddInfo::chxMSGTYPChange(TObject*)
{
    const std::string method = chxMSGTYP->GetKey().Std();
    if (method != "0" && method != "1" && method != "2")
        return;
    if (method != "1") {
        edCrlEnt->SetText("");
        dtENTAMT->SetText("");
        pnCrl->SetVisible(false);
    }
    if (method != "0") {
        edUsdPps->SetText("");
        edDBNACT->SetText("");
        BHZCom->SetVisible(false);
    }
    ShowMethodPanels(method);
    dtCreditRate->SetVisible(false);
}

std::optional<QJProperty> TZQLetAddInfo::FillApplicant()
{
    const QJPropertyVector found = QueryClientData(*this, edCpyCltNbr->GetText().Std());
    if (found.empty())
        return std::nullopt;
    ShowApplicant(found.front());
    edINDUST->SetText(AnsiString(TrimString(found.front().GetValue("INDUST"))));
    return found.front();
}

void TZQLetAddInfo::btnCpyCltNamClick(TObject*)
{
    Guarded(*this, TAfterError::Status, [this] {
        edCpyCltNbr->SetText("");
        QJProperty client;
        if (!ShowClientInfo(QJProperty{{"CLTTYP", "CL"}}, client, QJProperty{{"CLTTYP", "N"}, {"MNGBRN", "N"}}))
            return;
        edCpyCltNbr->SetText(AnsiString(client.GetValue("CLTNBR")));
        // The window's branch stays, whatever the client data says.
        m_sAplBrn = client.GetValue("MNGBRN");
        if (!edCpyCltNbr->GetText().IsEmpty())
            FillApplicant();
    });
}

void TZQLetAddInfo::edCpyCltNbrChange(TObject*)
{
    if (edCpyCltNbr->GetText().Length() != kClientNumberLength)
        return;
    Guarded(*this, TAfterError::Box, [this] {
        if (const auto client = FillApplicant())
            m_sAplBrn = TrimString(client->GetValue("BRNNBR"));
    });
}

void TZQLetAddInfo::btnQueryCrlClick(TObject*)
{
    Guarded(*this, TAfterError::Status, [this] {
        if (IsBlank(edCpyCltNbr)) {
            ShowError(kNoApplicant, "");
            return;
        }
        const std::string currency = cbxCRYNUM->GetKey().Std();
        const auto line = PickCreditLine(currency, edCpyCltNbr->GetText().Std());
        if (!line)
            return;
        edCrlEnt->SetText(AnsiString(line->GetValue("CRLBUS")));
        ShowCaption(lbCrlAve, FormatAmount(line->GetValue("CRLAVE"), 2));
        ShowCaption(lbConTrt, line->GetValue("CONTRT"));
        pnCrl->SetVisible(true);
        Label4->SetVisible(true);
        creditLine_ = LineOf(*line);
        dtCreditRate->SetText("");
        dtCreditRate->SetVisible(creditLine_->currency != currency);
        const std::string rate = QueryCreditRate(*this, currency);
        if (!rate.empty())
            dtCreditRate->SetText(AnsiString(rate));
        dtCONAMTChange(this);
    });
}

void TZQLetAddInfo::PickAccount(TLetterAccount kind)
{
    Guarded(*this, TAfterError::Box, [&] {
        if (IsBlank(edCpyCltNbr)) {
            ShowError(kNoApplicant, "");
            return;
        }
        const bool margin = kind == TLetterAccount::Margin;
        const auto account =
            zq::credit::PickAccount(kind, edCpyCltNbr->GetText().Std(), cbxCRYNUM->GetKey().Std(), m_sAplBrn);
        if (!account)
            return;
        TQJLabeledEdit* field = margin ? edDBNACT : edITCLTIAC;
        field->SetText(AnsiString(account->number));
        if (margin)
            bhkMOE->SetCaption(AnsiString(account->balance));
        if (IsBlank(field))
            return;
        QJProperty found;
        ShowCaption(margin ? BHZCom : strInAct, QueryAccountInfo(TrimmedText(field), found, "QY", "").Std());
        if (!margin)
            return;
        bhkMOE->SetCaption(AnsiString(found.GetValue("AVLBAL")));
        dtCONAMTChange(this);
    });
}

void TZQLetAddInfo::SpeedButton8Click(TObject*) { PickAccount(TLetterAccount::Margin); }

void TZQLetAddInfo::btnHandClick(TObject*) { PickAccount(TLetterAccount::Fee); }

void TZQLetAddInfo::CheckAccount(TQJLabeledEdit* field, TQJLabel* label, bool margin)
{
    Guarded(*this, TAfterError::Box, [&] {
        if (IsBlank(edCpyCltNbr)) {
            ShowError(kNoApplicant, "");
            return;
        }
        const std::string number = field->GetText().Std();
        if (number.empty() || static_cast<int>(number.size()) > kLongestAccount)
            return;
        QJProperty account;
        label->SetCaption(QueryAccountInfo(number, account, "QY", ""));
        // A short code gives way to the account's number.
        field->SetText(AnsiString(account.GetValue("ACTNBR")));
        if (margin)
            bhkMOE->SetCaption(AnsiString(account.GetValue("AVLBAL")));
        label->SetVisible(true);
        if (margin)
            dtCONAMTChange(this);
    });
}

void TZQLetAddInfo::edDBNACTExit(TObject*) { CheckAccount(edDBNACT, BHZCom, true); }

void TZQLetAddInfo::edITCLTIACExit(TObject*) { CheckAccount(edITCLTIAC, strInAct, false); }

void TZQLetAddInfo::btnIntClick(TObject*)
{
    Guarded(*this, TAfterError::Box, [this] {
        const auto beneficiary = PickBeneficiary();
        if (!beneficiary)
            return;
        m_sFodNum = beneficiary->GetValue("TRSNUM");
        edFODNUM->SetText(AnsiString(m_sFodNum));
        edFODUSR->SetText(AnsiString(beneficiary->GetValue("FODUSR")));
        edFODADR->SetText(AnsiString(beneficiary->GetValue("FODADR")));
        edFODUSR->SetVisible(true);
        edFODADR->SetVisible(true);
    });
}

void TZQLetAddInfo::btnOpenBnkClick(TObject*)
{
    Guarded(*this, TAfterError::Box, [this] {
        const auto bank = PickBankTerm();
        if (!bank)
            return;
        edOPNBNK->SetText(AnsiString(bank->GetValue("BAKNAM")));
        lbSAVDAT->SetCaption(AnsiString(bank->GetValue("SAVDAT")));
        lbFEERAT->SetCaption(AnsiString(bank->GetValue("FEERAT")));
        m_sOpnBnk = bank->GetValue("CERNUM");
        BnkVisible->SetVisible(true);
    });
}

void TZQLetAddInfo::btnClearClick(TObject*)
{
    if (AskConfirm("是否清空所有数据?", "") == kConfirmed)
        ClearForm();
}

// The panel of a guarantee method not in use is hidden, and keeps its texts.
void TZQLetAddInfo::ClearForm()
{
    Guarded(*this, TAfterError::Box, [this] {
        for (TWinControl* panel : {static_cast<TWinControl*>(pn1), static_cast<TWinControl*>(pn2),
                                   static_cast<TWinControl*>(pn3), static_cast<TWinControl*>(pn4)})
            ClearInputs(panel);
        for (TQJLabel* label : {BHZCom, strInAct})
            label->SetVisible(false);
        pnCrl->SetVisible(false);
        BnkVisible->SetVisible(false);
        ForgetCreditLine();
        AfterShowInit();
    });
}

void TZQLetAddInfo::ForgetCreditLine()
{
    creditLine_.reset();
    dtCreditRate->SetText("");
}

// No currency conversion here: the submit converts with the credit rate.
void TZQLetAddInfo::dtCONAMTChange(TObject*)
{
    const std::string method = chxMSGTYP->GetKey().Std();
    const std::string amount = FormatAmount(dtCONAMT->GetText().Std(), 2);
    if (method == "0")
        dtENTAMT->SetText(AnsiString(IsBlank(edCrlEnt) ? std::string() : amount));
    else if (method == "1")
        edUsdPps->SetText(AnsiString(IsBlank(edDBNACT) ? std::string() : amount));
}

// The margin account, the margin, the credit line and the used credit were chosen in the
// currency that is gone.
void TZQLetAddInfo::cbxCRYNUMChange(TObject*)
{
    ShowCurrencyLabel();
    edDBNACT->SetText("");
    edUsdPps->SetText("");
    BHZCom->SetVisible(false);
    edCrlEnt->SetText("");
    dtENTAMT->SetText("");
    pnCrl->SetVisible(false);
    dtCreditRate->SetVisible(false);
    ForgetCreditLine();
}

void TZQLetAddInfo::btnOprClick(TObject*)
{
    Guarded(*this, TAfterError::Status, [this] {
        TWinControl* const panels[] = {pn1, pn2, pn3, pn4};
        for (TWinControl* panel : panels)
            CheckInputs(panel, true);
        QJProperty record;
        for (TWinControl* panel : panels)
            ReadControlsToRecord(panel, record, true);
        record["OPNBNK"] = m_sOpnBnk;
        record["FODNUM"] = m_sFodNum;
        record["CRLRAT"] = dtCreditRate->GetText().Std();
        SetStatusText("NC2PS02");
        const std::string method = chxMSGTYP->GetKey().Std();
        if ((method == "0" || method == "2") &&
            !CheckCreditUse(creditLine_, edCrlEnt, dtENTAMT, dtCreditRate, cbxCRYNUM->GetKey().Std()))
            return;
        if ((method == "1" || method == "2") && !CheckMarginUse(edUsdPps, bhkMOE))
            return;
        const TLetterSubmit* submit = SubmitOf(m_sMode);
        if (submit == nullptr)
            return;
        // Every check is made and every file read before the first upload.
        QJIniPlus request;
        TLetterAttachments::AddTo(request, attachments_.Upload());
        const std::string trcode = submit->trcode;
        request.SetProperty(trcode + "X", record, 0);
        SetStatusText("正在录入信用证新增信息...");
        QJPropertyVector reply;
        SendRequest(trcode, request).GetSection(reply, trcode + "Y");
        // A reply without a row is still the server's success; the serial number stays as it was.
        if (!reply.empty())
            edJIAOYI->SetText(AnsiString(reply.front().GetValue("SERNUM")));
        SetStatusText(submit->saved);
        ShowInfo(submit->saved, "");
        SetModalResult(mrOk);
    });
}

void TZQLetAddInfo::AddBtnClick(TObject*) { attachments_.Add(this); }

void TZQLetAddInfo::DeleteBtnClick(TObject*) { attachments_.RemoveSelected(); }

// A date is checked once it is whole; an entered date stays as typed.
void TZQLetAddInfo::dtStrDteChange(TObject*)
{
    if (!Whole(dtStrDte) || IsBlank(dtStrDte))
        return;
    Guarded(*this, TAfterError::Nowhere, [this] {
        if (zq::guarantee::DateOf(TrimmedText(dtStrDte)) > zq::guarantee::AccountingDate())
            Refuse("开立日期必须小于等于账务日期", dtStrDte);
    });
}

void TZQLetAddInfo::dtEndDteChange(TObject*)
{
    if (!Whole(dtEndDte))
        return;
    const std::string start = TrimmedText(dtStrDte);
    const std::string end = TrimmedText(dtEndDte);
    if (start.empty() || end.empty())
        return;
    if (!CheckDateRange(dtStrDte, dtEndDte, {.emptyEnd = TEmptyEnd::Passes, .message = "APPUB03"}))
        return;
    Guarded(*this, TAfterError::Nowhere, [&] {
        if (zq::guarantee::DateOf(end) <= zq::guarantee::AccountingDate())
            Refuse("到期日期必须晚于账务日期", dtEndDte);
    });
}
