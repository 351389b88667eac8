/*
 * Shows one letter of credit in a window that cannot be edited. The constructor adds a total to
 * the window's own record, Constructed fills two code tables, and AfterShowInit runs Load through
 * a guard. Load sizes the panels, lists the attachments, writes the record into the controls,
 * reformats the amounts, asks for the credit line's balance and locks the inputs. The order
 * matters: the balance request reads two values back from edits that must have been filled by
 * then.
 */
#include "business/credit/arrival/tfrmviewdetailslc.h"

#include "business/credit/arrival/tfrmviewdetailslc.form.h"
#include "business/credit/common/letterattachments.h"
#include "business/credit/arrival/arrivallists.h"
#include "business/lookup/formrequests.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjspeedbutton.h"
#include "controls/lists/tqjlistview.h"
#include "forms/controlscommon.h"
#include "forms/guard.h"
#include "platform/rtl/sysutils.h"
#include "util/amountconvert.h"
#include "util/numberhelpers.h"

using namespace zq::forms;

namespace {

// Taken off the client height first; each optional panel that is shown then adds its own height
// back.
constexpr int kDesignedLess = 144;
constexpr int kIssuePanel = 73;
constexpr int kTerminationPanel = 69;

// The panel shown, it and the window taller by its height.
void Grow(TForm& form, TQJPanel* panel, int height)
{
    panel->SetVisible(true);
    // Added to the present height, so the panel comes out as tall as its constant only when it
    // stood at 0 before, as ShowPanels arranges.
    panel->SetHeight(panel->Height() + height);
    form.SetClientHeight(form.ClientHeight() + height);
}

// Replaces whatever text the edit holds, so it has to run after WriteRecordToControls in Load.
void ShowAmount(TQJLabeledEdit* edit, const std::string& amount)
{
    edit->SetText(AnsiString(FormatAmount(amount, 2)));
}

}  // namespace

const TClassInfo& TfrmViewDetailsLC::Info()
{
    // Built on the first call and shared by later ones. Each name is paired by hand with a member
    // pointer and the compiler does not check that the two agree, so a new control needs both its
    // member in the header and its entry here.
    static const auto info =
        TClassInfo::Make<TfrmViewDetailsLC>("TfrmViewDetailsLC", TTemplateFrm::Info(), [](TPublisher& p) {
            using F = TfrmViewDetailsLC;
            p.RegisterField("pn1", &F::pn1);
            p.RegisterField("busNum", &F::busNum);
            p.RegisterField("Aplclt", &F::Aplclt);
            p.RegisterField("spbtnedAPLCLT", &F::spbtnedAPLCLT);
            p.RegisterField("edCLTNAM", &F::edCLTNAM);
            p.RegisterField("edAPLLOC", &F::edAPLLOC);
            p.RegisterField("edAPLPCY", &F::edAPLPCY);
            p.RegisterField("edAPLENT", &F::edAPLENT);
            p.RegisterField("edAPLIDT", &F::edAPLIDT);
            p.RegisterField("edECSQLT", &F::edECSQLT);
            p.RegisterField("edINDUST", &F::edINDUST);
            p.RegisterField("cbxMSGTYP", &F::cbxMSGTYP);
            p.RegisterField("edCRDLVL", &F::edCRDLVL);
            p.RegisterField("edENTAMT", &F::edENTAMT);
            p.RegisterField("edCRLENT", &F::edCRLENT);
            p.RegisterField("pnCrl", &F::pnCrl);
            p.RegisterField("lbCrlAve", &F::lbCrlAve);
            p.RegisterField("edDBNACT", &F::edDBNACT);
            p.RegisterField("edBNDAMT", &F::edBNDAMT);
            p.RegisterField("cbxCreTyp", &F::cbxCreTyp);
            p.RegisterField("edCONNUM", &F::edCONNUM);
            p.RegisterField("edOPNBNK", &F::edOPNBNK);
            p.RegisterField("edFODUSR", &F::edFODUSR);
            p.RegisterField("edFODADR", &F::edFODADR);
            p.RegisterField("edFODTYP", &F::edFODTYP);
            p.RegisterField("edSAVDAT", &F::edSAVDAT);
            p.RegisterField("edFEERAT", &F::edFEERAT);
            p.RegisterField("cbxCryNum", &F::cbxCryNum);
            p.RegisterField("edCONAMT", &F::edCONAMT);
            p.RegisterField("cbxSivCls", &F::cbxSivCls);
            p.RegisterField("edOPNDTE", &F::edOPNDTE);
            p.RegisterField("edENDDTE", &F::edENDDTE);
            p.RegisterField("edFEEACT", &F::edFEEACT);
            p.RegisterField("edREMARK", &F::edREMARK);
            p.RegisterField("Label1", &F::Label1);
            p.RegisterField("lvAttaches", &F::lvAttaches);
            p.RegisterField("btnDownload", &F::btnDownload);
            p.RegisterField("pn2", &F::pn2);
            p.RegisterField("edCRENUM", &F::edCRENUM);
            p.RegisterField("edOPSDTE", &F::edOPSDTE);
            p.RegisterField("edSUMFEE", &F::edSUMFEE);
            p.RegisterField("edSUMMSG", &F::edSUMMSG);
            p.RegisterField("edSUMMON", &F::edSUMMON);
            p.RegisterField("pn3", &F::pn3);
            p.RegisterField("edTERDTE", &F::edTERDTE);
            p.RegisterField("edADVREA", &F::edADVREA);
            p.RegisterField("pn4", &F::pn4);
            p.RegisterField("btnExit", &F::btnExit);
            p.RegisterHandler("btnExitClick", &F::btnExitClick);
            p.RegisterHandler("btnDownloadClick", &F::btnDownloadClick);
            p.RegisterHandler("lvAttachesSelectItem", &F::lvAttachesSelectItem);
            p.Constructed(&F::Constructed);
        });
    return *info;
}

namespace {
// A namespace-scope object, built during static initialisation, so no function has to be called to
// make it.
const zq::RegisterClass<TfrmViewDetailsLC> registered;
}

TfrmViewDetailsLC::TfrmViewDetailsLC(TComponent* owner, const QJProperty& record) : TTemplateFrm(owner), m_Record(record)
{
    Claim(Info());
    // The total deducted so far, as the issue panel shows it.
    const double sum = StrToDouble(m_Record.GetValue("SUMAMT")) + StrToDouble(m_Record.GetValue("SUMMSG"));
    // A SUMAMT of 100 and a SUMMSG of 20.5 give 120.5, stored under SUMMON in the window's own
    // record; the caller's record is const and stays as it was. The value is formatted here
    // already, and ShowAmounts leaves it alone.
    m_Record.SetValue("SUMMON", FormatAmount(FloatToStr(sum).Std(), 2));
}

// FillCodeTable throws while SysProperty is null, so the configuration has to exist before this
// window is made.
void TfrmViewDetailsLC::Constructed()
{
    zq::credit::FillCodeTable(cbxSivCls, "LOFIVCLS");
    zq::credit::FillCodeTable(cbxCreTyp, "ACXYZCRE");
}

void TfrmViewDetailsLC::AfterShowInit()
{
    Guard(*this, ErrorOnly(), [this] { Load(); });
}

// Sends at most two requests: LTSERNUM for the attachments and LOCRLVQY for the credit line. Each
// is left out when the key it depends on is blank.
void TfrmViewDetailsLC::Load()
{
    ShowPanels();
    QJPropertyVector attachments;
    const std::string business = m_Record.GetValue("BUSNUM");
    // Without a business number there is nothing stored to list.
    if (!TrimString(business).empty())
        SendRecord("LTSERNUM", QJProperty{{"BUSNUM", business}}).GetSection(attachments, "NCOPRATHY");
    // Called without a request as well; the list is then given an empty set of attachments.
    zq::credit::ShowStoredAttachments(attachments, lvAttaches);
    // The fourth panel, pn4, is left out here and in SetDetailReadOnly, so these loops neither
    // fill nor lock it.
    for (TWinControl* panel : {pn1, pn2, pn3})
        WriteRecordToControls(panel, m_Record);
    ShowAmounts();
    // Has to follow the loop above, since it takes the line's number and the client's number from
    // the controls and not from the record.
    LoadCreditLine();
    SetDetailReadOnly();
}

void TfrmViewDetailsLC::ShowPanels()
{
    // With CRESTS "1" and ADVSTS "1" the client height loses 144 and gets 73 + 69 = 142 back. With
    // CRESTS "0" and ADVSTS empty it stays 144 shorter and both panels keep the height 0.
    SetClientHeight(ClientHeight() - kDesignedLess);
    pn2->SetHeight(0);
    pn3->SetHeight(0);
    // A letter without a state is taken for one issued.
    if (m_Record.GetValue("CRESTS") != "0")
        Grow(*this, pn2, kIssuePanel);
    // The opposite default to the issue panel: just the value "1" opens this one, and an empty
    // state leaves it closed.
    if (m_Record.GetValue("ADVSTS") == "1")
        Grow(*this, pn3, kTerminationPanel);
}

void TfrmViewDetailsLC::ShowAmounts()
{
    // These four are written whatever the record holds, so an empty value goes through
    // FormatAmount too; ENTAMT below is skipped when empty.
    ShowAmount(edBNDAMT, m_Record.GetValue("BNDAMT"));
    ShowAmount(edCONAMT, m_Record.GetValue("CONAMT"));
    // The key differs from the control's name here: edSUMFEE shows SUMAMT.
    ShowAmount(edSUMFEE, m_Record.GetValue("SUMAMT"));
    ShowAmount(edSUMMSG, m_Record.GetValue("SUMMSG"));
    // No credit used is told apart from none recorded.
    if (!m_Record.GetValue("ENTAMT").empty())
        ShowAmount(edENTAMT, m_Record.GetValue("ENTAMT"));
}

void TfrmViewDetailsLC::LoadCreditLine()
{
    const std::string link = edCRLENT->GetText().Std();
    // A letter linked to no line has no balance to ask for.
    if (TrimString(link).empty())
        return;
    // CRLTYP and CRLTPY are two separate keys, both sent as "C". The link is trimmed for the test
    // above only; CRLBUS carries the text as the edit holds it.
    const QJProperty request{{"CRLTYP", "C"},
                             {"CRLTPY", "C"},
                             {"CRYNUM", m_Record.GetValue("CRYNUM")},
                             {"BUSTYP", "0040"},
                             {"CRLBUS", link},
                             {"CLTNBR", Aplclt->GetText().Trim().Std()}};
    QJProperty line;
    SendRecord("LOCRLVQY", request).GetProperty(line, "LOCRLCQYZ", 0);
    // An empty CRLBUS in the answer is taken as no line found, and the label keeps the caption it
    // had.
    if (!line.GetValue("CRLBUS").empty())
        lbCrlAve->SetCaption(AnsiString(FormatAmount(line.GetValue("CRLAVE"), 2)));
}

void TfrmViewDetailsLC::SetDetailReadOnly()
{
    for (TWinControl* panel : {pn1, pn2, pn3})
        SetControlsReadOnly(panel);
    spbtnedAPLCLT->SetEnabled(false);
    // A combo box has no read-only state of its own.
    for (TQJLabeledComboBox* combo : {cbxMSGTYP, cbxCreTyp, cbxCryNum, cbxSivCls})
        combo->SetEnabled(false);
    // Colours go by the controls' state, so this pass follows the locking of the edits and combo
    // boxes. The four date edits are disabled only after it.
    for (TWinControl* panel : {pn1, pn2, pn3})
        ApplyControlColors(panel);
    for (TQJDateTimeEdit* date : {edOPNDTE, edENDDTE, edOPSDTE, edTERDTE})
        date->SetEnabled(false);
}

void TfrmViewDetailsLC::btnExitClick(TObject*) { Close(); }

void TfrmViewDetailsLC::btnDownloadClick(TObject*) { zq::credit::DownloadAttachment(*this, lvAttaches); }

// The item and the flag are ignored: the helper gets the whole list and the button, so selecting
// and deselecting take the same path.
void TfrmViewDetailsLC::lvAttachesSelectItem(TObject*, TListItem*, bool)
{
    zq::credit::FollowAttachmentSelection(lvAttaches, btnDownload);
}
