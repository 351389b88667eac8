#include "host/tglobalvar.h"

#include "platform/rtl/sysutils.h"

TGlobalVar::TGlobalVar()
{
    CurrencyString = "";
    CurrencyDecimals = 2;
    ThousandSeparator = ',';
    DecimalSeparator = '.';
}

namespace zq {
TGlobalVar* GlobalVar = nullptr;
}  // namespace zq
