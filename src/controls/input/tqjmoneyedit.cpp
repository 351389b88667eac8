/*
 * Publishes the labeled and the money property groups on the custom money edit, and registers the
 * class.
 */
#include "controls/input/tqjmoneyedit.h"

const TClassInfo& TQJMoneyEdit::Info()
{
    static const auto info = TClassInfo::Make<TQJMoneyEdit>("TQJMoneyEdit", TCustomMoneyEdit::Info(), [](TPublisher& p) {
        PublishLabeled(p);
        PublishMoney(p);
    });
    return *info;
}

namespace {
const zq::RegisterClass<TQJMoneyEdit> registered;
}
