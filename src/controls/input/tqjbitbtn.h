#pragma once

#include "platform/vcl/tbitbtn.h"

// The library's own class for the forms to place; it behaves as its base.
class TQJBitBtn : public TBitBtn {
public:
    explicit TQJBitBtn(TComponent* owner) : TBitBtn(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
