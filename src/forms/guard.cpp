#include "forms/guard.h"

#include "core/texception.h"
#include "forms/ttemplatefrm.h"
#include "host/messages.h"
#include "platform/vcl/tapplication.h"

namespace zq::forms {

bool Guard(TTemplateFrm& form, const TFailure& failure, const std::function<void()>& work)
{
    try {
        work();
        return true;
    } catch (const TException& e) {
        ShowError(e.Text(), "");
        switch (failure.where) {
        case TFailure::TWhere::Box:
            ShowInfo(failure.text, "");
            break;
        case TFailure::TWhere::Status:
            form.SetStatusText(failure.text);
            break;
        case TFailure::TWhere::Nowhere:
            break;
        }
    } catch (...) {
        Application->HandleException(&form);
    }
    return false;
}

void FocusIfPossible(TWinControl* control)
{
    if (control != nullptr && control->CanFocus())
        control->SetFocus();
}

bool Refuse(const std::string& message, TWinControl* field)
{
    ShowError(message, "");
    FocusIfPossible(field);
    return false;
}

}  // namespace zq::forms
