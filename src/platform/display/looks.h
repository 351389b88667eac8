#pragma once

#include "platform/display/surface.h"

class TClassInfo;
class TControl;
class TCustomComboBox;
class TCustomForm;

namespace zq::display {

// How the back end draws a control of a class from its state, around what the control's own
// paint recorded on its canvas. Each part draws in the control's coordinates (0, 0 is the top
// left corner of its bounds) and may be left empty.
struct Look {
    using Part = void (*)(Surface& surface, const TControl& control);
    Part frame = nullptr;    // under everything: background and borders
    Part content = nullptr;  // the class's content, for a control whose class records no paint
    Part over = nullptr;     // over its own paint: check marks, bevels, focus, scroll bars
};

// A class's look; a control takes the look of the nearest class of its chain that has one.
void RegisterLook(const TClassInfo& cls, Look look);
const Look* LookOf(const TControl& control);

// Where a windowed control's client area starts within its bounds (a form's lies inside its frame).
TPoint ClientOrigin(const TControl& control);

// The caret blinks on the display's clock: shown for the first half of each period from its
// last move on. CaretDueMs is how long until it turns.
bool CaretVisible();
void CaretMoved();
int CaretDueMs();

// The control the mouse holds pressed, which a button draws pushed in.
void SetPressed(const TControl* control);
const TControl* Pressed();

// The open list of a combo box, below it, in its coordinates; empty while closed.
TRect DropRect(const TCustomComboBox& combo);
void PaintDropList(Surface& surface, const TCustomComboBox& combo);

}  // namespace zq::display
