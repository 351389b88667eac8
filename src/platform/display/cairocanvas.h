#pragma once

#include <vector>

#include "platform/display/surface.h"
#include "platform/vcl/tcanvas.h"

class TControl;

namespace zq::display {

// The real canvas: a control's canvas operations drawn on a window's pixels, at the control's
// client origin, within the clip the recording gives. With a trace it keeps each operation it
// drew, moved to window coordinates (the origin lies at traceOrigin there), so that a test can
// set it beside the recording. The control is the one whose canvas it replays (for the log of a
// picture that cannot be decoded).
class CairoCanvas : public TCanvasDevice {
public:
    explicit CairoCanvas(Surface& surface, TPoint origin = {}, std::vector<TCanvasOp>* trace = nullptr,
                         TPoint traceOrigin = {}, const TControl* control = nullptr)
        : surface_(surface), origin_(origin), trace_(trace), traceOrigin_(traceOrigin), control_(control)
    {
    }
    void Draw(const TCanvasOp& op) override;

private:
    Surface& surface_;
    TPoint origin_;
    std::vector<TCanvasOp>* trace_;
    TPoint traceOrigin_;
    const TControl* control_;
};

}  // namespace zq::display
