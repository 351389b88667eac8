#include "controls/shell/tqjstartmenu.h"

const TClassInfo& TQJStartMenu::Info()
{
    static const auto info = TClassInfo::Make<TQJStartMenu>("TQJStartMenu", TCustomStartMenu::Info(), [](TPublisher& p) {
        p.RegisterProperty<TQJStartMenu>("Bitmap", &TQJStartMenu::Bitmap, &TQJStartMenu::SetBitmap);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TQJStartMenu> registered;
}

TQJStartMenu::TQJStartMenu(TComponent* owner) : TCustomStartMenu(owner) { Claim(Info()); }
