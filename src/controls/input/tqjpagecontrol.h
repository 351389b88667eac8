#pragma once

#include "platform/vcl/tpagecontrol.h"

// The library's own class for the forms to place; it behaves as its base.
class TQJPageControl : public TPageControl {
public:
    explicit TQJPageControl(TComponent* owner) : TPageControl(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
