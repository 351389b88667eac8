#pragma once

#include <functional>
#include <vector>

class TControl;

namespace zq {

// One paint of a control as the loop's paint step and Update run it: the control draws itself,
// then each of its showing children in the order they lie on it (the last on top), as a window
// paints its child windows. A child painted so is no longer waiting for a paint of its own.
// From code an error goes to the caller; at the loop each control's paint is a boundary of its
// own, whose error Application shows before the next control paints.
void PaintControl(TControl& control, bool atLoop = false);

// Told after each paint of a control (the control with its children), so that a display back
// end shows what was drawn; an empty function removes it. Gives the former observer.
using PaintObserver = std::function<void(TControl& control)>;
PaintObserver SetPaintObserver(PaintObserver observer);

// Takes out of the paints waiting those that the paint of a waiting parent includes, so that a
// control paints once a turn.
void DropCoveredPaints(std::vector<TControl*>& paints);

}  // namespace zq
