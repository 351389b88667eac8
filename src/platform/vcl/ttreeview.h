#pragma once

#include "platform/vcl/tcustomtreeview.h"

// The tree view as forms place it: TCustomTreeView with its properties published.
class TTreeView : public TCustomTreeView {
public:
    explicit TTreeView(TComponent* owner);
    static const TClassInfo& Info();
};
