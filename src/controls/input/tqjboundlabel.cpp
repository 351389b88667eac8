#include "controls/input/tqjboundlabel.h"

const TClassInfo& TQJBoundLabel::Info()
{
    static const auto info = TClassInfo::Make<TQJBoundLabel>("TQJBoundLabel", TCustomLabel::Info(), &TBoundLabel::PublishBound);
    return *info;
}

namespace {
const zq::RegisterClass<TQJBoundLabel> registered;
}
