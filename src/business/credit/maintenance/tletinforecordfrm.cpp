/*
 * Loads one letter of credit record into an entry window, lets the user change it and sends it
 * back as a modification. Opening writes the record into four panels, lays them out by method code
 * and then queries the data behind the numbers in it; a failure on the way disables the submit
 * button. The pickers and change handlers keep the captions in step with the fields, and also
 * members that later steps read instead of the screen, such as the line's currency, the
 * applicant's branch and the association numbers. Submitting checks the input, collects the panels
 * into one record, uploads the attachments and sends everything in one request. A policy given at
 * construction switches the points in which windows built on this class differ.
 */
#include "business/credit/maintenance/tletinforecordfrm.h"

#include <utility>

#include "business/credit/common/letterdates.h"
#include "business/credit/common/letterfields.h"
#include "business/credit/maintenance/tletinforecordfrm.form.h"
#include "business/guarantee/common/entryfields.h"
#include "business/guarantee/common/guaranteerules.h"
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
#include "host/sc.h"
#include "platform/rtl/tstrings.h"
#include "util/amountconvert.h"
#include "util/qjdatetime.h"

using namespace zq::credit;
using namespace zq::forms;
using zq::business::kFailed;
using zq::business::kNoApplicant;
using zq::guarantee::ReadNumber;
using zq::guarantee::RatioForm;
using zq::guarantee::ShowCaption;

using zq::Decimal;

namespace {

// Submit sends the change only when the mode given to the constructor equals this text exactly,
// including case.
constexpr char kModify[] = "Modify";
// Each height serves twice: as the panel's height when shown, and in LayOutMethod as the room
// handed to the fee panel when that panel is hidden.
constexpr int kCreditLinePanelHeight = 67;
constexpr int kMarginPanelHeight = 65;
// The applicant is looked up while typing only at exactly this length, so a half-typed number
// sends no query.
constexpr std::size_t kClientNumberLength = 4;
// An account text of 20 characters is still checked when the field is left; one of 21 is passed
// over without a query.
constexpr int kLongestAccount = 20;

// A panel hidden takes no room, so that the panels below it move up.
void ShowPanel(TQJPanel* panel, bool shown, int height)
{
    // The height is set outright and not added to, so repeating the call for the same method
    // changes nothing.
    panel->SetVisible(shown);
    panel->SetHeight(shown ? height : 0);
}

// Method "0" uses the credit line, "1" the margin account and "2" both. LayOutMethod relies on
// this test before it turns the first character into a list position, so an empty code never gets
// that far.
bool IsMethod(const std::string& method) { return method == "0" || method == "1" || method == "2"; }

}  // namespace

// Describes the class once, on the first call, and hands out the same description afterwards. The
// names are plain strings tied to members, so the compiler does not notice when a string and the
// name used elsewhere drift apart; a renamed control or handler needs its string looked at too.
const TClassInfo& TLetInfoRecordFrm::Info()
{
    static const auto info =
        TClassInfo::Make<TLetInfoRecordFrm>("TLetInfoRecordFrm", TTemplateFrm::Info(), [](TPublisher& p) {
            using F = TLetInfoRecordFrm;
            p.RegisterField("QJPanel1", &F::QJPanel1);
            p.RegisterField("pn1", &F::pn1);
            p.RegisterField("edBUSNUM", &F::edBUSNUM);
            p.RegisterField("chxMSGTYP", &F::chxMSGTYP);
            p.RegisterField("edCONNUM", &F::edCONNUM);
            p.RegisterField("pn2", &F::pn2);
            p.RegisterField("btnCpyCltNam", &F::btnCpyCltNam);
            p.RegisterField("cbxCRETYP", &F::cbxCRETYP);
            p.RegisterField("cbxCRYNUM", &F::cbxCRYNUM);
            p.RegisterField("dtCONAMT", &F::dtCONAMT);
            p.RegisterField("edCpyCltNbr", &F::edCpyCltNbr);
            p.RegisterField("edAppName", &F::edAppName);
            p.RegisterField("QJguoname", &F::QJguoname);
            p.RegisterField("edFATName", &F::edFATName);
            p.RegisterField("edPeoNum", &F::edPeoNum);
            p.RegisterField("edECSQLT", &F::edECSQLT);
            p.RegisterField("edECSQST", &F::edECSQST);
            p.RegisterField("edCRDLVL", &F::edCRDLVL);
            p.RegisterField("edGRTTYP", &F::edGRTTYP);
            p.RegisterField("edINDUST", &F::edINDUST);
            p.RegisterField("dtStrDte", &F::dtStrDte);
            p.RegisterField("dtEndDte", &F::dtEndDte);
            p.RegisterField("edAPLFST", &F::edAPLFST);
            p.RegisterField("pn3", &F::pn3);
            p.RegisterField("btnQueryCrl", &F::btnQueryCrl);
            p.RegisterField("strEdu", &F::strEdu);
            p.RegisterField("edCrlEnt", &F::edCrlEnt);
            p.RegisterField("pnCrl", &F::pnCrl);
            p.RegisterField("lbCrlAve", &F::lbCrlAve);
            p.RegisterField("Label4", &F::Label4);
            p.RegisterField("lbConTrt", &F::lbConTrt);
            p.RegisterField("dtENTAMT", &F::dtENTAMT);
            p.RegisterField("dtCreditRate", &F::dtCreditRate);
            p.RegisterField("pn4", &F::pn4);
            p.RegisterField("pnCent", &F::pnCent);
            p.RegisterField("SpeedButton8", &F::SpeedButton8);
            p.RegisterField("BHZCom", &F::BHZCom);
            p.RegisterField("BHKYU", &F::BHKYU);
            p.RegisterField("bhkMOE", &F::bhkMOE);
            p.RegisterField("edDBNACT", &F::edDBNACT);
            p.RegisterField("edUsdPps", &F::edUsdPps);
            p.RegisterField("pnbottom", &F::pnbottom);
            p.RegisterField("btnInt", &F::btnInt);
            p.RegisterField("btnHand", &F::btnHand);
            p.RegisterField("strInAct", &F::strInAct);
            p.RegisterField("strOnl", &F::strOnl);
            p.RegisterField("strBal", &F::strBal);
            p.RegisterField("Label1", &F::Label1);
            p.RegisterField("AddBtn", &F::AddBtn);
            p.RegisterField("DeleteBtn", &F::DeleteBtn);
            p.RegisterField("btnOpenBnk", &F::btnOpenBnk);
            p.RegisterField("edFODNUM", &F::edFODNUM);
            p.RegisterField("edITCLTIAC", &F::edITCLTIAC);
            p.RegisterField("lbAttaches", &F::lbAttaches);
            p.RegisterField("edRemarks", &F::edRemarks);
            p.RegisterField("chxFIVCLS", &F::chxFIVCLS);
            p.RegisterField("edOPNBNK", &F::edOPNBNK);
            p.RegisterField("BnkVisible", &F::BnkVisible);
            p.RegisterField("lbSAVDAT", &F::lbSAVDAT);
            p.RegisterField("QJLabel2", &F::QJLabel2);
            p.RegisterField("lbFEERAT", &F::lbFEERAT);
            p.RegisterField("edFODTYP", &F::edFODTYP);
            p.RegisterField("edFODUSR", &F::edFODUSR);
            p.RegisterField("edFODADR", &F::edFODADR);
            p.RegisterField("pnOpenIn", &F::pnOpenIn);
            p.RegisterField("leCRENUM", &F::leCRENUM);
            p.RegisterField("dtOPSDTE", &F::dtOPSDTE);
            p.RegisterField("dtFEEDTE", &F::dtFEEDTE);
            p.RegisterField("leFEEDES", &F::leFEEDES);
            p.RegisterField("medFEEAMT", &F::medFEEAMT);
            p.RegisterField("medMSGAMT", &F::medMSGAMT);
            p.RegisterField("medSUMFEE", &F::medSUMFEE);
            p.RegisterField("pnFirst", &F::pnFirst);
            p.RegisterField("btnOpr", &F::btnOpr);
            p.RegisterField("btnExit", &F::btnExit);
            p.RegisterHandler("chxMSGTYPChange", &F::chxMSGTYPChange);
            p.RegisterHandler("medFEEAMTChange", &F::medFEEAMTChange);
            p.RegisterHandler("medMSGAMTChange", &F::medMSGAMTChange);
            p.RegisterHandler("cbxCRYNUMChange", &F::cbxCRYNUMChange);
            p.RegisterHandler("dtStrDteChange", &F::dtStrDteChange);
            p.RegisterHandler("dtCONAMTExit", &F::dtCONAMTExit);
            p.RegisterHandler("btnCpyCltNamClick", &F::btnCpyCltNamClick);
            p.RegisterHandler("edCpyCltNbrChange", &F::edCpyCltNbrChange);
            p.RegisterHandler("btnQueryCrlClick", &F::btnQueryCrlClick);
            p.RegisterHandler("SpeedButton8Click", &F::SpeedButton8Click);
            p.RegisterHandler("edDBNACTExit", &F::edDBNACTExit);
            p.RegisterHandler("btnHandClick", &F::btnHandClick);
            p.RegisterHandler("edITCLTIACExit", &F::edITCLTIACExit);
            p.RegisterHandler("btnIntClick", &F::btnIntClick);
            p.RegisterHandler("btnOpenBnkClick", &F::btnOpenBnkClick);
            p.RegisterHandler("btnOprClick", &F::btnOprClick);
            p.RegisterHandler("AddBtnClick", &F::AddBtnClick);
            p.RegisterHandler("DeleteBtnClick", &F::DeleteBtnClick);
            p.Constructed(&F::Constructed);
        });
    return *info;
}

// Without a taken record both copies start empty, whatever was passed in. The second copy is made
// from the first, so m_Record has to be declared before m_OrigRecord: members are initialized in
// the order of declaration. The original copy later supplies the stored rate, the business number
// and the association numbers.
TLetInfoRecordFrm::TLetInfoRecordFrm(TComponent* owner, const TLetInfoPolicy& policy, std::string msgType,
                                     const QJProperty& record, bool recordTaken, std::string mode)
    : TTemplateFrm(owner),
      policy_(policy),
      m_strMode(std::move(mode)),
      m_Record(recordTaken ? record : QJProperty()),
      m_OrigRecord(m_Record),
      m_strMsgType(std::move(msgType))
{
    Claim(Info());
}

// Bind is given two published controls, so both must exist by the time this registered step runs.
void TLetInfoRecordFrm::Constructed() { attachments_.Bind(lbAttaches, DeleteBtn); }

// The whole loading runs under one guard: the fields that later steps set (the association
// numbers, the stored attachments) go with the letter, so a loading that stops leaves nothing
// to send.
void TLetInfoRecordFrm::AfterShowInit()
{
    // Tells a failure before the controls were filled and laid out from one in the later queries.
    // In the second case AfterLoading still runs, though the submit button is disabled.
    bool written = false;
    const bool loaded = Guard(*this, FailureInStatus(kFailed), [&] {
        BeforeRecord();
        for (TWinControl* panel : {static_cast<TWinControl*>(pn1), static_cast<TWinControl*>(pn2),
                                   static_cast<TWinControl*>(pn3), static_cast<TWinControl*>(pn4)})
            WriteRecordToControls(panel, m_Record);
        AfterRecord();
        LayOutMethod();
        written = true;
        LoadGuarded();
    });
    if (!loaded)
        btnOpr->SetEnabled(false);
    if (written)
        AfterLoading();
}

// These steps work from controls and record fields that are already filled, so they must follow
// the writing of the record. A step that throws skips the rest, FinishLoading included, and makes
// AfterShowInit disable the submit button.
void TLetInfoRecordFrm::LoadGuarded()
{
    LoadCreditLine();
    LoadFeeAccount();
    LoadMarginAccount();
    LoadBeneficiary();
    LoadOpeningBank();
    LoadApplicant();
    LoadAttachments();
    FinishLoading();
}

// Lays the window out for the method it was opened with, taken from the constructor's argument and
// not from the box. An unknown code leaves the layout and the box as they are.
void TLetInfoRecordFrm::LayOutMethod()
{
    const std::string& method = m_strMsgType;
    if (!IsMethod(method))
        return;
    const bool creditLine = method != "1";
    ShowPanel(pn3, creditLine, kCreditLinePanelHeight);
    ShowPanel(pnCent, method != "0", kMarginPanelHeight);
    // Cleared first, so that the assignment below is a real change of index even when the box
    // already stood at that position.
    chxMSGTYP->SetItemIndex(-1);
    // The code doubles as the position in the list: "2" gives 2. In a list of two items position 2
    // does not exist, and the box is left without a selection.
    const int position = method[0] - '0';
    chxMSGTYP->SetItemIndex(position < chxMSGTYP->Items()->Count() ? position : -1);
    edCRDLVL->SetVisible(creditLine);
    // The fee panel takes over the room of the hidden panel: 65 more for method "0", 67 more for
    // "1". With both panels shown the policy sets a fixed height. The first two cases add to the
    // present height, so a second call would make the panel grow again.
    if (method == "0")
        pnOpenIn->SetHeight(pnOpenIn->Height() + kMarginPanelHeight);
    else if (method == "1")
        pnOpenIn->SetHeight(pnOpenIn->Height() + kCreditLinePanelHeight);
    else
        pnOpenIn->SetHeight(policy_.bothMethodsFeePanelHeight);
    if (!policy_.methodOpensAmounts)
        return;
    if (method == "0") {
        ApplyControlColors(dtENTAMT);
    } else if (method == "1") {
        ApplyControlColors(edUsdPps);
    } else {
        // With both methods the user divides the amount between credit line and margin, so both
        // fields are opened for typing.
        for (TQJMoneyEdit* amount : {edUsdPps, dtENTAMT}) {
            amount->SetReadOnly(false);
            amount->SetColor(clInfoBk);
        }
    }
}

void TLetInfoRecordFrm::LoadCreditLine()
{
    if (IsBlank(edCrlEnt))
        return;
    // A failed look-up hands back the request, so the number sent goes on as the line's.
    const QJProperty line = QueryLetterCreditLine(edCrlEnt, cbxCRYNUM, edCpyCltNbr);
    // An empty number in the answer means there is no line to show: the controls and the
    // remembered line stay untouched.
    if (line.GetValue("CRLBUS").empty())
        return;
    edCrlEnt->SetText(AnsiString(line.GetValue("CRLBUS")));
    lbCrlAve->SetCaption(AnsiString(FormatAmount(line.GetValue("CRLAVE"), 2)));
    lbConTrt->SetCaption(AnsiString(line.GetValue("CONTRT")));
    // Kept so that a later change of the letter's currency can be compared with the line's without
    // another query.
    m_strCreditCcy = line.GetValue("CRYNUM");
    creditLine_ = LineOf(line);
    // A rate matters only between two currencies. A letter and a line both in "10" hide the field;
    // any difference shows it with the rate stored in the letter.
    const bool sameCurrency = m_strCreditCcy == cbxCRYNUM->GetKey().Std();
    dtCreditRate->SetVisible(!sameCurrency);
    if (!sameCurrency)
        dtCreditRate->SetText(AnsiString(m_OrigRecord.GetValue("CRLRAT")));
    // cbxCRYNUMChange takes this panel's visibility as the sign that a line is present.
    pnCrl->SetVisible(true);
}

// Returns the text to show beside the account and fills found with the account's fields, so one
// query serves both the caption and the number or balance a caller needs.
std::string TLetInfoRecordFrm::FeeAccountText(const std::string& account, QJProperty& found)
{
    return QueryAccountInfo(account, found, "QY", "").Std();
}

// Sets the limit that CheckFeeTotal compares with. A pool text that is not empty means the account
// belongs to a capital pool, and the pool's balance then replaces the account's own: with 500 in
// the pool and 80 available on the account, the limit is 500. The returned text is empty when
// there is no pool.
std::string TLetInfoRecordFrm::TakeFeeCeiling(const std::string& account, const QJProperty& found)
{
    // Reset before the query, so that a query that throws does not leave the flag of an earlier
    // account standing.
    m_bPoolQuota = false;
    QJProperty pool;
    const std::string poolText = QueryCapitalPoolRecord(pool, account, "B", "").Std();
    m_bPoolQuota = !poolText.empty();
    m_dFeeLimit = ReadNumber(m_bPoolQuota ? pool.GetValue("CPABAL") : found.GetValue("AVLBAL"));
    return poolText;
}

void TLetInfoRecordFrm::LoadMarginAccount()
{
    if (IsBlank(edDBNACT))
        return;
    QJProperty found;
    ShowCaption(BHZCom, QueryAccountInfo(TrimmedText(edDBNACT), found, "QY", "").Std());
    bhkMOE->SetCaption(AnsiString(found.GetValue("AVLBAL")));
}

// A blank association number names no association: nothing is asked.
void TLetInfoRecordFrm::LoadBeneficiary()
{
    const std::string number = m_OrigRecord.GetValue("FODNUM");
    if (TrimString(number).empty())
        return;
    QJPropertyVector rows;
    SendRecord("LCFODQRY", QJProperty{{"TRSNUM", number}}).GetSection(rows, "LCFODQRYY");
    if (rows.empty())
        return;
    edFODUSR->SetText(AnsiString(rows.front().GetValue("FODUSR")));
    edFODADR->SetText(AnsiString(rows.front().GetValue("FODADR")));
    edFODUSR->SetVisible(true);
    edFODADR->SetVisible(true);
    // Taken from the row that was found, not from the number asked for. Submit sends this member
    // as the association number, so it must change together with the name and address shown.
    m_strFodNum = rows.front().GetValue("TRSNUM");
}

void TLetInfoRecordFrm::LoadOpeningBank()
{
    const std::string number = m_OrigRecord.GetValue("OPNBNK");
    if (TrimString(number).empty())
        return;
    QJPropertyVector rows;
    SendRecord("LCBAKQRY", QJProperty{{"CERNUM", number}}).GetSection(rows, "LCBAKQRYY");
    if (rows.empty())
        return;
    lbSAVDAT->SetCaption(AnsiString(rows.front().GetValue("SAVDAT")));
    lbFEERAT->SetCaption(AnsiString(rows.front().GetValue("FEERAT")));
    // Kept for Submit in the same way as the beneficiary's number; when no row is found, neither
    // this nor the captions are touched.
    m_strBankNum = rows.front().GetValue("CERNUM");
    BnkVisible->SetVisible(true);
}

// A number of blanks is a number to ask for.
void TLetInfoRecordFrm::LoadApplicant()
{
    if (edCpyCltNbr->GetText().IsEmpty())
        return;
    const QJPropertyVector found = QueryClientData(*this, edCpyCltNbr->GetText().Std());
    if (found.empty())
        return;
    ShowApplicant(found.front());
    // Filled here because ShowApplicant leaves this field alone: the handler of a typed number
    // uses that method too and does not replace the industry.
    edAPLFST->SetText(AnsiString(TrimString(found.front().GetValue("APLFST"))));
}

void TLetInfoRecordFrm::ShowApplicant(const QJProperty& client)
{
    QJguoname->SetText(AnsiString(zq::guarantee::ClientLocation(client)));
    edAppName->SetText(AnsiString(client.GetValue("CLTNAM")));
    // Pairs each edit with its client field; these values lose their surrounding blanks, while
    // name and location are shown as they come. Another trimmed field needs just one more pair
    // here.
    const std::pair<TQJLabeledEdit*, const char*> trimmed[] = {{edFATName, "FATCLT"}, {edPeoNum, "NAMFLG"},
                                                               {edECSQLT, "ECSQLT"},  {edECSQST, "ECSQST"},
                                                               {edCRDLVL, "CRDLVL"}};
    for (const auto& [edit, field] : trimmed)
        edit->SetText(AnsiString(TrimString(client.GetValue(field))));
}

void TLetInfoRecordFrm::LoadAttachments()
{
    QJPropertyVector rows;
    const std::string business = m_Record.GetValue("BUSNUM");
    // Without a business number nothing is asked, but SetStored below still receives the empty
    // list, so the helper holds no stored files in that case.
    if (!TrimString(business).empty())
        SendRecord("LTSERNUM", QJProperty{{"BUSNUM", business}}).GetSection(rows, "NCOPRATHY");
    attachments_.SetStored(std::move(rows));
    // Done after SetStored, so that the policy has the last word on a button the helper was also
    // given.
    if (!policy_.storedAttachmentsDeletable)
        DeleteBtn->SetEnabled(false);
}

void TLetInfoRecordFrm::DefaultFeeDate()
{
    // The dashes are taken out before parsing. The default fee date is thus the host's accounting
    // date and not the computer's clock.
    const std::string accounting = ReplaceAll(GetHostString("LoginInfo.AccDate"), "-", "");
    dtFEEDTE->SetText(AnsiString(QJDateTime(accounting, false, true).GetDateString()));
}

void TLetInfoRecordFrm::chxMSGTYPChange(TObject*) { ApplyMethod(chxMSGTYP->GetKey().Std()); }

// Follows a change of method in the open window. It repeats the panel switching of LayOutMethod
// but does not resize the fee panel. An unknown method skips the layout, yet the amount is still
// mirrored when the policy asks for it.
void TLetInfoRecordFrm::ApplyMethod(const std::string& method)
{
    if (IsMethod(method)) {
        const bool creditLine = method != "1";
        ShowPanel(pn3, creditLine, kCreditLinePanelHeight);
        ShowPanel(pnCent, method != "0", kMarginPanelHeight);
        edCRDLVL->SetVisible(creditLine);
        if (method == "2") {
            for (TQJMoneyEdit* amount : {edUsdPps, dtENTAMT}) {
                amount->SetReadOnly(false);
                amount->SetColor(clInfoBk);
            }
        }
        // Under this policy the method decides which inputs may not stay empty: the margin account
        // for "1"; for "2" the inputs of both sides together with the beneficiary and the opening
        // bank.
        if (policy_.methodOpensAmounts) {
            if (method == "1")
                edDBNACT->SetCanBeEmpty(false);
            if (method == "2")
                for (TCustomQJEdit* input : {static_cast<TCustomQJEdit*>(edCRDLVL), static_cast<TCustomQJEdit*>(edUsdPps),
                                             static_cast<TCustomQJEdit*>(edDBNACT), static_cast<TCustomQJEdit*>(dtENTAMT),
                                             static_cast<TCustomQJEdit*>(edFODNUM), static_cast<TCustomQJEdit*>(edOPNBNK)})
                    input->SetCanBeEmpty(false);
        } else if (method != "2") {
            // With a single method one amount is locked: the credit line's for "0", the margin's
            // for "1". Method "2" may have opened it before, so both the lock and the colours are
            // put back here.
            TQJMoneyEdit* locked = method == "0" ? dtENTAMT : edUsdPps;
            locked->SetReadOnly(true);
            ApplyControlColors(locked);
        }
    }
    if (policy_.methodOpensAmounts)
        MirrorAmount();
}

// No currency conversion: the currency cannot change where the amount is mirrored.
void TLetInfoRecordFrm::MirrorAmount()
{
    const std::string method = chxMSGTYP->GetKey().Std();
    const std::string amount = RatioForm(ReadNumber(TrimmedText(dtCONAMT)), 2);
    if (method == "0")
        dtENTAMT->SetText(AnsiString(amount));
    else if (method == "1")
        edUsdPps->SetText(AnsiString(amount));
}

void TLetInfoRecordFrm::UpdateFeeTotal()
{
    // Fees of 100 and 20.50 give 120.50. CheckFeeTotal reads the total back from this field, so
    // whichever form the policy picks must stay readable by ReadNumber.
    const std::string total = RatioForm(ReadNumber(medFEEAMT->GetText().Std()) + ReadNumber(medMSGAMT->GetText().Std()), 2);
    medSUMFEE->SetText(AnsiString(policy_.plainFeeTotal ? total : FormatAmount(total, 2)));
}

void TLetInfoRecordFrm::medFEEAMTChange(TObject*) { UpdateFeeTotal(); }

void TLetInfoRecordFrm::medMSGAMTChange(TObject*) { UpdateFeeTotal(); }

void TLetInfoRecordFrm::cbxCRYNUMChange(TObject*)
{
    const std::string currency = cbxCRYNUM->GetKey().Std();
    strEdu->SetCaption(AnsiString(CurrencySuffix(currency)));
    // The rate field follows the currency only while a line is shown with its available amount;
    // without one there is no currency to compare with.
    if (policy_.rateFollowsCurrency && pnCrl->Visible() && !lbCrlAve->Caption().IsEmpty())
        dtCreditRate->SetVisible(currency != m_strCreditCcy);
}

void TLetInfoRecordFrm::dtStrDteChange(TObject*) { CheckApplyDate(*this, dtStrDte); }

// Leaving the amount runs the method change again, which is how a new amount reaches the mirrored
// field. The layout is repeated with the same result.
void TLetInfoRecordFrm::dtCONAMTExit(TObject*) { chxMSGTYPChange(this); }

void TLetInfoRecordFrm::btnCpyCltNamClick(TObject*)
{
    Guard(*this, FailureInStatus(kFailed), [this] {
        // Emptied before the picker opens, so a cancelled choice leaves no applicant, and choosing
        // the same client again is still a change of the text.
        edCpyCltNbr->SetText("");
        const auto client = zq::lookup::PickApplicant();
        if (!client)
            return;
        edCpyCltNbr->SetText(AnsiString(client->GetValue("CLTNBR")));
        // The client window's branch, whatever the profile's change handler kept.
        m_strCpyCltBrn = client->GetValue("MNGBRN");
        if (edCpyCltNbr->GetText().IsEmpty())
            return;
        const QJPropertyVector found = QueryClientData(*this, edCpyCltNbr->GetText().Std());
        if (found.empty())
            return;
        ShowApplicant(found.front());
        // Without this policy a picked client replaces the name and ratings but leaves both
        // industry fields as they were.
        if (!policy_.applicantSearchFillsIndustries)
            return;
        edAPLFST->SetText(AnsiString(TrimString(found.front().GetValue("APLFST"))));
        edINDUST->SetText(AnsiString(TrimString(found.front().GetValue("INDUST"))));
    });
}

void TLetInfoRecordFrm::edCpyCltNbrChange(TObject*)
{
    // Longer and shorter texts are ignored alike, and the applicant shown before stays until a
    // number of the full length is found.
    if (edCpyCltNbr->GetText().Length() != kClientNumberLength)
        return;
    Guard(*this, FailureInBox(kFailed), [this] {
        const QJPropertyVector found = QueryClientData(*this, edCpyCltNbr->GetText().Std());
        if (found.empty())
            return;
        ShowApplicant(found.front());
        // The account pickers search with this branch, so it has to follow the applicant.
        m_strCpyCltBrn = found.front().GetValue("BRNNBR");
    });
}

// Shows the error itself, so callers just return on false. It tests for an empty text, so a number
// made of blanks counts as given.
bool TLetInfoRecordFrm::HasApplicant()
{
    if (!edCpyCltNbr->GetText().IsEmpty())
        return true;
    ShowError(kNoApplicant, "");
    return false;
}

void TLetInfoRecordFrm::btnQueryCrlClick(TObject*)
{
    Guard(*this, FailureInStatus(kFailed), [this] {
        if (!HasApplicant())
            return;
        const std::string currency = cbxCRYNUM->GetKey().Std();
        // A cancelled choice returns before anything is written, so the former line stays
        // complete.
        const auto line = PickCreditLine(currency, edCpyCltNbr->GetText().Std());
        if (!line)
            return;
        edCrlEnt->SetText(AnsiString(line->link));
        lbCrlAve->SetCaption(AnsiString(FormatAmount(line->available, 2)));
        lbConTrt->SetCaption(AnsiString(line->contract));
        for (TControl* shown : {static_cast<TControl*>(lbCrlAve), static_cast<TControl*>(lbConTrt),
                                static_cast<TControl*>(pnCrl), static_cast<TControl*>(Label4)})
            shown->SetVisible(true);
        m_strCreditCcy = line->currency;
        creditLine_ = LineOf(*line);
        // Cleared so that the previous line's rate cannot remain when the query below brings none.
        dtCreditRate->SetText("");
        dtCreditRate->SetVisible(currency != line->currency);
        // Choosing the line the letter already has restores the rate stored with the letter
        // instead of asking for a current one.
        if (policy_.storedRateForOwnLine && edCrlEnt->GetText().Std() == m_OrigRecord.GetValue("CRLENT")) {
            dtCreditRate->SetText(AnsiString(m_OrigRecord.GetValue("CRLRAT")));
            return;
        }
        const std::string rate = QueryCreditRate(*this, currency);
        if (!rate.empty())
            dtCreditRate->SetText(AnsiString(rate));
    });
}

void TLetInfoRecordFrm::SpeedButton8Click(TObject*)
{
    Guard(*this, FailureInBox(kFailed), [this] {
        if (!HasApplicant())
            return;
        // The choice is narrowed by the applicant, the letter's currency and the applicant's
        // branch, which is why an applicant is demanded first.
        const auto account = PickAccount(TLetterAccount::Margin, edCpyCltNbr->GetText().Std(),
                                         cbxCRYNUM->GetKey().Std(), m_strCpyCltBrn);
        if (!account)
            return;
        edDBNACT->SetText(AnsiString(account->number));
        bhkMOE->SetCaption(AnsiString(account->balance));
        if (edDBNACT->GetText().IsEmpty())
            return;
        QJProperty found;
        ShowCaption(BHZCom, QueryAccountInfo(edDBNACT->GetText().Std(), found, "QY", "").Std());
        // The balance from the picker is shown first; under this policy the one from the account
        // query takes its place.
        if (policy_.marginBalanceAsQueried)
            bhkMOE->SetCaption(AnsiString(found.GetValue("AVLBAL")));
    });
}

// The balance goes with the account checked: a failed check leaves none to compare a margin with.
void TLetInfoRecordFrm::edDBNACTExit(TObject*)
{
    Guard(*this, FailureInBox(kFailed), [this] {
        if (!HasApplicant())
            return;
        const std::string number = edDBNACT->GetText().Std();
        // An empty or overlong text returns before the balance is cleared, so the former caption
        // and balance stay.
        if (number.empty() || static_cast<int>(number.size()) > kLongestAccount)
            return;
        bhkMOE->SetCaption("");
        QJProperty found;
        BHZCom->SetCaption(QueryAccountInfo(number, found, "QY", ""));
        // A short code gives way to the account's number.
        edDBNACT->SetText(AnsiString(found.GetValue("ACTNBR")));
        BHZCom->SetVisible(true);
        bhkMOE->SetCaption(AnsiString(found.GetValue("AVLBAL")));
    });
}

void TLetInfoRecordFrm::btnHandClick(TObject*)
{
    Guard(*this, FailureInBox(kFailed), [this] {
        if (!HasApplicant())
            return;
        // The fees are deducted in renminbi.
        const auto account = zq::lookup::PickAccount(
            {.type = "QY", .client = edCpyCltNbr->GetText().Std(), .currency = "10", .branch = m_strCpyCltBrn, .passive = "0"},
            zq::lookup::TAccountLock::Currency);
        if (account)
            TakePickedFeeAccount(account->number);
    });
}

// Unlike CheckFeeAccount, this keeps the number as it was picked and takes only the caption from
// the query.
void TLetInfoRecordFrm::TakePickedFeeAccount(const std::string& number)
{
    edITCLTIAC->SetText(AnsiString(number));
    if (edITCLTIAC->GetText().IsEmpty())
        return;
    QJProperty found;
    ShowCaption(strInAct, FeeAccountText(edITCLTIAC->GetText().Std(), found));
}

void TLetInfoRecordFrm::edITCLTIACExit(TObject*)
{
    Guard(*this, FailureInBox(kFailed), [this] {
        if (!HasApplicant())
            return;
        CheckFeeAccount();
    });
}

void TLetInfoRecordFrm::CheckFeeAccount()
{
    const std::string number = edITCLTIAC->GetText().Std();
    if (number.empty() || static_cast<int>(number.size()) > kLongestAccount)
        return;
    QJProperty found;
    strInAct->SetCaption(AnsiString(FeeAccountText(number, found)));
    // The number in the reply replaces what was typed, so a short code ends up as the full account
    // number, as with the margin account.
    edITCLTIAC->SetText(AnsiString(found.GetValue("ACTNBR")));
    strInAct->SetVisible(true);
}

void TLetInfoRecordFrm::btnIntClick(TObject*)
{
    // Without a number from the picker the former association stays, and Submit goes on sending
    // it.
    if (const auto number = PickBeneficiaryInto(*this, {edFODNUM, edFODUSR, edFODADR}))
        m_strFodNum = *number;
}

void TLetInfoRecordFrm::btnOpenBnkClick(TObject*)
{
    if (const auto number = PickOpeningBankInto(*this, {edOPNBNK, lbSAVDAT, lbFEERAT, BnkVisible}))
        m_strBankNum = *number;
}

// An empty date passes and is never parsed, and the accounting day itself passes as well. Refuse
// is reached only for a later day, because the chain stops at the first condition that holds.
bool TLetInfoRecordFrm::CheckNotAfterAccountingDate(TQJDateTimeEdit* date, const char* message)
{
    const std::string digits = TrimmedText(date);
    return digits.empty() || zq::guarantee::DateOf(digits) <= zq::guarantee::AccountingDate() || Refuse(message, date);
}

bool TLetInfoRecordFrm::CheckFeeTotal()
{
    const Decimal total = ReadNumber(medSUMFEE->GetText().Std());
    // A total equal to the limit is accepted: with a limit of 100.00, 100.00 passes and 100.01 is
    // refused. The limit is the one TakeFeeCeiling last stored, and the pool flag set with it
    // picks the message.
    if (!(total > m_dFeeLimit))
        return true;
    if (m_bPoolQuota)
        return Refuse("手续费总额[" + RatioForm(total, 2) + "]不能大于账户资金池额度!");
    return Refuse("手续费总额不能大于账户可用额度!");
}

void TLetInfoRecordFrm::btnOprClick(TObject*)
{
    Guard(*this, FailureInStatus(kFailed), [this] { Submit(); });
}

// Every check is made and every new file read before the first upload.
void TLetInfoRecordFrm::Submit()
{
    TWinControl* const panels[] = {pn1, pn2, pn3, pn4};
    for (TWinControl* panel : panels)
        CheckInputs(panel, true);
    // This check runs before the panels are collected and CheckRecord after it, so a rule that
    // needs the collected values belongs in the second.
    if (!CheckBeforeRecord())
        return;
    QJProperty record;
    for (TWinControl* panel : panels)
        if (!ReadControlsToRecord(panel, record, true))
            return;
    if (!CheckRecord(record))
        return;
    SetStatusText("NC2PS02");
    QJIniPlus request;
    // The upload comes before the request is sent because its result travels inside that request.
    TLetterAttachments::AddTo(request, attachments_.Upload());
    SetStatusText(policy_.submit.sending);
    if (m_strMode != kModify)
        return;
    // Replaces whatever the panels supplied with the number of the record the window was opened
    // for.
    if (policy_.submit.rowBusinessNumber)
        record["BUSNUM"] = m_OrigRecord.GetValue("BUSNUM");
    // The numbers remembered from loading or from the pickers are sent, not the texts shown in the
    // two fields.
    if (policy_.submit.associations) {
        record["OPNBNK"] = m_strBankNum;
        record["FODNUM"] = m_strFodNum;
    }
    // Set after the panels were read, so the rate field's text has the last word over a value
    // collected under the same name.
    record["CRLRAT"] = dtCreditRate->GetText().Std();
    record["OPRTYP"] = policy_.submit.operation;
    request.SetProperty("LTMNTOPRX", record, 0);
    // If this throws, the guard in btnOprClick reports it, and the lines below are skipped: the
    // window stays open with the user's input.
    SendRequest("LTMNTOPR", request);
    SetStatusText(policy_.submit.sentStatus);
    ShowInfo(policy_.submit.sentBox, "");
    // Ends the modal window with mrOk, by which the caller can tell a sent change from a window
    // that was merely closed.
    SetModalResult(mrOk);
}

void TLetInfoRecordFrm::AddBtnClick(TObject*) { attachments_.Add(this); }

void TLetInfoRecordFrm::DeleteBtnClick(TObject*) { attachments_.RemoveSelected(); }
