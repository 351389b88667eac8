#pragma once

#include "platform/vcl/vcltypes.h"

// The mouse as the class library shows it: where the cursor is, in screen coordinates.
class TMouse {
public:
    TPoint CursorPos() const;
    void SetCursorPos(TPoint at);
};

extern TMouse* Mouse;
