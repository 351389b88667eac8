#pragma once

#include <memory>
#include <string_view>

#include "platform/display/surface.h"
#include "platform/vcl/pixelimage.h"

class TControl;

namespace zq::display {

// A decoded picture stretched over the rectangle. One that has no pixels (it could not be
// decoded) shows as a crossed frame, and its failure is logged once for each form and control,
// with the picture's class and the reason.
void PaintPicture(Surface& surface, const TRect& r, const TPixelImage* pixels, const TControl* control,
                  std::string_view className);

}  // namespace zq::display
