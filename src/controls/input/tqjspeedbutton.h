#pragma once

#include "platform/vcl/tspeedbutton.h"

// The library's speed button: wide enough for a short caption beside its picture.
class TQJSpeedButton : public TSpeedButton {
public:
    explicit TQJSpeedButton(TComponent* owner);
    static const TClassInfo& Info();
};
