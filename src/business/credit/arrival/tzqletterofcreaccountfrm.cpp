/*
 * Shows the ledger of letters of credit on top of the common letter search window. The constant
 * policy names the request and the columns, Constructed fills the filter lists, and AfterShowInit
 * picks the starting state. PrepareRows turns the rows received into what the columns display,
 * correcting raw values before they are formatted.
 */
#include "business/credit/arrival/tzqletterofcreaccountfrm.h"

#include "business/credit/arrival/tzqletterofcreaccountfrm.form.h"
#include "business/credit/arrival/arrivallists.h"
#include "controls/input/tqjdatetimeedit.h"
#include "controls/input/tqjlabeledcombobox.h"
#include "platform/rtl/sysutils.h"
#include "util/numberhelpers.h"

namespace {

// Every column starting with "C_" is a display field filled in PrepareRows, from kAmounts or
// kDecoded. A new one needs an entry in one of those tables; the other columns show the row's own
// value.
const TLetterSearchPolicy kLedger{
    .trcode = "LTINFQRY",
    .columns = "BUSNUM; CRENUM; CONNUM; APLCLT; CLTNAM; C_STATUS; C_CRETYP; C_CRYNUM; C_CONAMT; C_CONBAL; OPNDTE; "
               "OPSDTE; ENDDTE; UDTDTE; FSPAYD; SCPAYD; APLENT; ECSQLT; ECSQST; APLFST; INDUST; C_GRTTYP; C_MSGTYP; "
               "CRDLVL; FODTYP; FODUSR; FODADR; BAKNAM; FEERAT; C_FEEAMT; C_MSGAMT; C_SUMMON; C_FUDFEE; C_FUDMSG; "
               "C_FUDAMT; C_SUDFEE; C_SUDMSG; C_SUDAMT; EXGRAT; C_ETTAMT; C_BCCAMT; C_ERBAMT; CTTAMT; GTTAMT; REMARK",
    .forgetsBank = false,
};

// Display field first, raw field second. SUMMON is the sum PrepareRows writes itself.
const std::vector<std::pair<std::string, std::string>> kAmounts{
    {"C_CONAMT", "CONAMT"}, {"C_ETTAMT", "ETTAMT"}, {"C_BCCAMT", "BCCAMT"}, {"C_ERBAMT", "ERBAMT"},
    {"C_CONBAL", "CONBAL"}, {"C_FEEAMT", "FEEAMT"}, {"C_MSGAMT", "MSGAMT"}, {"C_SUMMON", "SUMMON"},
    {"C_FUDFEE", "FUDFEE"}, {"C_FUDMSG", "FUDMSG"}, {"C_FUDAMT", "FUDAMT"}, {"C_SUDFEE", "SUDFEE"},
    {"C_SUDMSG", "SUDMSG"}, {"C_SUDAMT", "SUDAMT"}};

// Display field, code field, and the code table that translates it.
const std::vector<TCodeField> kDecoded{
    {"C_STATUS", "STATUS", "LETFSTAT", ctSysParam}, {"C_GRTTYP", "GRTTYP", "LOGRTTYP", ctSysParam},
    {"C_MSGTYP", "MSGTYP", "ACXYZMSG", ctSysParam}, {"C_CRETYP", "CRETYP", "ACXYZCRE", ctSysParam},
    {"C_CRYNUM", "CRYNUM", "ACCRYNUM", ctSysParam},
};

const zq::RegisterClass<TZQLetterOfCreAccountfrm> registered;

}  // namespace

const TClassInfo& TZQLetterOfCreAccountfrm::Info()
{
    static const auto info = TClassInfo::Make<TZQLetterOfCreAccountfrm>(
        "TZQLetterOfCreAccountfrm", TLetterSearchFrm::Info(), [](TPublisher& p) {
            p.RegisterField("edAPEDTE", &TZQLetterOfCreAccountfrm::edAPEDTE);
            p.Constructed(&TZQLetterOfCreAccountfrm::Constructed);
        });
    return *info;
}

TZQLetterOfCreAccountfrm::TZQLetterOfCreAccountfrm(TComponent* owner) : TLetterSearchFrm(owner, kLedger)
{
    Claim(Info());
}

void TZQLetterOfCreAccountfrm::Constructed()
{
    zq::credit::FillCodeTable(cbxStaTus, "LETFSTAT");
    zq::credit::FillCodeTable(cbxCryNum, "ACCRYNUM");
    zq::credit::FillCodeTable(cbxCreTyp, "ACXYZCRE");
    zq::credit::FillCodeTable(cbxCreSts, "ISSTAUEO");
}

// The lowest state, first in the code order, is the one looked for unless the operator changes it.
void TZQLetterOfCreAccountfrm::AfterShowInit()
{
    zq::credit::FillCodeTable(cbxStaTus, "LETFSTAT");
    // Must follow the fill, as a position selects nothing in an empty list.
    cbxStaTus->SetItemIndex(0);
}

void TZQLetterOfCreAccountfrm::PrepareRows(QJPropertyVector& rows)
{
    for (QJProperty& row : rows) {
        // FEEAMT 120.5 and MSGAMT 30 give SUMMON "150.5"; a SUMMON already in the row is replaced.
        const double fees = StrToDouble(row.GetValue("FEEAMT")) + StrToDouble(row.GetValue("MSGAMT"));
        row.SetValue("SUMMON", FloatToStr(fees).Std());
        // The raw field itself is changed, so a balance of -5 reaches the formatting below as "0".
        if (StrToDouble(row.GetValue("CONBAL")) < 0)
            row.SetValue("CONBAL", "0");
    }
    // Runs after the loop because it reads SUMMON and CONBAL, which the loop has just set.
    FormatAmountFields(rows, kAmounts);
    TranslateCodes(rows, kDecoded, false);
}
