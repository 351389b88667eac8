#pragma once

#include "platform/vcl/tstatusbar.h"

// The status bar of the business windows; it behaves as its base.
class TQJStatusBar : public TStatusBar {
public:
    explicit TQJStatusBar(TComponent* owner) : TStatusBar(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
