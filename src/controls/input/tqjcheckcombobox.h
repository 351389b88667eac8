#pragma once

#include "controls/input/tcustomqjcheckcombobox.h"

// The check combo box the forms place.
class TQJCheckComboBox : public TCustomQJCheckComboBox {
public:
    explicit TQJCheckComboBox(TComponent* owner) : TCustomQJCheckComboBox(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
