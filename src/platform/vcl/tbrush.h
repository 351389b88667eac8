#pragma once

#include "platform/vcl/tcolor.h"

enum TBrushStyle { bsSolid, bsClear };

// The fill of a canvas.
class TBrush {
public:
    TColor Color = clWhite;
    TBrushStyle Style = bsSolid;
};
