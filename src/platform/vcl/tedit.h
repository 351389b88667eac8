#pragma once

#include "platform/vcl/tcustomedit.h"

// The edit the forms place; it publishes the edit's properties.
class TEdit : public TCustomEdit {
public:
    explicit TEdit(TComponent* owner) : TCustomEdit(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
