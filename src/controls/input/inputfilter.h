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

// Sets a typed field's type defaults in its format, and the alignment and masking the type brings
// (a field starts left-justified, so a type without its own alignment resets it).
template <class Field>
void ShowAsTextType(Field& field, TTextType type, TTextFormat& format)
{
    field.SetAlignment(taLeftJustify);
    const TTypeLook look = ApplyTypeDefaults(type, format);
    field.SetAlignment(look.alignment);
    if (look.password)
        field.SetPasswordChar('*');
}

}  // namespace zq::input
