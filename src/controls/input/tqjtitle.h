#pragma once

#include "controls/input/tcustomtitle.h"

// The title the forms place at their top.
class TQJTitle : public TCustomTitle {
public:
    explicit TQJTitle(TComponent* owner) : TCustomTitle(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
