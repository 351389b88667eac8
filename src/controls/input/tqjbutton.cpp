/*
 * Describes TQJButton as a bit button with nothing more published, and registers it.
 */
#include "controls/input/tqjbutton.h"

const TClassInfo& TQJButton::Info()
{
    static const auto info = TClassInfo::Make<TQJButton>("TQJButton", TBitBtn::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TQJButton> registered;
}
