#pragma once

#include "controls/input/tcustommoneyedit.h"

// The money edit the forms place for their amount fields.
class TQJMoneyEdit : public TCustomMoneyEdit {
public:
    explicit TQJMoneyEdit(TComponent* owner) : TCustomMoneyEdit(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
