#pragma once

#include "platform/vcl/tradiogroup.h"

// The library's own class for the forms to place; it behaves as its base.
class TQJRadioGroup : public TRadioGroup {
public:
    explicit TQJRadioGroup(TComponent* owner) : TRadioGroup(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
