#include "controls/input/inputfilter.h"

#include "platform/vcl/inputmessages.h"
#include "platform/vcl/twincontrol.h"
#include "platform/win/codepage.h"
#include "platform/win/dialogs.h"

namespace zq::input {

bool DropsInput(TWinControl& control, const TMessage& message, TTextType type, const TTextFormat& format,
                const TTextInput& input)
{
    if (message.Msg == WM_PASTE)
        return !CheckAllType(GetClipboardText(), type, format, input);
    if (message.Msg != WM_CHAR)
        return false;
    const int key = static_cast<unsigned char>(message.WParam);
    if (CheckTypedKey(key, type, format, input))
        return false;
    MSG trail;
    if (IsDBCSLeadByte(static_cast<BYTE>(key)) && control.HandleAllocated())
        PeekMessageA(&trail, control.Handle(), WM_CHAR, WM_CHAR, PM_REMOVE);
    return true;
}

}  // namespace zq::input
