#pragma once

#include "controls/input/tcustomqjcombobox.h"

// The key/value combo box the forms place.
class TQJComboBox : public TCustomQJComboBox {
public:
    explicit TQJComboBox(TComponent* owner) : TCustomQJComboBox(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
