// The business windows of the menu commands, one line a command.

#include "business/credit/arrival/tzqletterofcaorder.h"
#include "business/credit/arrival/tzqletterofcaordercheckfrm.h"
#include "business/credit/arrival/tzqletofcreenqfrm.h"
#include "business/credit/arrival/tzqletterofcreaccountfrm.h"
#include "business/credit/issue/tzqletaginman.h"
#include "business/credit/issue/tzqletcredman.h"
#include "business/credit/maintenance/tfrmzqltmanagemain.h"
#include "business/guarantee/issue/ttletguaraman.h"
#include "business/guarantee/maintenance/tfrmzqletterofguarantee.h"
#include "business/guarantee/review/texceptionhandingfrm.h"
#include "business/guarantee/review/tletaginmain.h"
#include "business/guarantee/review/tzqletparameterfrm.h"
#include "business/guarantee/review/tzqletfindfrm.h"
#include "business/lookup/tfrmbmaucorrmainsfrc.h"
#include "business/lookup/tfrmtyperelmains.h"
#include "module/zqmodule.h"

namespace {

// Registered while the library loads, before the host can call it, and before the other units'
// initialisers: a build that links the module with a window of its own on a command (the counter
// host's test module) puts that window in place of the module's.
struct TMenuWindows {
    TMenuWindows()
    {
        zq::RegisterMenuWindow<TTLetGuaraMan>(1);
        zq::RegisterMenuWindow<TExceptionHandingFrm>(2);
        zq::RegisterMenuWindow<TfrmZQLetterOfGuarantee>(3);
        zq::RegisterMenuWindow<TZQLetFindFrm>(4);
        zq::RegisterMenuWindow<TZQLetParameterfrm>(5);
        zq::RegisterMenuWindow<TLetAginMain>(6);
        zq::RegisterMenuWindow<TZQLetCredMan>(7);
        zq::RegisterMenuWindow<TfrmZQLtManageMain>(8);
        zq::RegisterMenuWindow<TZQLetAginMan>(9);
        zq::RegisterMenuWindow<TTZQLetterOfCAOrder>(10);
        zq::RegisterMenuWindow<TZQLetterOfCAOrderCheckfrm>(11);
        zq::RegisterMenuWindow<TZQLetOfCreEnqfrm>(12);
        zq::RegisterMenuWindow<TZQLetterOfCreAccountfrm>(15);
        // Maintenance, each row also choosable.
        zq::RegisterMenuWindow<TfrmBMauCorrMainsfrc>(13, true, true);
        zq::RegisterMenuWindow<TfrmTypeRelMains>(14, true, true);
    }
};
__attribute__((init_priority(1000))) const TMenuWindows registered;

}  // namespace
