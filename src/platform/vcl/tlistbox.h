#pragma once

#include "platform/vcl/tcustomlistbox.h"

// The list box the forms place; it publishes the list box's properties.
class TListBox : public TCustomListBox {
public:
    explicit TListBox(TComponent* owner) : TCustomListBox(owner) { Claim(Info()); }
    static const TClassInfo& Info();
    // The list box properties named, then the base properties (see TControl::Publish).
    static void Publish(TPublisher& p, std::initializer_list<std::string_view> names);
};
