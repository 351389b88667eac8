#include "controls/input/refusedtext.h"

#include "controls/input/msgpool.h"
#include "controls/input/qjfunc.h"
#include "controls/input/tcustomqjedit.h"
#include "platform/rtl/sysutils.h"
#include "platform/vcl/tapplication.h"
#include "platform/win/dialogs.h"

namespace zq::input {

void ClearRefusedText(TCustomQJEdit& edit)
{
    if (Trim(edit.Text()).IsEmpty())
        return;
    const QJString code = GetCheckMessage(edit.Text().Std(), edit.TextType());
    if (code.empty())
        return;
    edit.SetText(AnsiString());
    const AnsiString message = AnsiString(code) + " " + GetPoolMessage(code, edit.Language());
    MessageBoxA(0, message.c_str(), Application->Title().c_str(), MB_OK);
}

}  // namespace zq::input
