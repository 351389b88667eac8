/*
 * Publishes the password character and two more control members on top of the custom typed edit,
 * and registers the class.
 */
#include "controls/input/tqjedit.h"

const TClassInfo& TQJEdit::Info()
{
    static const auto info = TClassInfo::Make<TQJEdit>("TQJEdit", TCustomQJEdit::Info(), [](TPublisher& p) {
        p.RegisterProperty<TCustomEdit>("PasswordChar", &TCustomEdit::PasswordChar, &TCustomEdit::SetPasswordChar);
        TControl::Publish(p, {"ParentFont", "OnEnter"});
    });
    return *info;
}

namespace {
const zq::RegisterClass<TQJEdit> registered;
}
