/*
 * Describes TQJRadioButton as a radio button with nothing added, and registers it.
 */
#include "controls/input/tqjradiobutton.h"

const TClassInfo& TQJRadioButton::Info()
{
    static const auto info = TClassInfo::Make<TQJRadioButton>("TQJRadioButton", TRadioButton::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TQJRadioButton> registered;
}
