/*
 * Opens the guarantee list modeless and the change form modally, and supplies a row and server
 * replies to start from. OpenList creates the list and returns a driver on it, while InChange
 * builds a new change form per call, loads it and leaves it to the caller's action. Loading a row
 * sends requests, so replies such as those of ReplySetUp have to be given beforehand.
 */
#include "business/guarantee/maintenancetest.h"

#include "business/guarantee/maintenance/tfrmzqletterofguamod.h"
#include "business/guarantee/maintenance/tfrmzqletterofguarantee.h"
#include "core/keyvaluetext.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tapplication.h"

namespace zq::test {

const char kMaintainedRow[] =
    "BUSNUM=B00000000001 ;CONNUM=BH2024001 ;BUSCTG=0 ;C_BUSCTG=普通保函 ;NATURE=1 ;BUSTYP=01 ;C_BUSTYP=投标保函 ;"
    "CRYNUM=10 ;C_CRYNUM=人民币 ;CONAMT=1000000 ;BENFIC=乙公司 ;APLCLT=1001 ;APLNAM=广州甲贸易有限公司 ;"
    "REASON=投标 ;OPNDTE=2024-01-10 ;ENDDTE=2025-01-10 ;PERMTH=12 ;FEEACT=601010000001 ;FEERAT=0.1234567 ;"
    "FEESUM=1234.5 ;BNDAMT=1000000 ;ENTAMT=0 ;GRTTYP=1 ;FIVCLS=1 ;REMARK=备注 ;STATUS=0 ;C_STATUS=正常 ;DUESTS=0 ;ADVSTS=0 ;DLYSTS=0 ;"
    "DLYTIM=0";

// Parses both texts and lets the second win: "A=1 ;B=2" with "B=3 ;C=4" gives A=1, B=3 and C=4, in
// the order QJProperty iterates.
std::string WithFields(const std::string& row, const std::string& fields)
{
    QJProperty record = Rec(row);
    for (const auto& [key, value] : Rec(fields))
        record[key] = value;
    std::string text;
    for (const auto& [key, value] : record)
        text += (text.empty() ? "" : " ;") + key + "=" + value;
    return text;
}

MaintenanceTest::MaintenanceTest() = default;

MaintenanceTest::~MaintenanceTest()
{
    // The list may have closed and freed itself during the test; a second delete would be a double
    // free, so the watch is asked first.
    if (list_ && !watch_.Gone(list_))
        delete list_;
}

TDriver& MaintenanceTest::OpenList()
{
    list_ = Create<TfrmZQLetterOfGuarantee>(Application);
    watch_.Watch(list_);
    list_->Show();
    driver_ = std::make_unique<TDriver>(list_);
    driver_->Wait(100);
    return *driver_;
}

int MaintenanceTest::InChange(const std::string& mode, const std::string& row,
                              const std::function<void(TDriver&)>& action)
{
    return InModal(
        [&] {
            auto* form = Create<TfrmZQLetterOfGuaMod>(Application, QJString(mode));
            form->LoadRecord(Rec(row), true);
            return form;
        },
        action);
}

void MaintenanceTest::ReplySetUp()
{
    Reply("LGCLTQRY", "[LGCLTQRYY]\r\nCLTNAM=广州甲贸易有限公司 ;CNRNAM=中国 ;PVCNAM=广东省 ;CTYNAM=广州市 ;BRNNBR=0101\r\n");
    Reply("CPACCQRY", "[CPACCQRYZ]\r\n");
    Reply("ACBAIQUY", "[ACBAIQUYZ]\r\nACTNBR=601010000001 ;ACTNAM=甲公司手续费户 ;OPTTYP=QY01 ;BRNNBR=0200 ;CCYNBR=10 ;"
                      "AVLBAL=50000\r\n");
}

}  // namespace zq::test
