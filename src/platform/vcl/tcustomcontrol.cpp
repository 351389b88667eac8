/*
 * Gives TCustomControl its class record and registers it, adding no behaviour to TWinControl.
 */
#include "platform/vcl/tcustomcontrol.h"

const TClassInfo& TCustomControl::Info()
{
    static const auto info = TClassInfo::Make<TCustomControl>("TCustomControl", TWinControl::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TCustomControl> registered;
}
