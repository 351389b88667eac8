#include "business/lookup/tsearchaccountabfrm.h"

#include "business/lookup/accountqueries.h"
#include "business/lookup/bizcommon.h"
#include "business/lookup/formrequests.h"
#include "business/lookup/pickers.h"
#include "business/lookup/tsearchaccountabfrm.form.h"
#include "config/sysproperty.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjcheckbox.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjspeedbutton.h"
#include "controls/input/tqjtitle.h"
#include "controls/lists/tqjlistview.h"
#include "core/stringhelpers.h"
#include "business/lookup/windowtexts.h"
#include "forms/guard.h"
#include "host/messages.h"
#include "util/amountconvert.h"

using namespace zq::forms;
using namespace zq::lookup;

namespace {

constexpr char AccountListColumns[] = "ACTNBR; CLTNBR; ACTNAM; BRNNBRCNM; CCYNBRCNM; ITMCOD; ITMNAM";
constexpr int kAccountColumn = 0;
constexpr int kBranchColumn = 3;
// The item of mode "2", whatever the filter says.
constexpr char kFixedItem[] = "22201";
// The names the list shows beside the codes.
const std::vector<TCodeField> kNamedCodes = {
    {.target = "CCYNBRCNM", .source = "CCYNBR", .paramKey = "ACCRYNUM", .kind = ctCurrency},
    {.target = "BRNNBRCNM", .source = "BRNNBR", .paramKey = "SYBRNNO", .kind = ctBranch},
};

void Select(TQJLabeledComboBox* combo, const std::string& key)
{
    combo->SetItemIndex(combo->FindKeyIndex(AnsiString(key)));
}

bool Shows(TQJLabeledComboBox* combo) { return !combo->Text().Trim().IsEmpty(); }

}  // namespace

const TClassInfo& TSearchAccountABFrm::Info()
{
    static const auto info =
        TClassInfo::Make<TSearchAccountABFrm>("TSearchAccountABFrm", TPickerFrm::Info(), [](TPublisher& p) {
            using F = TSearchAccountABFrm;
            p.RegisterField("Panel1", &F::Panel1);
            p.RegisterField("QJTitle5", &F::QJTitle5);
            p.RegisterField("cbxOPTTYP", &F::cbxOPTTYP);
            p.RegisterField("edCltNbr", &F::edCltNbr);
            p.RegisterField("btnCpyCltNam", &F::btnCpyCltNam);
            p.RegisterField("cbxBrnNbr", &F::cbxBrnNbr);
            p.RegisterField("chbSTSCON", &F::chbSTSCON);
            p.RegisterField("edACTNAM", &F::edACTNAM);
            p.RegisterField("cbxCCYNBR", &F::cbxCCYNBR);
            p.RegisterField("cbxItmCod", &F::cbxItmCod);
            p.RegisterField("btnQuery", &F::btnQuery);
            p.RegisterField("chkACTTYP", &F::chkACTTYP);
            p.RegisterField("chkBao", &F::chkBao);
            p.RegisterField("chkACTTY1", &F::chkACTTY1);
            p.RegisterField("QJTitle8", &F::QJTitle8);
            p.RegisterField("lvAccountList", &F::lvAccountList);
            p.RegisterField("btnAdd", &F::btnAdd);
            p.RegisterField("btnExit", &F::btnExit);
            p.RegisterHandler("FormShow", &F::FormShow);
            p.RegisterHandler("btnQueryClick", &F::btnQueryClick);
            p.RegisterHandler("lvAccountListSelectItem", &F::lvAccountListSelectItem);
            p.RegisterHandler("btnAddClick", &F::btnAddClick);
            p.RegisterHandler("lvAccountListDblClick", &F::lvAccountListDblClick);
            p.RegisterHandler("btnCpyCltNamClick", &F::btnCpyCltNamClick);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TSearchAccountABFrm> registered;
}

TSearchAccountABFrm::TSearchAccountABFrm(TComponent* owner, const QJProperty& filter, const std::string& mode,
                                         bool autoQuery)
    : TPickerFrm(owner, TModeless::Closes), m_Filter(filter), m_Mode(mode), m_bAutoQuery(autoQuery)
{
    Claim(Info());
}

void TSearchAccountABFrm::Lock(TQJLabeledComboBox* combo)
{
    combo->SetReadOnly(true);
    ApplyControlColors(combo);
}

void TSearchAccountABFrm::FormShow(TObject* sender)
{
    // Shown modally, the framework's deferred initialisation starts from ShowModal instead.
    if (!FormState().Contains(fsModal))
        TTemplateFrm::FormShow(sender);
    InitFilterCombos();
    Select(cbxOPTTYP, m_Filter["OPTTYP"]);
    Select(cbxItmCod, m_Filter["ITMCOD"]);
    if (m_Mode == "2") {
        Select(cbxItmCod, kFixedItem);
        Lock(cbxItmCod);
    }
    edCltNbr->SetText(AnsiString(m_Filter["CLTNBR"]));
    edACTNAM->SetText(AnsiString(m_Filter["ACTNAM"]));
    const bool ownAccounts = m_Filter["OPTTYP"] == "QY";
    chkACTTYP->SetVisible(ownAccounts);
    chkBao->SetVisible(ownAccounts);
    if (m_Filter["BNDFLG"].empty())
        chkBao->SetVisible(false);
    chkACTTY1->SetVisible(false);
    const QJString passive = m_Filter["ACTTYP"];
    chkACTTYP->SetChecked(passive == "0" || passive == "B");
    chkBao->SetChecked(passive == "0" || passive == "B");
    if (passive == "B") {
        chkACTTYP->SetVisible(false);
        chkBao->SetVisible(false);
        chkACTTY1->SetVisible(true);
    }
    Select(cbxBrnNbr, m_Filter["BRNNBR"]);
    if (cbxBrnNbr->ItemIndex() >= 0)
        Lock(cbxBrnNbr);
    if ((m_Mode == "0" || m_Mode == "2") && m_Filter["ISGFLG"] != "NO")
        Lock(cbxCCYNBR);
    Select(cbxCCYNBR, m_Filter["CCYNBR"]);
    if (m_bAutoQuery)
        btnQueryClick(sender);
}

void TSearchAccountABFrm::InitFilterCombos()
{
    QJProperty types;
    QJProperty currencies;
    if (zq::SysProperty != nullptr) {
        zq::SysProperty->GetSysParam("APOPTCOD", types);
        zq::SysProperty->GetSysParam("ACCRYNUM", currencies);
    }
    cbxOPTTYP->Init(types);
    FillBranchCombo(cbxBrnNbr, "30", false);
    cbxCCYNBR->Init(currencies);
    QJProperty criteria;
    criteria["OPTTYP"] = "*ALL";
    criteria["BRNNBR"] = cbxBrnNbr->ItemIndex() >= 0 ? cbxBrnNbr->GetKey().Std() : std::string("0000");
    SetStatusText("AMOIA05");
    FillItemCombo(cbxItmCod, criteria);
    SetStatusText("");
}

void TSearchAccountABFrm::btnQueryClick(TObject*)
{
    if (cbxOPTTYP->ItemIndex() < 0) {
        // Nothing is sent without an account type; the operator cannot choose one here.
        ShowError("BLSAT01  ;" + TrimRightChar(cbxOPTTYP->GetCaption().Std(), ':'), "");
        return;
    }
    SetStatusText("BLSAT02");
    Guard(*this, ErrorOnly(), [&] { QueryAccounts(); });
}

void TSearchAccountABFrm::QueryAccounts()
{
    QJProperty record;
    if (Shows(cbxOPTTYP)) {
        if (cbxOPTTYP->GetKey() == "XJ") {
            record["OPTTYP"] = "NB";
            record["OPTCOD"] = "100";
        } else {
            record["OPTTYP"] = cbxOPTTYP->GetKey().Std();
        }
    }
    if (!edCltNbr->Text().Trim().IsEmpty())
        record["CLTNBR"] = edCltNbr->Text().Std();
    if (!edACTNAM->Text().Trim().IsEmpty())
        record["ACTNAM"] = edACTNAM->Text().Std();
    if (Shows(cbxItmCod))
        record["ITMCOD"] = cbxItmCod->GetKey().Std();
    if (Shows(cbxBrnNbr))
        record["BRNNBR"] = cbxBrnNbr->GetKey().Std();
    if (Shows(cbxCCYNBR))
        record["CCYNBR"] = cbxCCYNBR->GetKey().Std();
    if (!chbSTSCON->Checked())
        record["STSCON"] = "0";
    if (chkBao->Visible() && chkBao->Checked())
        record["BNDFLG"] = "1";
    if (chkACTTYP->Visible() && chkACTTYP->Checked())
        record["ACTTYP"] = "0";
    if (chkACTTY1->Visible())
        record["ACTTYP"] = "B";
    QJIniPlus request;
    request.SetProperty("ACBAISQYX", record, 0);
    request.SetValue("ACBAISQYX", "CHKAUT", "0", 0);
    // Every matching account comes in the one reply: the query does not page.
    m_Reply = SendRequest("ACBAISQY", request);
    FillAccountList();
}

void TSearchAccountABFrm::FillAccountList()
{
    Guard(*this, ErrorOnly(), [&] {
        lvAccountList->Clear();
        QJPropertyVector rows;
        m_Reply.GetSection(rows, "ACBAISQYZ");
        TranslateCodes(rows, kNamedCodes, false);
        lvAccountList->Add(rows, AccountListColumns);
    });
    SetStatusText("");
}

void TSearchAccountABFrm::lvAccountListSelectItem(TObject*, TListItem*, bool)
{
    const bool one = lvAccountList->SelCount() == 1;
    btnAdd->SetEnabled(one);
    if (one)
        lvAccountList->GetData(m_SelectedRow, lvAccountList->ItemIndex());
}

void TSearchAccountABFrm::btnAddClick(TObject*)
{
    if (lvAccountList->SelCount() != 1)
        return;
    const int index = lvAccountList->ItemIndex();
    QJProperty row;
    lvAccountList->GetData(row, index);
    m_AccountNo = AnsiString(lvAccountList->GetListItemAt(index, kAccountColumn));
    m_BranchText = AnsiString(lvAccountList->GetListItemAt(index, kBranchColumn));
    m_AccountName = AnsiString(row["ACTNAM"]);
    m_CurrencyNo = AnsiString(row["CCYNBR"]);
    m_CurrencySign = AnsiString(CurrencySuffix(row["CCYNBR"]));
    m_AvailBalance = AnsiString(FormatAmount(row["AVLBAL"], 2));
    EndChoice();
}

void TSearchAccountABFrm::lvAccountListDblClick(TObject* sender) { btnAddClick(sender); }

void TSearchAccountABFrm::btnCpyCltNamClick(TObject*)
{
    Guard(*this, FailureInStatus(zq::business::kFailed), [&] {
        if (const auto client = PickApplicant())
            edCltNbr->SetText(AnsiString(client->GetValue("CLTNBR")));
    });
}
