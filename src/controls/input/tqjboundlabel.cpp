#include "controls/input/tqjboundlabel.h"

const TClassInfo& TQJBoundLabel::Info()
{
    static const auto info = TClassInfo::Make<TQJBoundLabel>("TQJBoundLabel", TBoundLabel::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TQJBoundLabel> registered;
}
