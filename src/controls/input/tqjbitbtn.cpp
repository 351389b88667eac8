#include "controls/input/tqjbitbtn.h"

const TClassInfo& TQJBitBtn::Info()
{
    static const auto info = TClassInfo::Make<TQJBitBtn>("TQJBitBtn", TBitBtn::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TQJBitBtn> registered;
}
