/*
 * Describes TGraphicControl, adding no published properties to TControl's, and registers the class
 * during static initialization.
 */
#include "platform/vcl/tgraphiccontrol.h"

const TClassInfo& TGraphicControl::Info()
{
    static const auto info = TClassInfo::Make<TGraphicControl>("TGraphicControl", TControl::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TGraphicControl> registered;
}
