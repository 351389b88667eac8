#include "controls/shell/tqjmenu.h"

const TClassInfo& TQJMenu::Info()
{
    static const auto info = TClassInfo::Make<TQJMenu>("TQJMenu", TCustomQJMenu::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TQJMenu> registered;
}

TQJMenu::TQJMenu(TComponent* owner) : TCustomQJMenu(owner) { Claim(Info()); }
