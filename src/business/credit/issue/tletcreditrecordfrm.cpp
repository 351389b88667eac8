/*
 * Fills a letter's window from its record, then asks the server for what the record only refers
 * to. AfterShowInit runs Load under a guard, and Load first writes the record into four panels,
 * because the look-ups after it take their numbers, names and currency from those controls. A
 * look-up with nothing to ask for is skipped. The credit line, margin account, beneficiary and
 * opening bank found are also passed to Found, and loading_ settles where the method and the rate
 * come from and when the attachments load.
 */
#include "business/credit/issue/tletcreditrecordfrm.h"

#include "business/credit/common/letterfields.h"
#include "business/credit/common/letterlookups.h"
#include "business/credit/issue/tletcreditrecordfrm.form.h"
#include "business/guarantee/common/entryfields.h"
#include "business/lookup/accountqueries.h"
#include "business/lookup/formrequests.h"
#include "business/lookup/windowtexts.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjmoneyedit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjspeedbutton.h"
#include "core/stringhelpers.h"
#include "forms/controlscommon.h"
#include "forms/guard.h"
#include "platform/rtl/tstrings.h"
#include "util/amountconvert.h"

using namespace zq::credit;
using namespace zq::forms;
using zq::guarantee::ShowCaption;

namespace {

// The heights the panels get back when shown: hiding sets the height to 0, so the former one
// cannot be read from the panel again.
constexpr int kCreditLinePanelHeight = 67;
constexpr int kMarginPanelHeight = 65;

// A panel hidden takes no room, so that the panels below it move up.
void ShowPanel(TQJPanel* panel, bool shown, int height)
{
    panel->SetVisible(shown);
    panel->SetHeight(shown ? height : 0);
}

}  // namespace

const TClassInfo& TLetCreditRecordFrm::Info()
{
    static const auto info =
        TClassInfo::Make<TLetCreditRecordFrm>("TLetCreditRecordFrm", TTemplateFrm::Info(), [](TPublisher& p) {
            using F = TLetCreditRecordFrm;
            p.RegisterField("QJPanel1", &F::QJPanel1);
            p.RegisterField("pn1", &F::pn1);
            p.RegisterField("edJIAOYI", &F::edJIAOYI);
            p.RegisterField("chxMSGTYP", &F::chxMSGTYP);
            p.RegisterField("pn2", &F::pn2);
            p.RegisterField("cbxCRETYP", &F::cbxCRETYP);
            p.RegisterField("cbxCRYNUM", &F::cbxCRYNUM);
            p.RegisterField("dtCONAMT", &F::dtCONAMT);
            p.RegisterField("edCpyCltNbr", &F::edCpyCltNbr);
            p.RegisterField("btnCpyCltNam", &F::btnCpyCltNam);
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
            p.RegisterField("edCrlEnt", &F::edCrlEnt);
            p.RegisterField("btnQueryCrl", &F::btnQueryCrl);
            p.RegisterField("pnCrl", &F::pnCrl);
            p.RegisterField("lbCrlAve", &F::lbCrlAve);
            p.RegisterField("Label4", &F::Label4);
            p.RegisterField("lbConTrt", &F::lbConTrt);
            p.RegisterField("dtENTAMT", &F::dtENTAMT);
            p.RegisterField("strEdu", &F::strEdu);
            p.RegisterField("dtCreditRate", &F::dtCreditRate);
            p.RegisterField("pn4", &F::pn4);
            p.RegisterField("pnCent", &F::pnCent);
            p.RegisterField("edDBNACT", &F::edDBNACT);
            p.RegisterField("SpeedButton8", &F::SpeedButton8);
            p.RegisterField("BHZCom", &F::BHZCom);
            p.RegisterField("BHKYU", &F::BHKYU);
            p.RegisterField("bhkMOE", &F::bhkMOE);
            p.RegisterField("edUsdPps", &F::edUsdPps);
            p.RegisterField("pnbottom", &F::pnbottom);
            p.RegisterField("edITCLTIAC", &F::edITCLTIAC);
            p.RegisterField("btnHand", &F::btnHand);
            p.RegisterField("strInAct", &F::strInAct);
            p.RegisterField("strOnl", &F::strOnl);
            p.RegisterField("strBal", &F::strBal);
            p.RegisterField("edFODNUM", &F::edFODNUM);
            p.RegisterField("btnInt", &F::btnInt);
            p.RegisterField("edFODUSR", &F::edFODUSR);
            p.RegisterField("edFODADR", &F::edFODADR);
            p.RegisterField("edFODTYP", &F::edFODTYP);
            p.RegisterField("chxFIVCLS", &F::chxFIVCLS);
            p.RegisterField("edOPNBNK", &F::edOPNBNK);
            p.RegisterField("btnOpenBnk", &F::btnOpenBnk);
            p.RegisterField("BnkVisible", &F::BnkVisible);
            p.RegisterField("lbSAVDAT", &F::lbSAVDAT);
            p.RegisterField("QJLabel2", &F::QJLabel2);
            p.RegisterField("lbFEERAT", &F::lbFEERAT);
            p.RegisterField("edRemarks", &F::edRemarks);
            p.RegisterField("Label1", &F::Label1);
        });
    return *info;
}

TLetCreditRecordFrm::TLetCreditRecordFrm(TComponent* owner, const QJProperty& record, const TLetterLoading& loading,
                                         std::string listMethod)
    : TTemplateFrm(owner), m_Record(record), loading_(loading), listMethod_(std::move(listMethod))
{
    Claim(Info());
}

void TLetCreditRecordFrm::AfterShowInit()
{
    // A failure in Load skips the rest of it, but the fields filled up to then stay filled;
    // LoadFailed runs once the guard has told the failure.
    if (!Guard(*this, FailureInStatus(zq::business::kFailed), [this] { Load(); }))
        LoadFailed();
}

// Writing the record runs the edits' change handlers as typing does; selecting a combo box's
// entry runs none.
void TLetCreditRecordFrm::Load()
{
    for (TWinControl* panel : {static_cast<TWinControl*>(pn1), static_cast<TWinControl*>(pn2),
                               static_cast<TWinControl*>(pn3), static_cast<TWinControl*>(pn4)})
        WriteRecordToControls(panel, m_Record);
    WriteOwnRecord();
    using TMethod = TLetterLoading::TMethod;
    // With OfTheList and a listMethod_ of "1" the margin panel is shown without the credit line,
    // even if the record's MSGTYP is "2". The last case takes the combo box as the record and
    // WriteOwnRecord left it.
    const std::string method = loading_.method == TMethod::OfTheList     ? listMethod_
                               : loading_.method == TMethod::OfTheRecord ? std::string(m_Record.GetValue("MSGTYP"))
                                                                         : chxMSGTYP->GetKey().Std();
    // A method other than "0", "1" or "2" leaves the panels and the combo box alone. SelectMethod
    // relies on this test, for it reads the first character unchecked.
    if (ShowMethodPanels(method))
        SelectMethod(method);
    ShowOwnPanels();
    LoadCreditLine();
    // This account has only its label filled and its record is dropped, while the margin account's
    // record goes on to Found.
    if (!IsBlank(edITCLTIAC))
        LoadAccount(edITCLTIAC, strInAct);
    if (!IsBlank(edDBNACT))
        Found(TLetterLookUp::MarginAccount, LoadAccount(edDBNACT, BHZCom));
    // The attachments load once, either before or after the beneficiary, the bank and the
    // applicant.
    if (loading_.attachmentsFirst)
        LoadAttachments();
    LoadBeneficiary();
    LoadOpeningBank();
    LoadApplicant();
    if (!loading_.attachmentsFirst)
        LoadAttachments();
    FinishLoading();
    ShowCurrencyLabel();
}

void TLetCreditRecordFrm::Found(TLetterLookUp, const QJProperty&) {}

bool TLetCreditRecordFrm::ShowMethodPanels(const std::string& method)
{
    if (method != "0" && method != "1" && method != "2")
        return false;
    // "0" shows the credit line, "1" the margin and "2" both, so each panel is tested against the
    // one method that does without it.
    const bool creditLine = method != "1";
    ShowPanel(pn3, creditLine, kCreditLinePanelHeight);
    ShowPanel(pnCent, method != "0", kMarginPanelHeight);
    edCRDLVL->SetVisible(creditLine);
    return true;
}

void TLetCreditRecordFrm::SelectMethod(const std::string& method)
{
    chxMSGTYP->SetItemIndex(-1);
    // The codes double as positions: "1" gives '1' - '0' = 1, the second entry. A combo box with
    // two entries has no position 2, so "2" then selects none.
    const int position = method[0] - '0';
    chxMSGTYP->SetItemIndex(position < chxMSGTYP->Items()->Count() ? position : -1);
}

void TLetCreditRecordFrm::LoadCreditLine()
{
    if (IsBlank(edCrlEnt))
        return;
    // A failed look-up hands back the request, so the number sent goes on as the line's.
    const QJProperty line = QueryLetterCreditLine(edCrlEnt, cbxCRYNUM, edCpyCltNbr);
    if (line.GetValue("CRLBUS").empty())
        return;
    // Writing this edit can run its change handler, so the captions and the rate are set after it,
    // where the handler no longer touches them.
    edCrlEnt->SetText(AnsiString(line.GetValue("CRLBUS")));
    lbCrlAve->SetCaption(AnsiString(FormatAmount(line.GetValue("CRLAVE"), 2)));
    lbConTrt->SetCaption(AnsiString(line.GetValue("CONTRT")));
    const std::string currency = cbxCRYNUM->GetKey().Std();
    // The rate is needed only where letter and line differ in currency. After a failed look-up
    // line is the request, whose CRYNUM is the letter's own if one is chosen, so the rate is then
    // hidden.
    dtCreditRate->SetVisible(currency != line.GetValue("CRYNUM"));
    if (loading_.creditRate == TLetterLoading::TRate::Asked) {
        // Asked whether the currencies differ or not.
        const std::string rate = QueryCreditRate(*this, currency);
        // A reply without a rate keeps the text the field already has.
        if (!rate.empty())
            dtCreditRate->SetText(AnsiString(rate));
    } else if (dtCreditRate->Visible()) {
        // The letter's stored rate is written only while the field is shown; a hidden one is left
        // as it was.
        dtCreditRate->SetText(AnsiString(m_Record.GetValue("CRLRAT")));
    }
    Found(TLetterLookUp::CreditLine, line);
    pnCrl->SetVisible(true);
}

QJProperty TLetCreditRecordFrm::LoadAccount(const TQJLabeledEdit* field, TQJLabel* label)
{
    QJProperty account;
    // One query serves twice: the text it returns goes to the label, and the record it fills is
    // handed back to the caller.
    ShowCaption(label, QueryAccountInfo(TrimmedText(field), account, "QY", "").Std());
    return account;
}

void TLetCreditRecordFrm::LoadBeneficiary()
{
    if (IsBlank(edFODNUM))
        return;
    QJPropertyVector rows;
    // The number is tested trimmed but sent as it stands in the field.
    SendRecord("LCFODQRY", QJProperty{{"TRSNUM", edFODNUM->GetText().Std()}}).GetSection(rows, "LCFODQRYY");
    // Without a row the name and address keep what they held, and their visibility does not
    // change.
    if (rows.empty())
        return;
    edFODUSR->SetText(AnsiString(rows.front().GetValue("FODUSR")));
    edFODADR->SetText(AnsiString(rows.front().GetValue("FODADR")));
    edFODUSR->SetVisible(true);
    edFODADR->SetVisible(true);
    Found(TLetterLookUp::Beneficiary, rows.front());
}

void TLetCreditRecordFrm::LoadOpeningBank()
{
    if (IsBlank(edOPNBNK))
        return;
    // The text of edOPNBNK goes out as the bank's name, while CERNUM comes from the record's
    // OPNBNK and not from a control, so the two have to belong to the same bank.
    const QJProperty request{{"BAKNAM", edOPNBNK->GetText().Std()}, {"CERNUM", m_Record.GetValue("OPNBNK")}};
    QJPropertyVector rows;
    SendRecord("LCBAKQRY", request).GetSection(rows, "LCBAKQRYY");
    if (rows.empty())
        return;
    lbSAVDAT->SetCaption(AnsiString(rows.front().GetValue("SAVDAT")));
    lbFEERAT->SetCaption(AnsiString(rows.front().GetValue("FEERAT")));
    BnkVisible->SetVisible(true);
    Found(TLetterLookUp::OpeningBank, rows.front());
}

// A number of blanks is a number to ask for.
void TLetCreditRecordFrm::LoadApplicant()
{
    if (edCpyCltNbr->GetText().IsEmpty())
        return;
    const QJPropertyVector found = QueryRecords(*this, "LGCLTQRY", QJProperty{{"CLTNBR", edCpyCltNbr->GetText().Std()}},
                                                loading_.applicantBusy, loading_.applicantDone);
    if (found.empty())
        return;
    ShowApplicant(found.front());
    // INDUST comes from the letter's record and not from the client found, yet it is written only
    // when a client was found.
    edINDUST->SetText(AnsiString(TrimString(m_Record.GetValue("INDUST"))));
}

void TLetCreditRecordFrm::ShowApplicant(const QJProperty& client)
{
    QJguoname->SetText(AnsiString(zq::guarantee::ClientLocation(client)));
    edAppName->SetText(AnsiString(client.GetValue("CLTNAM")));
    // Another trimmed field of the client needs only a pair here. Edit names and keys do not match
    // throughout: edPeoNum shows NAMFLG and edFATName shows FATCLT.
    const std::pair<TQJLabeledEdit*, const char*> trimmed[] = {{edFATName, "FATCLT"}, {edPeoNum, "NAMFLG"},
                                                               {edECSQLT, "ECSQLT"},  {edECSQST, "ECSQST"},
                                                               {edCRDLVL, "CRDLVL"},  {edAPLFST, "APLFST"}};
    for (const auto& [edit, field] : trimmed)
        edit->SetText(AnsiString(TrimString(client.GetValue(field))));
}

void TLetCreditRecordFrm::LoadAttachments()
{
    QJPropertyVector rows;
    const std::string serial = m_Record.GetValue("SERNUM");
    // Trimming serves the test only; the server gets the serial as the record holds it.
    if (!TrimString(serial).empty())
        SendRecord("LTSERNUM", QJProperty{{"SERNUM", serial}}).GetSection(rows, "NCOPRATHY");
    // Called without rows as well, so a letter with a blank serial also reaches ShowAttachments,
    // with an empty set.
    ShowAttachments(rows);
}

void TLetCreditRecordFrm::ShowCurrencyLabel()
{
    // Takes the currency from the combo box as it stands. Load calls this last, after
    // FinishLoading, so a currency selected there still counts.
    strEdu->SetCaption(AnsiString(CurrencySuffix(cbxCRYNUM->GetKey().Std())));
}
