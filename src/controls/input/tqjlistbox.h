#pragma once

#include "controls/input/tcustomqjlistbox.h"

// The list box with records the forms place.
class TQJListBox : public TCustomQJListBox {
public:
    explicit TQJListBox(TComponent* owner);
    static const TClassInfo& Info();
};
