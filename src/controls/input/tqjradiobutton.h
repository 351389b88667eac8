#pragma once

#include "platform/vcl/tradiobutton.h"

// The library's own class for the forms to place; it behaves as its base.
class TQJRadioButton : public TRadioButton {
public:
    explicit TQJRadioButton(TComponent* owner) : TRadioButton(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
