#pragma once

#include "platform/vcl/twincontrol.h"

// A windowed control that draws itself (panels, grids).
class TCustomControl : public TWinControl {
public:
    explicit TCustomControl(TComponent* owner) : TWinControl(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
