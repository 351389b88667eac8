#pragma once

#include "platform/vcl/tcontrol.h"

// A control without a window of its own (labels, bevels, images, speed buttons).
class TGraphicControl : public TControl {
public:
    explicit TGraphicControl(TComponent* owner) : TControl(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
