#pragma once

#include <SDL.h>

#include "platform/vcl/vcltypes.h"
#include "platform/win/wintypes.h"

namespace zq::display {

// The virtual-key code of a key, 0 for one the class library has no code for.
WORD VirtualKey(SDL_Keycode key);
TShiftState ShiftOf(Uint16 modifiers);
// The character a key makes by itself where the window system sends no text for it (Backspace,
// Tab, Enter, Esc, Ctrl and a letter), 0 for none.
char ControlChar(WORD key, TShiftState shift);

}  // namespace zq::display
