#include "controls/input/tqjspeedbutton.h"

// The look-up glyph that the forms give the buttons beside the fields they look up.
#include "controls/input/lookup.bmp.h"

const TClassInfo& TQJSpeedButton::Info()
{
    static const auto info = TClassInfo::Make<TQJSpeedButton>("TQJSpeedButton", TSpeedButton::Info());
    return *info;
}

namespace {
const zq::RegisterClass<TQJSpeedButton> registered;
}

TQJSpeedButton::TQJSpeedButton(TComponent* owner) : TSpeedButton(owner)
{
    Claim(Info());
    SetBounds(Left(), Top(), 68, 22);
}
