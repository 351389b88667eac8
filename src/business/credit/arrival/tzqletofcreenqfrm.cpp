#include "business/credit/arrival/tzqletofcreenqfrm.h"

#include "business/credit/arrival/tfrmviewdetailslc.h"
#include "business/credit/arrival/tzqcomchargeinquiry.h"
#include "business/credit/arrival/tzqletofcreenqfrm.form.h"
#include "business/credit/arrival/arrivallists.h"
#include "controls/input/tqjbitbtn.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "controls/lists/tqjpanellist.h"
#include "core/stringhelpers.h"
#include "forms/createform.h"
#include "host/messages.h"

namespace {

const TLetterSearchPolicy kEnquiry{
    .trcode = "LTMNGQRY",
    .columns = "BUSNUM; CRENUM; C_CRESTS; CONNUM; C_SAVTYP; C_STATUS; C_CRETYP; C_CRYNUM; C_CONAMT; OPNDTE; ENDDTE; "
               "OPSDTE; APLCLT; CLTNAM; APLLOC; APLPCY; APLENT; ECSQLT; ECSQST; C_MSGTYP; CRLENT; C_ENTAMT; DBNACT; "
               "C_BNDAMT; FODUSR; BAKNAM; SAVDAT; C_FIVCLS",
    .forgetsBank = true,
};

const std::vector<TCodeField> kDecoded{
    {"C_CRESTS", "CRESTS", "ISSTAUEO", ctSysParam}, {"C_SAVTYP", "SAVTYP", "SURVSIGN", ctSysParam},
    {"C_STATUS", "STATUS", "LETFSTAT", ctSysParam}, {"C_MSGTYP", "MSGTYP", "ACXYZMSG", ctSysParam},
    {"C_CRETYP", "CRETYP", "ACXYZCRE", ctSysParam}, {"C_CRYNUM", "CRYNUM", "ACCRYNUM", ctSysParam},
    {"C_FIVCLS", "FIVCLS", "LOFIVCLS", ctSysParam},
};

const zq::RegisterClass<TZQLetOfCreEnqfrm> registered;

}  // namespace

const TClassInfo& TZQLetOfCreEnqfrm::Info()
{
    static const auto info =
        TClassInfo::Make<TZQLetOfCreEnqfrm>("TZQLetOfCreEnqfrm", TLetterSearchFrm::Info(), [](TPublisher& p) {
            using F = TZQLetOfCreEnqfrm;
            p.RegisterField("cbxDueSts", &F::cbxDueSts);
            p.RegisterField("cbxSivCls", &F::cbxSivCls);
            p.RegisterField("edTERDTE", &F::edTERDTE);
            p.RegisterField("endENDDTE", &F::endENDDTE);
            p.RegisterField("btnISCQuery", &F::btnISCQuery);
            p.RegisterHandler("plResultSelectItem", &F::plResultSelectItem);
            p.RegisterHandler("plResultDblClick", &F::plResultDblClick);
            p.RegisterHandler("btnISCQueryClick", &F::btnISCQueryClick);
            p.Constructed(&F::Constructed);
        });
    return *info;
}

TZQLetOfCreEnqfrm::TZQLetOfCreEnqfrm(TComponent* owner) : TLetterSearchFrm(owner, kEnquiry) { Claim(Info()); }

void TZQLetOfCreEnqfrm::Constructed()
{
    zq::credit::FillCodeTable(cbxDueSts, "SURVSIGN");
    zq::credit::FillCodeTable(cbxStaTus, "LETFSTAT");
    zq::credit::FillCodeTable(cbxSivCls, "LOFIVCLS");
    zq::credit::FillCodeTable(cbxCryNum, "ACCRYNUM");
    zq::credit::FillCodeTable(cbxCreTyp, "ACXYZCRE");
    zq::credit::FillCodeTable(cbxCreSts, "ISSTAUEO");
}

bool TZQLetOfCreEnqfrm::CheckOwnRanges() { return CheckRange(edAPYDTE, edTERDTE); }

void TZQLetOfCreEnqfrm::PrepareRows(QJPropertyVector& rows)
{
    FormatAmountFields(rows, {{"C_ENTAMT", "ENTAMT"}, {"C_BNDAMT", "BNDAMT"}, {"C_CONAMT", "CONAMT"}});
    TranslateCodes(rows, kDecoded, false);
    // A letter secured by the credit line alone has no margin to show.
    for (QJProperty& row : rows)
        if (row.GetValue("MSGTYP") == "0")
            row.SetValue("C_BNDAMT", "");
}

void TZQLetOfCreEnqfrm::plResultSelectItem(TObject*, TListItem*, bool)
{
    bool issued = false;
    if (plResult->SelCount() == 1) {
        QJProperty row;
        plResult->GetData(row, plResult->Selected());
        issued = TrimString(row.GetValue("CRESTS")) != "0" && TrimString(row.GetValue("STATUS")) != "1";
    }
    btnISCQuery->SetEnabled(issued);
}

void TZQLetOfCreEnqfrm::plResultDblClick(TObject*)
{
    QJProperty row;
    if (zq::credit::SelectedRow(plResult, row, "AMBAC03"))
        zq::credit::ShowOnce(CreateForm<TfrmViewDetailsLC>(row));
}

void TZQLetOfCreEnqfrm::btnISCQueryClick(TObject*)
{
    if (plResult->SelCount() == 0) {
        ShowWarning("LOASS04", "");
        return;
    }
    QJProperty row;
    plResult->GetData(row, plResult->Selected());
    zq::credit::ShowOnce(CreateForm<TZQComChargeInquiry>(row));
}
