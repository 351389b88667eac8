#pragma once

#include "controls/input/tcustomqjdatetimeedit.h"

// The date-time edit the forms place.
class TQJDateTimeEdit : public TCustomQJDateTimeEdit {
public:
    explicit TQJDateTimeEdit(TComponent* owner) : TCustomQJDateTimeEdit(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
