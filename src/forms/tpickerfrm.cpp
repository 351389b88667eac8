#include "forms/tpickerfrm.h"

const TClassInfo& TPickerFrm::Info()
{
    static const auto info = TClassInfo::Make<TPickerFrm>("TPickerFrm", TTemplateFrm::Info());
    return *info;
}

TPickerFrm::TPickerFrm(TComponent* owner, TModeless modeless) : TTemplateFrm(owner), modeless_(modeless)
{
    Claim(Info());
}

void TPickerFrm::EndChoice()
{
    chosen_ = true;
    if (FormState().Contains(fsModal))
        SetModalResult(mrOk);
    else if (modeless_ == TModeless::Closes)
        Close();
}
