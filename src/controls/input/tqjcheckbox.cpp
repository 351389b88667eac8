/*
 * Describes TQJCheckBox as a check box with nothing added, and registers it.
 */
#include "controls/input/tqjcheckbox.h"

const TClassInfo& TQJCheckBox::Info()
{
    static const auto info = TClassInfo::Make<TQJCheckBox>("TQJCheckBox", TCheckBox::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TQJCheckBox> registered;
}
