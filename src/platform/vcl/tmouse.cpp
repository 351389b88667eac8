#include "platform/vcl/tmouse.h"

#include "platform/vcl/messageloop.h"

namespace {
TMouse mouse;
}

TMouse* Mouse = &mouse;

TPoint TMouse::CursorPos() const { return zq::CursorPosition(); }
void TMouse::SetCursorPos(TPoint at) { zq::SetCursorPosition(at); }
