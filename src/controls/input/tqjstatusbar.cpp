/*
 * Makes TQJStatusBar known by name and builds its class information on first use.
 */
#include "controls/input/tqjstatusbar.h"

const TClassInfo& TQJStatusBar::Info()
{
    static const auto info = TClassInfo::Make<TQJStatusBar>("TQJStatusBar", TStatusBar::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TQJStatusBar> registered;
}
