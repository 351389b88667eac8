#pragma once

#include "platform/vcl/tchecklistbox.h"

// The library's own class for the forms to place; it behaves as its base.
class TQJCheckListBox : public TCheckListBox {
public:
    explicit TQJCheckListBox(TComponent* owner) : TCheckListBox(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
