#pragma once

#include "platform/vcl/tcheckbox.h"

// The library's own class for the forms to place; it behaves as its base.
class TQJCheckBox : public TCheckBox {
public:
    explicit TQJCheckBox(TComponent* owner) : TCheckBox(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
