#pragma once

#include "platform/vcl/tcustomcombobox.h"

// The combo box the forms place; it publishes the combo box's properties.
class TComboBox : public TCustomComboBox {
public:
    explicit TComboBox(TComponent* owner) : TCustomComboBox(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
