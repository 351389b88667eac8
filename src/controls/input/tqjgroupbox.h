#pragma once

#include "platform/vcl/tgroupbox.h"

// The library's own class for the forms to place; it behaves as its base.
class TQJGroupBox : public TGroupBox {
public:
    explicit TQJGroupBox(TComponent* owner) : TGroupBox(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
