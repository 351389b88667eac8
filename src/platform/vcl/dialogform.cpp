/*
 * Builds an ownerless form and hands it over unshown, so the returned DialogPtr is what deletes it
 * and the caller adds the controls before showing it.
 */
#include "platform/vcl/dialogform.h"

namespace zq {

DialogPtr MakeDialog(const std::string& name, const AnsiString& caption, int clientWidth, int clientHeight)
{
    DialogPtr form(Create<TForm>(nullptr));
    form->SetName(AnsiString(name));
    form->SetCaption(caption);
    form->SetBorderStyle(bsDialog);
    form->SetBorderIcons(TBorderIcons{biSystemMenu});
    form->SetClientWidth(clientWidth);
    form->SetClientHeight(clientHeight);
    form->SetPosition(poScreenCenter);
    return form;
}

}  // namespace zq
