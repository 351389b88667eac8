/*
 * Queries new guarantees into two lists and opens the windows that act on them. btnQueryClick
 * turns the filter panel into a request, and selecting a row sets the workflow buttons from its
 * STATUS. A click on one of those goes through SelectedRow, which fetches the row, and ShowForRow,
 * which runs the window and queries again. No row is kept between events; a handler that needs one
 * reads it afresh from the list.
 */
#include "business/guarantee/issue/ttletguaraman.h"

#include <memory>
#include <utility>
#include <vector>

#include "business/guarantee/common/guaranteelists.h"
#include "business/guarantee/issue/tapproval.h"
#include "business/guarantee/issue/tletcheck.h"
#include "business/guarantee/issue/ttletguaraman.form.h"
#include "business/guarantee/issue/tzqletmaninfo.h"
#include "business/guarantee/rehandle/tletguarainfo.h"
#include "business/guarantee/rehandle/tzqletdetail.h"
#include "business/lookup/bizcommon.h"
#include "business/lookup/formrequests.h"
#include "business/lookup/pickers.h"
#include "business/lookup/windowtexts.h"
#include "config/sysproperty.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjspeedbutton.h"
#include "controls/input/tqjtitle.h"
#include "controls/lists/tqjpanellist.h"
#include "core/recordfilters.h"
#include "core/stringhelpers.h"
#include "core/texception.h"
#include "forms/controlscommon.h"
#include "forms/createform.h"
#include "forms/guard.h"
#include "host/messages.h"

using namespace zq::forms;

namespace {

// The "C_" columns are the targets that DecodedFields names, as C_STATUS is for STATUS; a new one
// needs an entry there too.
constexpr char kOrdinaryColumns[] =
    "C_BUSCTG; SERNUM; C_STATUS; CONNUM; C_NATURE; C_BUSTYP; C_CRYNUM; EXGRAT; CONAMT; APLCLT; APLNAM; APLLOC; "
    "APLPCY; APLENT; APLIDT; BENFIC; OPNDTE; ENDDTE; PERMTH; C_FIVCLS; FEERAT; FEEAMT; FEEACT; FEEDTE; C_GRTTYP; "
    "CRLENT; ENTAMT; BNDAMT; DBNACT; BNDDTE; C_ITMCOD; C_PODCOD; C_OPTTYP; TRSUSR; AUTUSR; CHKUSR";
// The ordinary columns with BNKNUM, OPNBNK, CLTNAM and BNKACC inserted after APLIDT. The shared
// columns are written out in both strings, so a change to one of them has to be made twice.
constexpr char kBankColumns[] =
    "C_BUSCTG; SERNUM; C_STATUS; CONNUM; C_NATURE; C_BUSTYP; C_CRYNUM; EXGRAT; CONAMT; APLCLT; APLNAM; APLLOC; "
    "APLPCY; APLENT; APLIDT; BNKNUM; OPNBNK; CLTNAM; BNKACC; BENFIC; OPNDTE; ENDDTE; PERMTH; C_FIVCLS; FEERAT; "
    "FEEAMT; FEEACT; FEEDTE; C_GRTTYP; CRLENT; ENTAMT; BNDAMT; DBNACT; BNDDTE; C_ITMCOD; C_PODCOD; C_OPTTYP; "
    "TRSUSR; AUTUSR; CHKUSR";

// The code fields of a row and the parameters that name them, in the order they are decoded.
const std::vector<TCodeField>& DecodedFields()
{
    static const std::vector<TCodeField> fields = [] {
        std::vector<TCodeField> out;
        // One entry has to spell out std::pair, as it fixes the element type that the bare braces
        // convert to. {"STATUS", "ACTRSSTS"} yields source STATUS, target C_STATUS and parameter
        // ACTRSSTS.
        for (const auto& [code, parameter] : {std::pair{"STATUS", "ACTRSSTS"}, {"BUSCTG", "ACBHADDT"},
                                              {"NATURE", "ACBHNATU"}, {"BUSTYP", "ACBHBUST"},
                                              {"CRYNUM", "ACCRYNUM"}, {"FIVCLS", "LOFIVCLS"},
                                              {"OPTTYP", "ACBZTYPE"}, {"ITMCOD", "ACBZLESO"},
                                              {"PODCOD", "ACBHPODC"}, {"GRTTYP", "LOGRTTYP"}})
            out.push_back({.target = std::string("C_") + code, .source = code, .paramKey = parameter,
                           .kind = ctSysParam});
        return out;
    }();
    return fields;
}

// What a row's state allows: approval, review, re-handling.
struct TStateButtons {
    // ButtonsOf fills these by position, so reordering them would swap the buttons that a state
    // enables.
    bool approve, review, rehandle;
};

// Compares the whole string without trimming: "3" gives {false, true, false}, review alone, while
// "03" or an empty state falls through to no button.
TStateButtons ButtonsOf(const std::string& state)
{
    if (state == "1")
        return {true, false, true};
    if (state == "3")
        return {false, true, false};
    if (state == "2" || state == "4")
        return {false, false, true};
    // "0" waits for nothing here, and a state the workflow does not know allows nothing either.
    return {false, false, false};
}

// The re-handling and the detail window of a row.
TCustomForm* MakeRehandleForm(const QJProperty& row) { return CreateForm<TLetGuaraInfo>(row); }

TCustomForm* MakeDetailForm(const QJProperty& row) { return CreateForm<TZQLetDetail>(row); }

std::string KeyOf(const TQJLabeledComboBox* combo) { return TrimString(combo->GetKey().Std()); }

}  // namespace

const TClassInfo& TTLetGuaraMan::Info()
{
    static const auto info = TClassInfo::Make<TTLetGuaraMan>("TTLetGuaraMan", TTemplateFrm::Info(), [](TPublisher& p) {
        p.RegisterField("pn2", &TTLetGuaraMan::pn2);
        p.RegisterField("tl1", &TTLetGuaraMan::tl1);
        p.RegisterField("quCONNUM", &TTLetGuaraMan::quCONNUM);
        p.RegisterField("cbxCtg", &TTLetGuaraMan::cbxCtg);
        p.RegisterField("quSERNUM", &TTLetGuaraMan::quSERNUM);
        p.RegisterField("cbxTrsSts", &TTLetGuaraMan::cbxTrsSts);
        p.RegisterField("cbxBusTyp", &TTLetGuaraMan::cbxBusTyp);
        p.RegisterField("cbxCryNum", &TTLetGuaraMan::cbxCryNum);
        p.RegisterField("quBegPER", &TTLetGuaraMan::quBegPER);
        p.RegisterField("edAPLCLT", &TTLetGuaraMan::edAPLCLT);
        p.RegisterField("spbtnedAPLCLT", &TTLetGuaraMan::spbtnedAPLCLT);
        p.RegisterField("cbxKBNK", &TTLetGuaraMan::cbxKBNK);
        p.RegisterField("btnopnbnk", &TTLetGuaraMan::btnopnbnk);
        p.RegisterField("btnQuery", &TTLetGuaraMan::btnQuery);
        p.RegisterField("Panel1", &TTLetGuaraMan::Panel1);
        p.RegisterField("QJTitle1", &TTLetGuaraMan::QJTitle1);
        p.RegisterField("lvResult", &TTLetGuaraMan::lvResult);
        p.RegisterField("lvResult2", &TTLetGuaraMan::lvResult2);
        p.RegisterField("btnAdd", &TTLetGuaraMan::btnAdd);
        p.RegisterField("btnApprove", &TTLetGuaraMan::btnApprove);
        p.RegisterField("btnOK", &TTLetGuaraMan::btnOK);
        p.RegisterField("btnRenMod", &TTLetGuaraMan::btnRenMod);
        p.RegisterField("btnExit", &TTLetGuaraMan::btnExit);
        p.RegisterHandler("btnQueryClick", &TTLetGuaraMan::btnQueryClick);
        p.RegisterHandler("lvResultlonSelectItem", &TTLetGuaraMan::lvResultlonSelectItem);
        p.RegisterHandler("cbxCtgChange", &TTLetGuaraMan::cbxCtgChange);
        p.RegisterHandler("btnAddClick", &TTLetGuaraMan::btnAddClick);
        p.RegisterHandler("btnApproveClick", &TTLetGuaraMan::btnApproveClick);
        p.RegisterHandler("btnOKClick", &TTLetGuaraMan::btnOKClick);
        p.RegisterHandler("btnRenModClick", &TTLetGuaraMan::btnRenModClick);
        p.RegisterHandler("lvResultDblClick", &TTLetGuaraMan::lvResultDblClick);
        p.RegisterHandler("lvResult2DblClick", &TTLetGuaraMan::lvResult2DblClick);
        p.RegisterHandler("spbtnedAPLCLTClick", &TTLetGuaraMan::spbtnedAPLCLTClick);
        p.RegisterHandler("btnopnbnkClick", &TTLetGuaraMan::btnopnbnkClick);
        p.RegisterHandler("btnExitClick", &TTLetGuaraMan::btnExitClick);
        p.Constructed(&TTLetGuaraMan::Constructed);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TTLetGuaraMan> registered;
}

TTLetGuaraMan::TTLetGuaraMan(TComponent* owner) : TTemplateFrm(owner) { Claim(Info()); }

// The status filter offers the states of this list only; "0" is never one to look for.
void TTLetGuaraMan::Constructed()
{
    // Tested before the first use below; the exception ends the set-up before the status filter is
    // filled.
    if (zq::SysProperty == nullptr)
        throw TException("The configuration object is not created.");
    QJProperty states;
    zq::SysProperty->GetSysParam("ACTRSSTS", states);
    FilterPropertyByKeys(states, "1,2,3,4");
    cbxTrsSts->Init(states);
}

// The first sub-category is only preselected: no handler runs and nothing is queried.
void TTLetGuaraMan::AfterShowInit() { cbxCtg->SetItemIndex(cbxCtg->Items()->Count() > 0 ? 0 : -1); }

void TTLetGuaraMan::btnQueryClick(TObject*)
{
    // Emptied before the filters are read, so when reading them fails no rows of an earlier query
    // remain.
    lvResult->Clear();
    lvResult2->Clear();
    QJProperty record;
    if (!ReadControlsToRecord(pn2, record, true))
        return;
    // Set after the panel is read, so a control bound to the same field name cannot replace these
    // values.
    record["TYPFLG"] = "1";
    record["OPRTYP"] = "0";
    zq::guarantee::QueryRecords(*this, record, DecodedFields(), KeyOf(cbxCtg),
                                {lvResult, kOrdinaryColumns, lvResult2, kBankColumns});
}

void TTLetGuaraMan::lvResultlonSelectItem(TObject*, TListItem*, bool)
{
    // Both lists are asked, whichever one raised the event; if each had one row selected,
    // lvResult2 would set the buttons last.
    FollowSelection(lvResult);
    FollowSelection(lvResult2);
}

void TTLetGuaraMan::FollowSelection(TQJPanelList* list)
{
    // With no row or several, the buttons keep their former state; SelectedRow counts again at the
    // click.
    if (list->SelCount() != 1)
        return;
    QJProperty row;
    list->GetData(row, list->Selected());
    const TStateButtons allowed = ButtonsOf(row.GetValue("STATUS"));
    btnApprove->SetEnabled(allowed.approve);
    btnOK->SetEnabled(allowed.review);
    btnRenMod->SetEnabled(allowed.rehandle);
}

void TTLetGuaraMan::cbxCtgChange(TObject*)
{
    const std::string category = KeyOf(cbxCtg);
    // Another key, the empty one included, leaves the bank filter and its button as they were.
    if (category != "0" && category != "1")
        return;
    cbxKBNK->SetVisible(category == "1");
    btnopnbnk->SetVisible(category == "1");
}

bool TTLetGuaraMan::SelectedRow(QJProperty& row, bool secondList)
{
    // With secondList false the second slot is null and skipped. The first visible list settles
    // the result: while lvResult is visible, a selection in lvResult2 is not looked at.
    for (TQJPanelList* list : {lvResult, secondList ? lvResult2 : nullptr}) {
        if (list == nullptr || !list->Visible())
            continue;
        if (list->SelCount() != 1) {
            ShowWarning("LOASS04", "");
            return false;
        }
        list->GetData(row, list->Selected());
        return true;
    }
    // Reached when no list considered is visible; the caller then opens nothing, and no warning is
    // shown.
    return false;
}

void TTLetGuaraMan::ShowForRow(TCustomForm* made)
{
    if (made != nullptr) {
        // Owns the form, so it is freed even when ShowModal throws, and otherwise at the end of
        // this block, before the list is queried.
        const std::unique_ptr<TCustomForm> form(made);
        form->ShowModal();
    }
    // The modal result is not looked at, so a window closed without acting leads to a new query
    // too.
    btnQueryClick(this);
}

void TTLetGuaraMan::btnAddClick(TObject*)
{
    // The key goes as it is, untrimmed, and the entry window compares it exactly with "", "0" and
    // "1"; another value leaves its sub-category and bank panel without a preset.
    ShowForRow(CreateForm<TZQLetManInfo>(cbxCtg->GetKey().Std()));
}

void TTLetGuaraMan::btnApproveClick(TObject*)
{
    QJProperty row;
    if (SelectedRow(row, true))
        ShowForRow(CreateForm<TAppRoval>(row));
}

void TTLetGuaraMan::btnOKClick(TObject*)
{
    QJProperty row;
    // "Add" has to match the review dialog's own constant exactly: with another mode it drops the
    // row, and its decision buttons send nothing.
    if (SelectedRow(row, true))
        ShowForRow(CreateForm<TLetCheck>(row, QJString("Add")));
}

void TTLetGuaraMan::btnRenModClick(TObject*)
{
    QJProperty row;
    if (SelectedRow(row, true))
        ShowForRow(MakeRehandleForm(row));
}

void TTLetGuaraMan::lvResult2DblClick(TObject*)
{
    // lvResult is still considered first, so the row comes from lvResult2 only while lvResult is
    // hidden.
    QJProperty row;
    if (SelectedRow(row, true))
        ShowForRow(MakeDetailForm(row));
}

void TTLetGuaraMan::lvResultDblClick(TObject*)
{
    QJProperty row;
    // False leaves lvResult2 out, so with lvResult hidden nothing opens and nothing is queried.
    if (SelectedRow(row, false))
        ShowForRow(MakeDetailForm(row));
}

void TTLetGuaraMan::PickClient(TQJLabeledEdit* edit, std::optional<QJProperty> (*pick)())
{
    // Emptied before the picker opens, so one closed without a choice leaves no client number
    // behind.
    edit->SetText("");
    Guard(*this, FailureInStatus(zq::business::kFailed), [&] {
        if (const auto client = pick())
            edit->SetText(AnsiString(client->GetValue("CLTNBR")));
    });
}

void TTLetGuaraMan::spbtnedAPLCLTClick(TObject*) { PickClient(edAPLCLT, &zq::lookup::PickApplicant); }

void TTLetGuaraMan::btnopnbnkClick(TObject*) { PickClient(cbxKBNK, &zq::lookup::PickBank); }

void TTLetGuaraMan::btnExitClick(TObject*) { Close(); }
