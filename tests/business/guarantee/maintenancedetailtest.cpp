/*
 * Holds the sample records and opens the two maintenance detail windows for the tests. InQueried
 * and InMaintenance differ in the window class they give to Opened, which makes the window and
 * loads the row; InModal then shows it and runs the test's action. The fixture's constructor has
 * added its codes by then, so they are in the table when a row is loaded.
 */
#include "business/guarantee/maintenancedetailtest.h"

#include "business/guarantee/detail/tfrmzqletterofguamodvew.h"
#include "business/guarantee/detail/tzqlamdetailfrm.h"
#include "host/sc.h"
#include "platform/rtl/create.h"
#include "platform/vcl/tapplication.h"
#include "platform/vcl/tcustomform.h"

namespace zq::test {

// Margin 30000 and credit 70000 add up to the amount of 100000, which gives the ratios 30.00 and
// 70.00. Tests rely on these values, so a change here shifts their expected texts.
const char kQueriedRow[] =
    "BUSNUM=BH0001 ;CONNUM=BH001 ;BUSCTG=1 ;NATURE=1 ;BUSTYP=01 ;CRYNUM=10 ;APLCLT=1001 ;CONAMT=100000 ;"
    "BENFIC=8888 ;BNKNUM=YHBH001 ;BNKACC=801010000009 ;OPNBNK=9001 ;REASON=投标 ;OPNDTE=20240301 ;"
    "ENDDTE=20250301 ;PERMTH=12 ;DBNACT=601010000002 ;BNDAMT=30000 ;OPTTYP=QY12 ;ITMCOD=22502 ;PODCOD=206 ;"
    "FEEACT=601010000001 ;FEERAT=0.1250000 ;FEESUM=125 ;FEEDTE=20240301 ;FEEDES=首次扣费 ;CRLENT=EDB2024001 ;"
    "ENTAMT=70000 ;CRLRAT=7.1000000 ;GRTTYP=1 ;FIVCLS=1 ;REMARK=无 ;DUESTS=0 ;ADVSTS=0 ;DLYSTS=1 ;STATUS=0 ;"
    "DLYTIM=2";

// Here BNDAMT is the change and OLDBND the margin held before it: 30000 plus 10000 plus the credit
// of 60000 again make 100000.
const char kMaintenanceRow[] =
    "SERNUM=M0001 ;OPRTYP=2 ;BUSNUM=BH0001 ;CONNUM=BH001 ;BUSCTG=1 ;NATURE=1 ;BUSTYP=01 ;CRYNUM=10 ;APLCLT=1001 ;"
    "CONAMT=100000 ;BENFIC=8888 ;BNKNUM=YHBH001 ;BNKACC=801010000009 ;OPNBNK=9001 ;REASON=投标 ;"
    "OPNDTE=20240301 ;ENDDTE=20250301 ;PERMTH=12 ;DBNACT=601010000002 ;OLDBND=30000 ;BNDFLG=0 ;BNDAMT=10000 ;"
    "BNDDTE=20240315 ;OPTTYP=QY12 ;ITMCOD=22502 ;PODCOD=206 ;FEEACT=601010000001 ;FEERAT=0.1250000 ;OLDFEE=125 ;"
    "FEEDTE=20240301 ;FEEDES=首次扣费 ;CRLENT=EDB2024001 ;ENTAMT=60000 ;CRLRAT=7.1000000 ;GRTTYP=1 ;FIVCLS=2 ;"
    "REMARK=变更";

MaintenanceDetailTest::MaintenanceDetailTest()
{
    // The table is read first and written back in front of the new codes, so those already set by
    // the base fixtures are kept.
    const std::string codes = HostCommands()->GetTable("SysProp::SysParam");
    SetHostTable("SysProp::SysParam",
                 codes + Parameter("ACBNDFLG", {{"0", "追加保证金"}, {"1", "退还保证金"}}) +
                     Parameter("LETFADVF", {{"0", "未到期"}, {"1", "已到期"}}) +
                     Parameter("LETFADST", {{"0", "未终止"}, {"1", "已终止"}}) +
                     Parameter("LETFRESF", {{"0", "未改期"}, {"1", "已改期"}}) +
                     Parameter("LETFSTAT", {{"0", "正常"}, {"1", "注销"}}));
}

namespace {

// Takes the height after the row is loaded but before the window is shown, so a test can tell the
// rows removed by loading from those the set-up removes.
template <class T>
TTemplateFrm* Opened(const std::string& mode, const QJProperty& row, int& height)
{
    T* form = Create<T>(Application, mode);
    form->LoadRecord(row, true);
    height = form->ClientHeight();
    return form;
}

}  // namespace

// Returns the modal result, mrCancel after btnExit. The window is made inside the callback, and
// loadedHeight_ is filled before action runs.
int MaintenanceDetailTest::InQueried(const std::string& mode, const QJProperty& row,
                                     const std::function<void(TDriver&)>& action)
{
    return InModal([&] { return Opened<TfrmZQLetterOfGuaModVew>(mode, row, loadedHeight_); }, action);
}

int MaintenanceDetailTest::InMaintenance(const std::string& mode, const QJProperty& row,
                                         const std::function<void(TDriver&)>& action)
{
    return InModal([&] { return Opened<TZQLAMDetailfrm>(mode, row, loadedHeight_); }, action);
}

// Read afresh on each call, so two calls around a pick give the change in height.
int HeightOf(const TDriver& d) { return d.Form()->ClientHeight(); }

}  // namespace zq::test
