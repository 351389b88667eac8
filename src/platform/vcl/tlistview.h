#pragma once

#include "platform/vcl/tcustomlistview.h"

// The list view as forms place it: TCustomListView with its properties published.
class TListView : public TCustomListView {
public:
    explicit TListView(TComponent* owner);
    static const TClassInfo& Info();
};
