#include "business/credit/arrival/tzqletterofcaorder.h"

#include <string>

#include "business/credit/arrival/arrivallists.h"
#include "business/credit/arrival/tfrmviewdetailslc.h"
#include "business/credit/arrival/tzqletterofcaorder.form.h"
#include "business/credit/arrival/tzqletterofcaorderhandfrm.h"
#include "business/lookup/pickers.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/input/tqjlabelededit.h"
#include "controls/input/tqjpanel.h"
#include "controls/input/tqjspeedbutton.h"
#include "controls/input/tqjtitle.h"
#include "controls/lists/tqjpanellist.h"
#include "forms/controlscommon.h"
#include "forms/createform.h"
#include "forms/guard.h"
#include "host/messages.h"

using namespace zq::forms;

namespace {

const zq::credit::TListQuery kLetters{
    .trcode = "LTMNGQRY",
    .amounts = {{"C_ENTAMT", "ENTAMT"}, {"C_BNDAMT", "BNDAMT"}, {"C_CONAMT", "CONAMT"}},
    .decoded = {{"C_CRETYP", "CRETYP", "ACXYZCRE", ctSysParam},
                {"C_CRYNUM", "CRYNUM", "ACCRYNUM", ctSysParam},
                {"C_FIVCLS", "FIVCLS", "LOFIVCLS", ctSysParam},
                {"C_MSGTYP", "MSGTYP", "ACXYZMSG", ctSysParam}},
    .columns = "BUSNUM; CRENUM; APLCLT; CLTNAM; C_CRETYP; C_CRYNUM; C_CONAMT; CONBAL; OPNDTE; ENDDTE; OPSDTE; APLLOC; "
               "APLPCY; APLENT; ECSQLT; ECSQST; C_MSGTYP; CRLENT; C_ENTAMT; DBNACT; C_BNDAMT; FODUSR; BAKNAM; SAVDAT; "
               "C_FIVCLS",
};

constexpr char kNoRow[] = "请先选择一条数据";

}  // namespace

const TClassInfo& TTZQLetterOfCAOrder::Info()
{
    static const auto info =
        TClassInfo::Make<TTZQLetterOfCAOrder>("TTZQLetterOfCAOrder", TTemplateFrm::Info(), [](TPublisher& p) {
            using F = TTZQLetterOfCAOrder;
            p.RegisterField("pn1", &F::pn1);
            p.RegisterField("tl1", &F::tl1);
            p.RegisterField("edBUSNUM", &F::edBUSNUM);
            p.RegisterField("edCONNUM", &F::edCONNUM);
            p.RegisterField("cbxCRESTS", &F::cbxCRESTS);
            p.RegisterField("edAPLCLT", &F::edAPLCLT);
            p.RegisterField("spbtnedAPLCLT", &F::spbtnedAPLCLT);
            p.RegisterField("edOPNBNK", &F::edOPNBNK);
            p.RegisterField("btnBnk", &F::btnBnk);
            p.RegisterField("cbxCRETYP", &F::cbxCRETYP);
            p.RegisterField("cbxCRYNUM", &F::cbxCRYNUM);
            p.RegisterField("dteAPYDTE", &F::dteAPYDTE);
            p.RegisterField("dteTERDTE", &F::dteTERDTE);
            p.RegisterField("dteEXSTTE", &F::dteEXSTTE);
            p.RegisterField("dteEXEDTE", &F::dteEXEDTE);
            p.RegisterField("dteOPSDTE", &F::dteOPSDTE);
            p.RegisterField("dteOPEDTE", &F::dteOPEDTE);
            p.RegisterField("cbxFIVCLS", &F::cbxFIVCLS);
            p.RegisterField("pn2", &F::pn2);
            p.RegisterField("tl2", &F::tl2);
            p.RegisterField("plResult", &F::plResult);
            p.RegisterField("pn3", &F::pn3);
            p.RegisterField("btnQuery", &F::btnQuery);
            p.RegisterField("btnPayAdd", &F::btnPayAdd);
            p.RegisterField("btnRPayAdd", &F::btnRPayAdd);
            p.RegisterField("btnExit", &F::btnExit);
            p.RegisterHandler("btnQueryClick", &F::btnQueryClick);
            p.RegisterHandler("btnPayAddClick", &F::btnPayAddClick);
            p.RegisterHandler("btnRPayAddClick", &F::btnRPayAddClick);
            p.RegisterHandler("plResultChange", &F::plResultChange);
            p.RegisterHandler("plResultDblClick", &F::plResultDblClick);
            p.RegisterHandler("spbtnedAPLCLTClick", &F::spbtnedAPLCLTClick);
            p.RegisterHandler("btnBnkClick", &F::btnBnkClick);
            p.RegisterHandler("edOPNBNKChange", &F::edOPNBNKChange);
            p.RegisterHandler("btnExitClick", &F::btnExitClick);
            p.Constructed(&F::Constructed);
        });
    return *info;
}

namespace {
const zq::RegisterClass<TTZQLetterOfCAOrder> registered;
}

TTZQLetterOfCAOrder::TTZQLetterOfCAOrder(TComponent* owner) : TTemplateFrm(owner) { Claim(Info()); }

void TTZQLetterOfCAOrder::Constructed()
{
    zq::credit::FillCodeTable(cbxCRESTS, "LCASTATU");
    zq::credit::FillCodeTable(cbxCRETYP, "ACXYZCRE");
    zq::credit::FillCodeTable(cbxCRYNUM, "ACCRYNUM");
    zq::credit::FillCodeTable(cbxFIVCLS, "LOFIVCLS");
}

void TTZQLetterOfCAOrder::AfterShowInit()
{
    btnPayAdd->SetEnabled(false);
    btnRPayAdd->SetEnabled(false);
}

void TTZQLetterOfCAOrder::btnQueryClick(TObject*)
{
    const TDateRangeCheck ranges[] = {{.emptyEnd = TEmptyEnd::Passes, .message = "申请日期起大于申请日期止"},
                                      {.emptyEnd = TEmptyEnd::Passes, .message = "到期日期起大于到期日期止"},
                                      {.emptyEnd = TEmptyEnd::Passes, .message = "开立日期起大于开立日期止"}};
    if (!CheckDateRange(dteAPYDTE, dteTERDTE, ranges[0]) || !CheckDateRange(dteEXSTTE, dteEXEDTE, ranges[1]) ||
        !CheckDateRange(dteOPSDTE, dteOPEDTE, ranges[2]))
        return;
    plResult->Clear();
    FollowSelection();
    Guard(*this, ErrorOnly(), [this] {
        CheckInputs(pn1, true);
        QJProperty record;
        ReadControlsToRecord(pn1, record, true);
        if (record.GetValue("CRESTS").empty())
            record["CRESTS"] = "9";
        bank_.AddTo(record);
        record["STATUS"] = "0";
        if (!zq::credit::QueryIntoList(*this, kLetters, record, plResult))
            return;
        bank_.Forget();
    });
    FollowSelection();
}

void TTZQLetterOfCAOrder::FollowSelection()
{
    const bool one = plResult->SelCount() == 1;
    btnPayAdd->SetEnabled(one);
    btnRPayAdd->SetEnabled(one);
}

void TTZQLetterOfCAOrder::plResultChange(TObject*, TListItem*, TItemChange) { FollowSelection(); }

void TTZQLetterOfCAOrder::EnterArrival(const char* mode)
{
    QJProperty row;
    if (!zq::credit::SelectedRow(plResult, row, kNoRow))
        return;
    auto* entry = CreateForm<TZQLetterOfCAOrderHandfrm>(std::string(mode));
    entry->SetLetterRecord(row);
    zq::credit::ShowOnce(entry);
    btnQueryClick(this);
}

void TTZQLetterOfCAOrder::btnPayAddClick(TObject*) { EnterArrival("Pay"); }

void TTZQLetterOfCAOrder::btnRPayAddClick(TObject*) { EnterArrival("RPay"); }

void TTZQLetterOfCAOrder::plResultDblClick(TObject*)
{
    QJProperty row;
    if (zq::credit::SelectedRow(plResult, row, "AMBAC03"))
        zq::credit::ShowOnce(CreateForm<TfrmViewDetailsLC>(row));
}

void TTZQLetterOfCAOrder::spbtnedAPLCLTClick(TObject*)
{
    PickClient(*this, edAPLCLT, TClientFilter::ClearedFirst, zq::lookup::PickApplicant);
}

void TTZQLetterOfCAOrder::btnBnkClick(TObject*) { bank_.Pick(*this, edOPNBNK); }

void TTZQLetterOfCAOrder::edOPNBNKChange(TObject*) { bank_.Forget(); }

void TTZQLetterOfCAOrder::btnExitClick(TObject*) { Close(); }
