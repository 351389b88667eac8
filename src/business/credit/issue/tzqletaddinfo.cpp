/*
 * Runs the entry window of a letter from loading to submit. Look-ups started by buttons, by a
 * typed client number or by leaving an account field fill the controls and keep the credit line,
 * the applicant's branch and two association numbers in members. Changing the currency or clearing
 * the form discards the credit line, because the submit checks the used credit against it. The
 * submit reads four panels, adds the kept numbers, applies the checks of the guarantee method,
 * uploads the attachments and sends the record.
 */
#include "business/credit/issue/tzqletaddinfo.h"

#include "business/credit/common/letterdates.h"
#include "business/credit/common/letterfields.h"
#include "business/credit/issue/tzqletaddinfo.form.h"
#include "business/guarantee/common/entryfields.h"
#include "business/lookup/accountqueries.h"
#include "business/lookup/formrequests.h"
#include "business/lookup/pickers.h"
#include "business/lookup/windowtexts.h"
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
#include "forms/controlscommon.h"
#include "forms/guard.h"
#include "host/messages.h"
#include "platform/rtl/tstrings.h"
#include "util/amountconvert.h"

using namespace zq::credit;
using zq::guarantee::ShowCaption;
using namespace zq::forms;
using zq::business::kFailed;
using zq::business::kNoApplicant;

namespace {

constexpr char kAdd[] = "Add";
constexpr char kModify[] = "Modify";
constexpr std::size_t kClientNumberLength = 4;
constexpr int kLongestAccount = 20;
constexpr int kConfirmed = 1;

// The panels follow the list's choice, not the record's method.
const TLetterLoading kEntry{.method = TLetterLoading::TMethod::OfTheList,
                            .creditRate = TLetterLoading::TRate::Asked,
                            .attachmentsFirst = false,
                            .applicantBusy = zq::business::kClientQuerying,
                            .applicantDone = zq::business::kClientQueried};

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

// The test reads the parameter because m_sMode is initialised after the base. An "Add" window gets
// an empty record even if the caller passes a filled one. The base keeps kEntry by reference,
// which its static storage allows.
TZQLetAddInfo::TZQLetAddInfo(TComponent* owner, std::string method, const QJProperty& record, const std::string& mode)
    : TLetCreditRecordFrm(owner, mode == kModify ? record : QJProperty(), kEntry, std::move(method)), m_sMode(mode)
{
    Claim(Info());
}

// After the resource, which gives the caption and the clear button of an unknown mode.
void TZQLetAddInfo::Constructed()
{
    // Bind takes the two controls themselves, so it has to follow the resource that fills them.
    attachments_.Bind(lbAttaches, DeleteBtn);
    if (m_sMode == kModify) {
        SetCaption(GetMessageAnsiString("信用证新增管理再经办", true));
        btnClear->SetEnabled(false);
    } else if (m_sMode == kAdd) {
        SetCaption(GetMessageAnsiString("信用证新增管理经办", true));
        btnClear->SetEnabled(true);
    }
}

// A loading that completes lets the letter be sent, also after a clear that loads it again.
void TZQLetAddInfo::AfterShowInit()
{
    // Enabled before the base loads: a failure there calls LoadFailed, which disables the button
    // again. In the reverse order a failed loading would end with the button enabled.
    btnOpr->SetEnabled(true);
    TLetCreditRecordFrm::AfterShowInit();
}

void TZQLetAddInfo::ShowOwnPanels()
{
    if (m_sMode != kAdd)
        return;
    // Dropping to -1 first makes entry 0 a fresh selection even when it was already current. An
    // empty list stays at -1.
    cbxCRYNUM->SetItemIndex(-1);
    cbxCRYNUM->SetItemIndex(cbxCRYNUM->Items()->Count() > 0 ? 0 : -1);
}

void TZQLetAddInfo::Found(TLetterLookUp what, const QJProperty& record)
{
    // These are the starting values from the loading; a later pick replaces them in the same
    // members and label.
    switch (what) {
    case TLetterLookUp::CreditLine:
        creditLine_ = LineOf(record);
        break;
    case TLetterLookUp::MarginAccount:
        bhkMOE->SetCaption(AnsiString(record.GetValue("AVLBAL")));
        break;
    case TLetterLookUp::Beneficiary:
        m_sFodNum = record.GetValue("TRSNUM");
        break;
    case TLetterLookUp::OpeningBank:
        m_sOpnBnk = record.GetValue("CERNUM");
        break;
    }
}

void TZQLetAddInfo::ShowAttachments(const QJPropertyVector& records) { attachments_.SetStored(records); }

void TZQLetAddInfo::LoadFailed() { btnOpr->SetEnabled(false); }

void TZQLetAddInfo::chxMSGTYPChange(TObject*)
{
    const std::string method = chxMSGTYP->GetKey().Std();
    if (method != "0" && method != "1" && method != "2")
        return;
    // Choosing "0" empties the credit entries, "1" the margin entries and "2" both, so the panels
    // about to be shown start blank. The entries of a method left out keep their texts: going from
    // "1" to "0" does not touch edDBNACT.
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
    // The key was tested above, so the false result for an unknown key cannot occur. The rate
    // stays out of sight until a credit line is picked for it.
    ShowMethodPanels(method);
    dtCreditRate->SetVisible(false);
}

// Uses only the first record returned; an unknown client leaves the fields as they were. It has no
// Guard of its own, so both callers run it inside theirs.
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
    Guard(*this, FailureInStatus(kFailed), [this] {
        // Emptied before the picker opens, so a cancelled pick leaves no client number.
        edCpyCltNbr->SetText("");
        const auto client = zq::lookup::PickApplicant();
        if (!client)
            return;
        // Written before m_sAplBrn: should the new text raise edCpyCltNbrChange, the BRNNBR stored
        // there gives way to the picked client's MNGBRN.
        edCpyCltNbr->SetText(AnsiString(client->GetValue("CLTNBR")));
        // The window's branch stays, whatever the client data says.
        m_sAplBrn = client->GetValue("MNGBRN");
        if (!edCpyCltNbr->GetText().IsEmpty())
            FillApplicant();
    });
}

void TZQLetAddInfo::edCpyCltNbrChange(TObject*)
{
    // Looks up only at exactly four characters: "123" and "12345" send nothing, "1234" does.
    if (edCpyCltNbr->GetText().Length() != kClientNumberLength)
        return;
    Guard(*this, FailureInBox(kFailed), [this] {
        if (const auto client = FillApplicant())
            m_sAplBrn = TrimString(client->GetValue("BRNNBR"));
    });
}

void TZQLetAddInfo::btnQueryCrlClick(TObject*)
{
    Guard(*this, FailureInStatus(kFailed), [this] {
        if (IsBlank(edCpyCltNbr)) {
            ShowError(kNoApplicant, "");
            return;
        }
        const std::string currency = cbxCRYNUM->GetKey().Std();
        const auto line = PickCreditLine(currency, edCpyCltNbr->GetText().Std());
        if (!line)
            return;
        edCrlEnt->SetText(AnsiString(line->link));
        ShowCaption(lbCrlAve, FormatAmount(line->available, 2));
        ShowCaption(lbConTrt, line->contract);
        pnCrl->SetVisible(true);
        Label4->SetVisible(true);
        creditLine_ = LineOf(*line);
        // The old rate goes first, so that an empty answer leaves the field blank rather than
        // showing another line's rate. The field is visible only when line and letter differ in
        // currency, though the rate is requested in both cases.
        dtCreditRate->SetText("");
        dtCreditRate->SetVisible(creditLine_->currency != currency);
        const std::string rate = QueryCreditRate(*this, currency);
        if (!rate.empty())
            dtCreditRate->SetText(AnsiString(rate));
        // Comes after edCrlEnt is filled: with method "0" the used credit is copied only when a
        // link number is present.
        dtCONAMTChange(this);
    });
}

void TZQLetAddInfo::PickAccount(TLetterAccount kind)
{
    Guard(*this, FailureInBox(kFailed), [&] {
        if (IsBlank(edCpyCltNbr)) {
            ShowError(kNoApplicant, "");
            return;
        }
        const bool margin = kind == TLetterAccount::Margin;
        // Qualified because the member function of the same name hides the free one.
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
        // QueryAccountInfo returns the description and also fills found, from which the margin
        // balance is read afterwards. The fee account needs no more than its description.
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
    Guard(*this, FailureInBox(kFailed), [&] {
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
        // Runs after the field is rewritten, since with method "1" the margin is blanked while
        // edDBNACT is blank. No amount depends on the fee account.
        if (margin)
            dtCONAMTChange(this);
    });
}

void TZQLetAddInfo::edDBNACTExit(TObject*) { CheckAccount(edDBNACT, BHZCom, true); }

void TZQLetAddInfo::edITCLTIACExit(TObject*) { CheckAccount(edITCLTIAC, strInAct, false); }

void TZQLetAddInfo::btnIntClick(TObject*)
{
    if (const auto number = PickBeneficiaryInto(*this, {edFODNUM, edFODUSR, edFODADR}))
        m_sFodNum = *number;
}

void TZQLetAddInfo::btnOpenBnkClick(TObject*)
{
    if (const auto number = PickOpeningBankInto(*this, {edOPNBNK, lbSAVDAT, lbFEERAT, BnkVisible}))
        m_sOpnBnk = *number;
}

void TZQLetAddInfo::btnClearClick(TObject*)
{
    if (AskConfirm("是否清空所有数据?", "") == kConfirmed)
        ClearForm();
}

// The panel of a guarantee method not in use is hidden, and keeps its texts.
void TZQLetAddInfo::ClearForm()
{
    Guard(*this, FailureInBox(kFailed), [this] {
        for (TWinControl* panel : {static_cast<TWinControl*>(pn1), static_cast<TWinControl*>(pn2),
                                   static_cast<TWinControl*>(pn3), static_cast<TWinControl*>(pn4)})
            ClearInputs(panel);
        for (TQJLabel* label : {BHZCom, strInAct})
            label->SetVisible(false);
        pnCrl->SetVisible(false);
        BnkVisible->SetVisible(false);
        ForgetCreditLine();
        // Loading comes last because it restores starting values, such as the first currency
        // chosen by ShowOwnPanels, which clearing afterwards could wipe.
        AfterShowInit();
    });
}

// The two go together: a rate left behind without its line would still be sent as CRLRAT.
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
    // Method "0" takes the whole amount as used credit, "1" as margin: 500 puts 500 into dtENTAMT
    // or edUsdPps, provided the link number or the margin account is filled in, and a blank
    // otherwise. Method "2" leaves both fields alone, since the amount does not tell how it is
    // split between them.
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
    // With creditLine_ gone, the check at submit cannot measure the used credit against a line
    // found for the previous currency.
    ForgetCreditLine();
}

void TZQLetAddInfo::btnOprClick(TObject*)
{
    Guard(*this, FailureInStatus(kFailed), [this] {
        TWinControl* const panels[] = {pn1, pn2, pn3, pn4};
        // All four panels are checked before any is read. No result is looked at, so only an
        // exception stops the submit here, and Guard reports it in the status.
        for (TWinControl* panel : panels)
            CheckInputs(panel, true);
        QJProperty record;
        for (TWinControl* panel : panels)
            ReadControlsToRecord(panel, record, true);
        // Written after the controls are read, so the kept association numbers win over any value
        // stored under the same keys.
        record["OPNBNK"] = m_sOpnBnk;
        record["FODNUM"] = m_sFodNum;
        record["CRLRAT"] = dtCreditRate->GetText().Std();
        SetStatusText("NC2PS02");
        const std::string method = chxMSGTYP->GetKey().Std();
        // Method "2" passes through both checks. A failed check returns before anything is
        // uploaded and leaves the window open with its entries.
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
        // For a new letter the record thus goes in section "LTADDOPRX" and the reply is read from
        // "LTADDOPRY".
        request.SetProperty(trcode + "X", record, 0);
        SetStatusText("正在录入信用证新增信息...");
        QJPropertyVector reply;
        // An exception here skips the lines below, so the window does not close as if the letter
        // had been accepted.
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

void TZQLetAddInfo::dtStrDteChange(TObject*) { CheckApplyDate(*this, dtStrDte); }

// The end date is checked together with the start date, while a change of the start date checks
// that date alone.
void TZQLetAddInfo::dtEndDteChange(TObject*) { CheckEndDate(*this, dtStrDte, dtEndDte); }
