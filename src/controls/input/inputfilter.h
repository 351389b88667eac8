#pragma once

#include "controls/input/textchecks.h"
#include "platform/vcl/vcltypes.h"

class TWinControl;

namespace zq::input {

// Whether a typed control's window procedure drops the message: a typed character or a paste
// that the type and format refuse. A refused double-byte character goes whole: its queued
// second byte is dropped with it.
bool DropsInput(TWinControl& control, const TMessage& message, TTextType type, const TTextFormat& format,
                const TTextInput& input);

}  // namespace zq::input
