/*
 * Describes TQJPanel as a panel with nothing added, and registers it.
 */
#include "controls/input/tqjpanel.h"

const TClassInfo& TQJPanel::Info()
{
    static const auto info = TClassInfo::Make<TQJPanel>("TQJPanel", TPanel::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TQJPanel> registered;
}
