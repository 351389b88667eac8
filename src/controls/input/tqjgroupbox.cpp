/*
 * Describes TQJGroupBox as a group box with nothing added, and registers it.
 */
#include "controls/input/tqjgroupbox.h"

const TClassInfo& TQJGroupBox::Info()
{
    static const auto info = TClassInfo::Make<TQJGroupBox>("TQJGroupBox", TGroupBox::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TQJGroupBox> registered;
}
