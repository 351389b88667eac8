#pragma once

#include "platform/vcl/tbevel.h"

// The library's own class for the forms to place; it behaves as its base.
class TQJBevel : public TBevel {
public:
    explicit TQJBevel(TComponent* owner) : TBevel(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
