#pragma once

#include "platform/vcl/tpanel.h"

// The library's own class for the forms to place; it behaves as its base.
class TQJPanel : public TPanel {
public:
    explicit TQJPanel(TComponent* owner) : TPanel(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
