#pragma once

#include <vector>

#include "platform/display/surface.h"
#include "platform/vcl/tcanvas.h"

class TControl;
class TCustomForm;
class TMenuItem;
class TPopupMenu;

namespace zq::display {

// Where a control lies in its form's window (0, 0 is the window's top left corner, the frame's).
TRect WindowRect(const TControl& control);

// The parts of a form's frame that take the mouse.
enum class FramePart { None, Client, Caption, Minimize, Maximize, Close };
FramePart HitFrame(const TCustomForm& form, TPoint at);
TRect FrameButton(const TCustomForm& form, FramePart part);

// The items of an open pop-up menu as it shows in the form's window.
struct PopupRow {
    TMenuItem* item;
    TRect rect;
};
std::vector<PopupRow> PopupRows(const TPopupMenu& menu, const TCustomForm& form, Surface& surface);
// The rows of a drop-down list of the parent's visible items, its top left corner at a point of
// the window, and their drawing with one of them lit (-1 for none).
std::vector<PopupRow> MenuRows(const TMenuItem& parent, TPoint at, Surface& surface);
void PaintMenuRows(Surface& surface, const TCustomForm& form, const std::vector<PopupRow>& rows, int lit = -1);

// Draws a form's window within the damage: its frame and caption, each showing control (its
// class's look around the replay of its canvas), an open combo box list and pop-up menu on top.
// With a trace, each canvas operation drawn is kept in window coordinates.
void PaintWindow(Surface& surface, const TCustomForm& form, const TRect& damage, bool active,
                 std::vector<TCanvasOp>* trace = nullptr);

}  // namespace zq::display
