#pragma once

#include "controls/input/tcustomlabeledcombobox.h"

// The combo box of the forms' code lists: key/value entries, caption and required mark.
class TQJLabeledComboBox : public TCustomLabeledComboBox {
public:
    explicit TQJLabeledComboBox(TComponent* owner) : TCustomLabeledComboBox(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
