#pragma once

#include "platform/vcl/tcustomlabel.h"

// The standard label, as forms place it.
class TLabel : public TCustomLabel {
public:
    explicit TLabel(TComponent* owner) : TCustomLabel(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
