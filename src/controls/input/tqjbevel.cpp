#include "controls/input/tqjbevel.h"

const TClassInfo& TQJBevel::Info()
{
    static const auto info = TClassInfo::Make<TQJBevel>("TQJBevel", TBevel::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TQJBevel> registered;
}
