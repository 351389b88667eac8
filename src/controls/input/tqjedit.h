#pragma once

#include "controls/input/tcustomqjedit.h"

// The typed edit the forms place.
class TQJEdit : public TCustomQJEdit {
public:
    explicit TQJEdit(TComponent* owner) : TCustomQJEdit(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
