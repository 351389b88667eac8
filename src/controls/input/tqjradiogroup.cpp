/*
 * Describes TQJRadioGroup as a radio group with nothing added, and registers it.
 */
#include "controls/input/tqjradiogroup.h"

const TClassInfo& TQJRadioGroup::Info()
{
    static const auto info = TClassInfo::Make<TQJRadioGroup>("TQJRadioGroup", TRadioGroup::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TQJRadioGroup> registered;
}
