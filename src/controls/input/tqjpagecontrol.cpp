/*
 * Describes TQJPageControl as a page control with nothing added, and registers it.
 */
#include "controls/input/tqjpagecontrol.h"

const TClassInfo& TQJPageControl::Info()
{
    static const auto info = TClassInfo::Make<TQJPageControl>("TQJPageControl", TPageControl::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TQJPageControl> registered;
}
