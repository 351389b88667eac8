#pragma once

#include "controls/shell/tcustomqjstartbar.h"

// The start bar as a host shell places it.
class ZQ_EXPORT TQJStartBar : public TCustomQJStartBar {
public:
    explicit TQJStartBar(TComponent* owner);
    static const TClassInfo& Info();
};
