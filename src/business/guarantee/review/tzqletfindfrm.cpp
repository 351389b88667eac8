/*
 * Searches guarantees by filters, shows them with totals and a detail pane, and leads on to a fee
 * window, a read-only view and an export. btnQuerytClick checks the input and calls Query, which
 * sends one request and takes rows and totals from one reply. The rows get readable amounts, codes
 * and client names and go to one of two lists, plResult or plResult2; shown_ remembers which, for
 * the export. The selection, fee and double-click handlers read the row back from the list that
 * has it selected. Parameter names come through Config, which throws when there is no
 * configuration object.
 */
#include "business/guarantee/review/tzqletfindfrm.h"

#include <memory>
#include <utility>

#include "business/guarantee/detail/tfrmzqletterofguamodvew.h"
#include "business/guarantee/review/tzqletfindfrm.form.h"
#include "business/guarantee/review/tzqletservicechargefrm.h"
#include "business/lookup/bizcommon.h"
#include "business/lookup/formrequests.h"
#include "business/lookup/pickers.h"
#include "business/lookup/querypanel.h"
#include "config/sysproperty.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabel.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjpagecontrol.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjspeedbutton.h"
#include "controls/input/tqjtitle.h"
#include "controls/lists/tqjdetaillist.h"
#include "controls/lists/tqjpanellist.h"
#include "core/stringhelpers.h"
#include "core/texception.h"
#include "forms/commpaged.h"
#include "forms/controlscommon.h"
#include "forms/createform.h"
#include "forms/guard.h"
#include "host/messages.h"

using namespace zq::forms;

namespace {

constexpr char kColumns[] =
    "BUSNUM; CONNUM; C_STATUS; C_DUESTS; C_ADVSTS; C_DLYSTS; DLYTIM; C_BUSCTG; C_NATURE; C_BUSTYP; C_CRYNUM; "
    "APLCLT; APLNAM; APLLOC; C_IDTTYP; APLPCY; APLENT; APLIDT; BENFIC; C_CONAMT; OPNDTE; ENDDTE; TERDTE; PERMTH; "
    "C_FIVCLS; FEERAT; C_FEESUM; FEEACT; CRLENT; C_ENTAMT; C_BNDAMT; DBNACT; C_GRTTYP";
// Ends in a separator because it is put straight in front of BENFIC.
constexpr char kBankColumns[] = "BNKNUM; OPNBNK; CLTNAM; BNKACC; ";
constexpr char kBankColumnsBefore[] = "BENFIC";

constexpr char kOrdinaryCategory[] = "0";
constexpr char kBankCategory[] = "1";
constexpr char kShownStatus[] = "0";
constexpr char kExpired[] = "1";
constexpr int kSummaryHeight = 130;
constexpr TColor kRed = static_cast<TColor>(255);
constexpr TColor kBlack = static_cast<TColor>(0);

// Column shown first, stored field second; the detail pane reads the stored CONAMT, FEESUM, ENTAMT
// and BNDAMT.
const std::vector<std::pair<std::string, std::string>> kAmounts = {
    {"C_CONAMT", "CONAMT"}, {"C_FEESUM", "FEESUM"}, {"C_ENTAMT", "ENTAMT"}, {"C_BNDAMT", "BNDAMT"}};

// Given by position as target, source, parameter list and kind. CRYNUM alone is named through
// ctCurrency; the others use ctSysParam.
const std::vector<TCodeField> kDecoded = {
    {"C_STATUS", "STATUS", "LETFSTAT", ctSysParam}, {"C_DUESTS", "DUESTS", "LETFADVF", ctSysParam},
    {"C_ADVSTS", "ADVSTS", "LETFADST", ctSysParam}, {"C_DLYSTS", "DLYSTS", "LETFRESF", ctSysParam},
    {"C_BUSCTG", "BUSCTG", "ACBHADDT", ctSysParam}, {"C_NATURE", "NATURE", "ACBHNATU", ctSysParam},
    {"C_BUSTYP", "BUSTYP", "ACBHBUST", ctSysParam}, {"C_CRYNUM", "CRYNUM", "ACCRYNUM", ctCurrency},
    {"C_FIVCLS", "FIVCLS", "LOFIVCLS", ctSysParam}, {"C_GRTTYP", "GRTTYP", "LOGRTTYP", ctSysParam},
    {"C_IDTTYP", "IDTTYP", "CIIDTTYP", ctSysParam},
};

// The fields of the detail pane, in its order; the caption of the n-th is the message "SUFDA" n.
const char* const kPaneFields[] = {
    "BUSNUM", "CONNUM", "C_STATUS", "C_DUESTS", "C_ADVSTS", "C_DLYSTS", "DLYTIM", "C_BUSCTG", "C_NATURE", "C_BUSTYP",
    "C_CRYNUM", "APLCLT", "APLLOC", "APLPCY", "APLENT", "APLIDT", "BNKNUM", "OPNBNK", "BNKACC", "BENFIC",
    "CONAMT", "REASON", "REMARK", "OPNDTE", "ENDDTE", "TERDTE", "PERMTH", "C_FIVCLS", "FEERAT", "FEESUM",
    "FEEACT", "CRLENT", "ENTAMT", "BNDAMT", "DBNACT", "ADVREA", "C_GRTTYP",
};

std::string KeyOf(const TQJLabeledComboBox* combo) { return combo->GetKey().Std(); }

TSysProperty& Config()
{
    // Callers may use the reference without a null test; a missing object ends them with an
    // exception.
    if (zq::SysProperty == nullptr)
        throw TException("The configuration object is not created.");
    return *zq::SysProperty;
}

// The combo box of a parameter list, on its first entry.
void FillFirst(TQJLabeledComboBox* combo, const std::string& list)
{
    QJProperty entries;
    Config().GetSysParam(list, entries);
    combo->Init(entries);
    combo->SetItemIndex(entries.empty() ? -1 : 0);
}

}  // namespace

const TClassInfo& TZQLetFindFrm::Info()
{
    static const auto info =
        TClassInfo::Make<TZQLetFindFrm>("TZQLetFindFrm", TTemplateFrm::Info(), [](TPublisher& p) {
            using F = TZQLetFindFrm;
            p.RegisterField("pn2", &F::pn2);
            p.RegisterField("tl1", &F::tl1);
            p.RegisterField("cbxCtg", &F::cbxCtg);
            p.RegisterField("conNum", &F::conNum);
            p.RegisterField("busNum", &F::busNum);
            p.RegisterField("cbxOp", &F::cbxOp);
            p.RegisterField("lbFeeRatD", &F::lbFeeRatD);
            p.RegisterField("btnQuery", &F::btnQuery);
            p.RegisterField("cbxTypeOG", &F::cbxTypeOG);
            p.RegisterField("cbxApplicant", &F::cbxApplicant);
            p.RegisterField("spbtnedAPLCLT", &F::spbtnedAPLCLT);
            p.RegisterField("cbxCryNum", &F::cbxCryNum);
            p.RegisterField("cbxRstatus", &F::cbxRstatus);
            p.RegisterField("cbxEpMark", &F::cbxEpMark);
            p.RegisterField("cbxIsEp", &F::cbxIsEp);
            p.RegisterField("cbxRFlag", &F::cbxRFlag);
            p.RegisterField("edBGNDAT", &F::edBGNDAT);
            p.RegisterField("edENDDAT", &F::edENDDAT);
            p.RegisterField("endBgDate", &F::endBgDate);
            p.RegisterField("endenDate", &F::endenDate);
            p.RegisterField("cbxOb", &F::cbxOb);
            p.RegisterField("btnopnbnk", &F::btnopnbnk);
            p.RegisterField("pnlResult", &F::pnlResult);
            p.RegisterField("tlResult", &F::tlResult);
            p.RegisterField("pnDetail", &F::pnDetail);
            p.RegisterField("pgDetail", &F::pgDetail);
            p.RegisterField("tsDetail", &F::tsDetail);
            p.RegisterField("lvDetail", &F::lvDetail);
            p.RegisterField("plResult", &F::plResult);
            p.RegisterField("plResult2", &F::plResult2);
            p.RegisterField("pnlSummary", &F::pnlSummary);
            p.RegisterField("tlSummary", &F::tlSummary);
            p.RegisterField("pnNumberODT", &F::pnNumberODT);
            p.RegisterField("edNumberODT", &F::edNumberODT);
            p.RegisterField("pnNumberODTN", &F::pnNumberODTN);
            p.RegisterField("edNumberODTN", &F::edNumberODTN);
            p.RegisterField("pnNumberOR", &F::pnNumberOR);
            p.RegisterField("edNumberOR", &F::edNumberOR);
            p.RegisterField("pnOpeningAmount", &F::pnOpeningAmount);
            p.RegisterField("edOpeningAmount", &F::edOpeningAmount);
            p.RegisterField("pnBalance", &F::pnBalance);
            p.RegisterField("edBalance", &F::edBalance);
            p.RegisterField("pnSort", &F::pnSort);
            p.RegisterField("edSort", &F::edSort);
            p.RegisterField("pnlzBottom", &F::pnlzBottom);
            p.RegisterField("btnOutPut", &F::btnOutPut);
            p.RegisterField("btnISCQuery", &F::btnISCQuery);
            p.RegisterField("btnExit", &F::btnExit);
            p.RegisterHandler("btnQuerytClick", &F::btnQuerytClick);
            p.RegisterHandler("cbxCtgChange", &F::cbxCtgChange);
            p.RegisterHandler("btnSCQuery", &F::btnSCQuery);
            p.RegisterHandler("plResultSelectItem", &F::plResultSelectItem);
            p.RegisterHandler("btnExitClick", &F::btnExitClick);
            p.RegisterHandler("spbtnedAPLCLTClick", &F::spbtnedAPLCLTClick);
            p.RegisterHandler("btnopnbnkClick", &F::btnopnbnkClick);
            p.RegisterHandler("btnOutPutClick", &F::btnOutPutClick);
            p.RegisterHandler("plResultDblClick", &F::plResultDblClick);
            p.RegisterHandler("plResultCustomDrawItem", &F::plResultCustomDrawItem);
            p.RegisterHandler("plResult2CustomDrawItem", &F::plResult2CustomDrawItem);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TZQLetFindFrm> registered;
}

TZQLetFindFrm::TZQLetFindFrm(TComponent* owner) : TTemplateFrm(owner)
{
    Claim(Info());
    ResultCols = kColumns;
    ResultCols2 = kColumns;
    // find stops at the first BENFIC, so the bank columns land between APLIDT and it: "APLIDT;
    // BNKNUM; OPNBNK; CLTNAM; BNKACC; BENFIC". kColumns must keep that name: without it find gives
    // npos and insert throws std::out_of_range.
    ResultCols2.insert(ResultCols2.find(kBankColumnsBefore), kBankColumns);
}

// Set by code, so the opening-bank filter stays hidden whatever the first sub-category is.
void TZQLetFindFrm::AfterShowInit()
{
    FillFirst(cbxRstatus, "LETFSTAT");
    FillFirst(cbxCtg, "ACBHADDT");
}

void TZQLetFindFrm::cbxCtgChange(TObject*)
{
    // Every key but "1", an empty one included, hides the bank filter and its button.
    const bool bank = KeyOf(cbxCtg) == kBankCategory;
    cbxOb->SetVisible(bank);
    btnopnbnk->SetVisible(bank);
}

void TZQLetFindFrm::btnQuerytClick(TObject*)
{
    const TDateRangeCheck range{.emptyEnd = TEmptyEnd::LiesBeforeStart, .message = "APPUB03"};
    // The second range is looked at only if the first passes; both take the same rule for an empty
    // end.
    if (!CheckDateRange(edBGNDAT, edENDDAT, range) || !CheckDateRange(endBgDate, endenDate, range))
        return;
    if (!Guard(*this, ErrorOnly(), [&] { CheckInputs(pn2, true); }))
        return;
    Query();
}

void TZQLetFindFrm::Query()
{
    QJProperty request;
    if (!ReadControlsToRecord(pn2, request, true))
        return;
    SetStatusText("正在查询中...");
    QJIniPlus reply;
    // A failed request returns before the lists are cleared, so the rows, totals and shown_ of the
    // last query stay together.
    if (!CommProperty("LGINFQRY", "LGINFQRYX", request, reply)) {
        ShowInfo("查询失败", "");
        SetStatusText("查询失败");
        return;
    }
    plResult->Clear();
    plResult2->Clear();
    SetStatusText("查询成功");
    // Taken, not copied: a query can bring tens of thousands of rows.
    QJPropertyVector rows;
    // A reply without this section leaves rows empty; the query goes on and shows an empty list.
    // The rows can be moved out because nothing reads that section of the reply again.
    if (const auto found = reply.find("LGINFQRYY"); found != reply.end())
        rows = std::move(found->second);
    QJPropertyVector totals;
    reply.GetSection(totals, "LGINFQRYZ");
    // Decides the list, its columns and the bank look-up together; any key but "0" takes the bank
    // side.
    const bool ordinary = KeyOf(cbxCtg) == kOrdinaryCategory;
    // A look-up that fails ends the query with both lists empty; the summary stays as it was.
    const bool named = Guard(*this, ErrorOnly(), [&] {
        FormatAmountFields(rows, kAmounts);
        TranslateCodes(rows, kDecoded, false);
        for (QJProperty& row : rows) {
            // CLTNAM is a column of the bank list only, so ordinary rows are spared that look-up.
            if (!ordinary)
                AddClientName(*this, row, "OPNBNK", "CLTNAM");
            AddClientName(*this, row, "APLCLT", "APLNAM");
        }
    });
    if (!named)
        return;
    // Set only after the names are found; a query that fails earlier leaves shown_ on the list it
    // had.
    shown_ = ordinary ? plResult : plResult2;
    plResult->SetVisible(ordinary);
    plResult2->SetVisible(!ordinary);
    shown_->Add(std::move(rows), ordinary ? ResultCols : ResultCols2);
    ShowTotals(totals, request);
    btnOutPut->SetEnabled(true);
}

void TZQLetFindFrm::ShowTotals(const QJPropertyVector& totals, const QJProperty& request)
{
    // The request that was sent is asked, not the filter's present state. Only STATUS "0" with a
    // totals record shows the panel; height 0 hides it otherwise.
    if (totals.empty() || request.GetValue("STATUS") != kShownStatus) {
        pnlSummary->SetHeight(0);
        return;
    }
    const QJProperty& sums = totals.front();
    // The three texts are built before the panel changes: each may go through Config, which can
    // throw, and then the panel keeps its former height and captions.
    const std::string opening = FormatCodeValueList(sums.GetValue("TOTAMT"), "ACCRYNUM");
    const std::string balance = FormatCodeValueList(sums.GetValue("BALAMT"), "ACCRYNUM");
    const std::string types = FormatCodeValueList(sums.GetValue("TYPSUM"), "ACBHBUST");
    pnlSummary->SetHeight(kSummaryHeight);
    edNumberODT->SetCaption(AnsiString(sums.GetValue("DUESUM")));
    edNumberODTN->SetCaption(AnsiString(sums.GetValue("UDESUM")));
    edNumberOR->SetCaption(AnsiString(sums.GetValue("DLYSUM")));
    edOpeningAmount->SetCaption(AnsiString(opening));
    edBalance->SetCaption(AnsiString(balance));
    edSort->SetCaption(AnsiString(types));
}

// Appends the pieces to out without clearing it. "a,b" gives "a" and "b", "a,,b" keeps an empty
// middle piece, while "a," gives only "a" and an empty text nothing. The separator must not be
// empty, since the search would then never move on.
void TZQLetFindFrm::SplitPieces(const std::string& text, std::vector<std::string>& out, const std::string& separator)
{
    std::string::size_type at = 0;
    for (auto found = text.find(separator, at); found != std::string::npos; found = text.find(separator, at)) {
        out.push_back(text.substr(at, found - at));
        at = found + separator.size();
    }
    if (at < text.size())
        out.push_back(text.substr(at));
}

// Turns "code:value" pairs into names: "1:200,2:50" becomes "A-200 , B-50" if the list names 1 and
// 2 as A and B. Empty text gives an empty result, and pieces after a second colon are dropped.
std::string TZQLetFindFrm::FormatCodeValueList(const std::string& text, const std::string& list)
{
    std::vector<std::string> pairs;
    SplitPieces(text, pairs, ",");
    std::string shown;
    for (size_t i = 0; i < pairs.size(); ++i) {
        if (i > 0)
            shown += " , ";
        std::vector<std::string> pieces;
        SplitPieces(pairs[i], pieces, ":");
        // An empty pair, as between two commas, has no piece at all, so pieces[0] must not be
        // read.
        if (pieces.empty())
            continue;
        // A code without its value still shows its name and the dash, never more than was sent.
        shown += Config().GetSysParamValue(list, pieces[0]) + "-" + (pieces.size() > 1 ? pieces[1] : std::string());
    }
    return shown;
}

bool TZQLetFindFrm::SelectedRow(QJProperty& row) const
{
    // The bank list is asked first; a list with no row or several selected counts as having none.
    for (const TQJPanelList* list : {plResult2, plResult})
        if (list->SelCount() == 1) {
            list->GetData(row, list->Selected());
            return true;
        }
    return false;
}

void TZQLetFindFrm::plResultSelectItem(TObject*, TListItem*, bool)
{
    QJProperty row;
    // Without a single row the pane is emptied and the fee button goes off, so neither stays tied
    // to a row no longer selected.
    if (!SelectedRow(row)) {
        btnISCQuery->SetEnabled(false);
        lvDetail->Clear();
        return;
    }
    if (row.GetValue("STATUS") != kShownStatus)
        return;
    btnISCQuery->SetEnabled(true);
    FillDetailPane(row);
}

// The pane shows the row the selection found, whichever list holds it: the sub-category may have
// changed since the query.
void TZQLetFindFrm::FillDetailPane(const QJProperty& row)
{
    lvDetail->Clear();
    QJProperty detail;
    for (size_t i = 0; i < std::size(kPaneFields); ++i) {
        // i = 0 gives "01", i = 8 "09", i = 9 "10" and the last field, i = 36, "37". With two
        // digits the keys sort as text in the order of the fields, up to 99 of them.
        const std::string number = (i < 9 ? "0" : "") + std::to_string(i + 1);
        const std::string caption = GetMessageText(std::string("SUFDA") + number, true);
        // The number also keeps two fields with the same caption from overwriting each other; a
        // new entry in the middle of kPaneFields shifts the message number of those after it.
        detail[number + "-" + caption + ":"] = row.GetValue(kPaneFields[i]);
    }
    lvDetail->Add(detail);
}

void TZQLetFindFrm::btnSCQuery(TObject*)
{
    if (plResult->SelCount() == 0 && plResult2->SelCount() == 0) {
        ShowWarning("LOASS04", "");
        return;
    }
    QJProperty row;
    const TQJPanelList* list = plResult2->SelCount() == 1 ? plResult2 : plResult;
    list->GetData(row, list->Selected());
    const std::unique_ptr<TZQLetServiceChargeFrm> fees(CreateForm<TZQLetServiceChargeFrm>(row));
    fees->ShowModal();
}

void TZQLetFindFrm::btnExitClick(TObject*) { Close(); }

void TZQLetFindFrm::spbtnedAPLCLTClick(TObject*)
{
    PickClient(*this, cbxApplicant, TClientFilter::ClearedFirst, zq::lookup::PickApplicant);
}

void TZQLetFindFrm::btnopnbnkClick(TObject*)
{
    PickClient(*this, cbxOb, TClientFilter::ClearedFirst, zq::lookup::PickBank);
}

// The list the last query filled, whatever the sub-category says now.
void TZQLetFindFrm::btnOutPutClick(TObject*)
{
    // Without a list filled by a query there is nothing to write, so the click does nothing.
    if (shown_ != nullptr)
        shown_->ToFile(qisAll);
}

void TZQLetFindFrm::plResultDblClick(TObject*)
{
    QJProperty row;
    // Once a row is found the second list is skipped, so the bank list cannot replace the ordinary
    // list's row.
    bool single = false;
    for (const TQJPanelList* list : {plResult, plResult2})
        if (!single && list->SelCount() == 1) {
            list->GetData(row, list->Selected());
            single = true;
        }
    if (!single) {
        ShowInfo("AMBAC03", "");
        return;
    }
    const std::unique_ptr<TfrmZQLetterOfGuaModVew> view(CreateForm<TfrmZQLetterOfGuaModVew>(std::string("VIEW")));
    view->LoadRecord(row, true);
    view->ShowModal();
}

void TZQLetFindFrm::ColourRow(TCustomListView* list, TListItem* item)
{
    QJProperty row;
    // The cast is unchecked: the draw handlers may be attached only to TQJPanelList controls, or
    // this reads a wrong type.
    static_cast<const TQJPanelList*>(list)->GetData(row, item);
    // Black is set as well as red: the canvas belongs to the list, so a row does not depend on the
    // colour the font had before. DUESTS "1", trimmed, gives red.
    list->Canvas()->Font()->SetColor(TrimString(row.GetValue("DUESTS")) == kExpired ? kRed : kBlack);
}

void TZQLetFindFrm::plResultCustomDrawItem(TCustomListView* sender, TListItem* item, TCustomDrawState, bool&)
{
    ColourRow(sender, item);
}

void TZQLetFindFrm::plResult2CustomDrawItem(TCustomListView* sender, TListItem* item, TCustomDrawState, bool&)
{
    ColourRow(sender, item);
}
