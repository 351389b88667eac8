#pragma once

#include "controls/lists/tcustomstringgrid.h"

// The editable grid as forms place it.
class TQJStringGrid : public TCustomStringGrid {
public:
    explicit TQJStringGrid(TComponent* owner) : TCustomStringGrid(owner) { Claim(Info()); }
    static const TClassInfo& Info();
};
