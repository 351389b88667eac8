#pragma once

#include "core/qjtypes.h"

// What the deferred initialisation asks of a control that the system parameters fill (the
// labeled key/value combo box and the check combo box): its published "SysParameter" names the
// parameter, and Init replaces its keys and values with the parameter's codes and names.
class ISysParamControl {
public:
    virtual ~ISysParamControl() = default;
    virtual void Init(const QJProperty& record) = 0;
};
