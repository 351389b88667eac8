#pragma once

#include "platform/vcl/tbitbtn.h"

// The library's button: a button with a picture, as the bit button is.
class TQJButton : public TBitBtn {
public:
    explicit TQJButton(TComponent* owner) : TBitBtn(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
