// The business windows of the menu commands, one line a command.

#include "business/guarantee/issue/ttletguaraman.h"
#include "business/lookup/tfrmbmaucorrmainsfrc.h"
#include "business/lookup/tfrmtyperelmains.h"
#include "module/zqmodule.h"

namespace {

// Registered while the library loads, before the host can call it.
const bool registered = [] {
    zq::RegisterMenuWindow<TTLetGuaraMan>(1);
    // Maintenance, each row also choosable.
    zq::RegisterMenuWindow<TfrmBMauCorrMainsfrc>(13, true, true);
    zq::RegisterMenuWindow<TfrmTypeRelMains>(14, true, true);
    return true;
}();

}  // namespace
