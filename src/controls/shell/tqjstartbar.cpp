#include "controls/shell/tqjstartbar.h"

const TClassInfo& TQJStartBar::Info()
{
    static const auto info = TClassInfo::Make<TQJStartBar>("TQJStartBar", TCustomQJStartBar::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TQJStartBar> registered;
}

TQJStartBar::TQJStartBar(TComponent* owner) : TCustomQJStartBar(owner) { Claim(Info()); }
