#pragma once

#include "platform/vcl/tcustommemo.h"

// The memo the forms place; it publishes the memo's properties.
class TMemo : public TCustomMemo {
public:
    explicit TMemo(TComponent* owner) : TCustomMemo(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
