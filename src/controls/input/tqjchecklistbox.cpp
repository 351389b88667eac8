/*
 * Describes TQJCheckListBox as a check list box with nothing added, and registers it.
 */
#include "controls/input/tqjchecklistbox.h"

const TClassInfo& TQJCheckListBox::Info()
{
    static const auto info = TClassInfo::Make<TQJCheckListBox>("TQJCheckListBox", TCheckListBox::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TQJCheckListBox> registered;
}
