#pragma once

#include "platform/vcl/tsplitter.h"

// The library's own class for the forms to place; it behaves as its base.
class TQJSplitter : public TSplitter {
public:
    explicit TQJSplitter(TComponent* owner) : TSplitter(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
