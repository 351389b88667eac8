#pragma once

#include "platform/vcl/tcolor.h"

// The lines of a canvas.
class TPen {
public:
    TColor Color = clBlack;
    int Width = 1;
};
