/*
 * Gathers the ways of pressing a check box or radio button into the virtual Click, which a derived
 * class can override.
 */
#include "platform/vcl/tbuttoncontrol.h"

#include "platform/vcl/accelerator.h"

const TClassInfo& TButtonControl::Info()
{
    static const auto info = TClassInfo::Make<TButtonControl>("TButtonControl", TWinControl::Info());
    return *info;
}

TButtonControl::TButtonControl(TComponent* owner) : TWinControl(owner) { Claim(Info()); }

bool TButtonControl::DialogChar(char upperLetter)
{
    if (!zq::IsAccelerator(upperLetter, Caption()) || !CanFocus())
        return false;
    SetFocus();
    // The click follows only if the focus really arrived here; the letter counts as used either
    // way.
    if (Focused())
        Click();
    return true;
}

void TButtonControl::HandleChar(char key)
{
    if (key == ' ')
        Click();
}

void TButtonControl::ViewContent(zq::TControlView& view) const { view.text = Caption(); }
